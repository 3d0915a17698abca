/*
 * Deactivates the object carrying the component when Start runs.
 */
#include "ui/hide_scene_object_script.hpp"

#include "engine/core/game_object.hpp"

ENGINE_REGISTER_COMPONENT(HideSceneObjectScript);

void HideSceneObjectScript::Start() { gameObject().SetActive(false); }
