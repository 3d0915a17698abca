/*
 * An event passes two null checks on its way out: EXAnalysis needs an adapter, and the adapter
 * needs the SDK's analytics plugin, looked up afresh for each event.
 */
#include "sdk/ex_analysis.hpp"

#include "sdk/ov_plugin_sdk_mgr.hpp"

void EXAnalysisAdpater::CustomEvent(const std::string& eventID, const OVPluginSDK::OVAnalysisParameters& parameters) {
  if (OVPluginSDK::OVAnalysisPlugin* plugin = OVPluginSDK::OVPluginSDKMgr::OVAnalysisPlugin())
    plugin->CustomEvent(eventID, parameters);
}

void EXAnalysis::CustomEvent(const std::string& eventID, const OVPluginSDK::OVAnalysisParameters& parameters) {
  if (m_AnalysisAdapter) m_AnalysisAdapter->CustomEvent(eventID, parameters);
}
