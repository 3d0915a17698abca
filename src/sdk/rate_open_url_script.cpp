/*
 * Keeps the link from the channel row and opens it when the button on the same object is clicked.
 */
#include "sdk/rate_open_url_script.hpp"

#include "engine/platform/app_services.hpp"
#include "engine/platform/log.hpp"

void RateOpenUrlScript::Describe(engine::TypeBuilder<RateOpenUrlScript>& t) {
  t.Field("m_URL", &RateOpenUrlScript::m_URL);
}
ENGINE_REGISTER_COMPONENT(RateOpenUrlScript);

void RateOpenUrlScript::ChannelLink(const std::map<std::string, std::string>& obj) {
  auto it = obj.find("Key1");
  if (it == obj.end()) {
    // A row without the key leaves the earlier m_URL in place.
    engine::LogWarning("RateOpenUrlScript on '" + gameObject().path() + "': the channel row gives no Key1 link");
    return;
  }
  m_URL = it->second;
}

void RateOpenUrlScript::Start() {
  m_Btn = gameObject().GetComponent<engine::Button>();
  if (!m_Btn) {
    engine::LogWarning("RateOpenUrlScript on '" + gameObject().path() + "' has no button to open its link with");
    return;
  }
  // m_URL is read at the click, not here, so a ChannelLink call that comes after Start still
  // counts.
  m_Btn->onClick.AddListener(*this, [this] {
    if (engine::AppServices* app = engine::AppServices::Current()) app->OpenURL(m_URL);
  });
}
