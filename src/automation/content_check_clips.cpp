// Every animation clip below "Anims": parsed (the parser reports what does not fit), with the
// sprites its tracks swap in and the sounds its events play.
#include "automation/content_check_context.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/platform/log.hpp"

namespace {
// The animation-event methods that take a sound name.
bool PlaysSound(const std::string& method) { return method == "PlayAnimSound" || method == "StopAnimSound"; }

// StartEvent closes the input gate, and so does StartEvent1 unless its argument is 1; only
// EndEvent opens it again. A clip that closes it for good leaves the level stuck.
bool ClosesGate(const engine::AnimEvent& event) {
  if (event.method == "StartEvent") return true;
  if (event.method != "StartEvent1") return false;
  const auto* keepInput = std::get_if<int>(&event.arg.value);
  return !keepInput || *keepInput != 1;
}

void CheckGate(const engine::AnimationClip& clip, const std::string& file, ContentReport& report) {
  const engine::AnimEvent* lastClose = nullptr;
  bool openedAfter = false;
  for (const auto& event : clip.events) {  // in time order
    if (ClosesGate(event)) {
      lastClose = &event;
      openedAfter = false;
    } else if (event.method == "EndEvent" && lastClose) {
      openedAfter = true;
    }
  }
  if (lastClose && !openedAfter)
    report.Add(file, "event '" + lastClose->method + "' at " + std::to_string(lastClose->time) +
                         " s closes the input gate and no EndEvent after it opens it again: the level would be stuck");
}

std::string TrackLabel(const engine::AnimTrack& track) {
  return track.path.empty() ? "the animated object's track" : "track '" + track.path + "'";
}
}  // namespace

void CheckClips(ContentContext& ctx) {
  for (const auto& path : ListResources("Anims", engine::AnimationClip::kExtension)) {
    const std::string file = path + engine::AnimationClip::kExtension;
    std::shared_ptr<engine::AnimationClip> clip;
    {
      engine::LogCapture log;
      clip = engine::AnimationClip::Load(path);
      ctx.report.AddLogged(file, log);
    }
    if (!clip) continue;
    CheckGate(*clip, file, ctx.report);
    for (const auto& track : clip->tracks)
      for (const auto& curve : track.curves) {
        if (curve.property != engine::AnimProperty::Sprite) continue;
        for (const auto& key : curve.keys)
          if (auto problem = SpriteProblem(key.sprite)) ctx.report.Add(file, TrackLabel(track) + ": " + *problem);
      }
    for (const auto& event : clip->events) {
      if (!PlaysSound(event.method)) continue;
      const auto* name = std::get_if<std::string>(&event.arg.value);
      if (!name)
        ctx.report.Add(file, "event '" + event.method + "' names no sound (give it \"enum\": soundName)");
      else if (!IsSoundName(*name))
        ctx.report.Add(file, "event '" + event.method + "' names no sound '" + *name + "'");
    }
  }
}
