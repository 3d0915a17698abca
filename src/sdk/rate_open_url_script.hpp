#pragma once
// A "rate this game" button: opens the store link its channel row gives under "Key1".

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/button.hpp"
#include "sdk/i_channel_link.hpp"

class RateOpenUrlScript : public engine::Behaviour, public OVChannel::IChannelLink {
 public:
  engine::Ref<engine::Button> m_Btn;
  std::string m_URL;

  static void Describe(engine::TypeBuilder<RateOpenUrlScript>& t);
  void ChannelLink(const std::map<std::string, std::string>& obj) override;

 protected:
  void Start() override;
};
