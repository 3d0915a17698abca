#pragma once
// The one entry point for loading authored content by name: object templates (instantiated,
// cached for the whole run, misses included), sprites, sound clips and JSON text assets.
// Every failure is an empty result.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/texture_cache.hpp"

using Sprite = engine::SpriteImage;

class ResourcesManager : public engine::Behaviour {
 public:
  static ResourcesManager* Instance();

  // Loads `folder` + "/" + fileName, else fileName itself from the resource root.
  template <class T>
  std::shared_ptr<T> GetBundleFile(const std::string& fileName, const std::string& folder) {
    if (auto found = engine::Resources::Load<T>(folder + "/" + fileName)) return found;
    return engine::Resources::Load<T>(fileName);
  }

  // A new instance of the template at `loadPath` (below "Prefabs"), named `goName`, under
  // `parent` (the scene root when null); nullptr when there is no such template.
  engine::GameObject* GetSceneObject(const std::string& loadPath, const std::string& goName,
                                     engine::GameObject* parent);
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName);
  std::shared_ptr<engine::AudioClip> GetAudio(const std::string& audioName);
  std::string GetJson(const std::string& jsonName);
  // The frames name_1, name_2, ... of one animation, in numeric order.
  std::vector<std::shared_ptr<Sprite>> GetAnimationSprites(const std::string& name,
                                                           const std::vector<std::shared_ptr<Sprite>>& allAnimationSprites);

  // A sprite's name: its file name without folder or extension.
  static std::string SpriteName(const Sprite& sprite);

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(const std::string& loadPath);

  static inline engine::Ref<ResourcesManager> _instance;
  std::map<std::string, std::shared_ptr<const engine::ObjectTemplate>> sceneObjectDic;
  std::vector<std::shared_ptr<Sprite>> ls;
  std::vector<std::shared_ptr<Sprite>> sps;
  std::string tempName;
};
