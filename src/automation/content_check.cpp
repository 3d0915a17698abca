/*
 * Runs the content checks outside a game and reports the result. CheckContent points the resource
 * loader at the given roots, sets up a silent audio system and calls RunCheckers, whose checks
 * share one ContentReport; it then restores the previous root and returns the problems.
 * RunContentCheck prints them and turns them into an exit code. The loader's roots and caches
 * outlive a single call, so setup, checks and teardown must keep their order.
 */
#include "automation/content_check.hpp"

#include <filesystem>
#include <ostream>

#include "automation/content_check_context.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/engine.hpp"

namespace {

// Template fields that name sound clips load them as the running game does, decoded by a silent
// audio system (no sound device).
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& file, const std::string& path) {
  engine::AudioSystem* system = engine::AudioSystem::Current();
  auto clip = system ? system->GetClip(file) : nullptr;
  if (clip) clip->SetResourcePath(path);
  return clip;
}

void RunCheckers(ContentReport& report) {
  engine::World world;
  ContentContext ctx{report, world, world.CreateObject("content check", nullptr, false), {}, {}};
  // Filled before the first check runs, since the checks share this context.
  ctx.tables = LoadTables(report);
  CheckChannels(ctx);
  CheckClips(ctx);
  CheckTemplates(ctx);
  CheckSounds(ctx);
  CheckTables(ctx);
  CheckLevels(ctx);
  CheckTexts(ctx);
  CheckPlacements(ctx);
}

// "assets" or "overlay over assets", so the summary says what was looked at.
std::string Checked(const ContentRoots& roots) {
  std::string text;
  for (const auto& overlay : roots.overlays) text += overlay + " over ";
  return text + roots.assets;
}

}  // namespace

ContentRoots AppContentRoots(const std::string& assetsOverride, const std::vector<std::string>& overlays) {
  return {assetsOverride.empty() ? engine::Engine::DefaultAssetsRoot() : assetsOverride,
          {engine::Engine::GeneratedAssetsRoot()}, overlays};
}

std::vector<ContentProblem> CheckContent(const ContentRoots& roots) {
  // Tested before the loader is touched, so an early return has nothing to restore. The error_code
  // overload makes an unreadable path count as missing instead of throwing.
  if (std::error_code ec; !std::filesystem::is_directory(roots.assets, ec)) return {{roots.assets, "no such folder"}};
  for (const auto& overlay : roots.overlays)
    if (std::error_code ec; !std::filesystem::is_directory(overlay, ec)) return {{overlay, "no such folder"}};
  const std::string previousRoot = engine::Resources::Root();
  engine::Resources::SetRoot(roots.assets);
  for (const auto& fallback : roots.fallbacks) engine::Resources::AddFallbackRoot(fallback);
  for (const auto& overlay : roots.overlays) engine::Resources::AddOverlayRoot(overlay);
  // Templates cached from the earlier root could otherwise be checked in place of those under
  // roots.
  engine::Templates::ClearCache();
  ContentReport report;
  {
    // LoadClip finds the audio system through AudioSystem::Current, so one must exist while the
    // checkers load clips.
    engine::AudioSystem audio;
    audio.Init(true);
    engine::Resources::RegisterLoader<engine::AudioClip>({".wav", ".ogg"}, LoadClip);
    RunCheckers(report);
    engine::Resources::ClearCache();  // cached clips go while the decoder is still open
  }
  // Templates read from the checked roots must not be served once the previous root is back.
  engine::Templates::ClearCache();
  engine::Resources::SetRoot(previousRoot);
  return report.problems();
}

int RunContentCheck(const ContentRoots& roots, std::ostream& out) {
  const auto problems = CheckContent(roots);
  for (const auto& p : problems) out << p.file << ": " << p.what << "\n";
  if (problems.empty()) {
    out << "content check: no problems in " << Checked(roots) << std::endl;
    return 0;
  }
  out << "content check: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in "
      << Checked(roots) << std::endl;
  return 1;
}
