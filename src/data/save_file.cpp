#include "data/save_file.hpp"

#include "core/misc_utils.hpp"
#include "data/lt_localization.hpp"
#include "engine/platform/log.hpp"
#include "screens/frame_manager.hpp"
#include "screens/tip_manager.hpp"

namespace {
bool g_told = false;
constexpr float kNoticeSeconds = 4;
}  // namespace

namespace SaveFile {

bool Write(const std::string& path, std::string_view contents) {
  if (MiscUtils::CreateTextFile(path, contents)) {
    ReportSuccess();
    return true;
  }
  ReportFailure("could not save " + path + "; playing on, the next save tries again");
  return false;
}

void ReportFailure(const std::string& why) {
  engine::LogError(why);
  // Before the canvas exists (a failure at start-up) there is nowhere to show it: the next
  // failed save tells the player instead.
  if (g_told || !FrameManager::Instance()) return;
  if (TipManager* tips = TipManager::Instance()) {
    tips->OpenTip(TipType::SimpleTip, NoticeText(), kNoticeSeconds);
    g_told = true;
  }
}

void ReportSuccess() { g_told = false; }

std::string NoticeText() {
  const std::string text = LTLocalization::GetText(kFailedKey);
  if (text.empty() || text.starts_with("[NoDefine]")) return "Your progress could not be saved.";
  return text;
}

}  // namespace SaveFile
