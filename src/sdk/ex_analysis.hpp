#pragma once
// The game-facing analytics entry point, over an exchangeable adapter; events are dropped until
// analytics is set up (or for the whole run without an analytics config).

#include <memory>
#include <string>

#include "sdk/ov_plugins.hpp"

class IAnalysisAdapter {
 public:
  virtual ~IAnalysisAdapter() = default;
  virtual void CustomEvent(const std::string& eventID, const OVPluginSDK::OVAnalysisParameters& parameters) = 0;
};

// Sends events to the plugin SDK's analytics.
class EXAnalysisAdpater : public IAnalysisAdapter {
 public:
  void CustomEvent(const std::string& eventID, const OVPluginSDK::OVAnalysisParameters& parameters) override;
};

class EXAnalysis {
 public:
  static void Init(std::shared_ptr<IAnalysisAdapter> adapter) { m_AnalysisAdapter = std::move(adapter); }
  static IAnalysisAdapter* Adapter() { return m_AnalysisAdapter.get(); }
  static void CustomEvent(const std::string& eventID, const OVPluginSDK::OVAnalysisParameters& parameters = {});

 private:
  static inline std::shared_ptr<IAnalysisAdapter> m_AnalysisAdapter;
};
