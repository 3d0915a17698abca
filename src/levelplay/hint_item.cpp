/*
 * Fills one answer page from a hint record: TipImg selects the picture and Id the caption. Either
 * reference may be unset and is then skipped.
 */
#include "levelplay/hint_item.hpp"

#include <string>

#include "core/util_path.hpp"
#include "data/lt_localization.hpp"
#include "ui/game_tool.hpp"

void HintItem::Describe(engine::TypeBuilder<HintItem>& t) {
  t.Field("image", &HintItem::image).Field("text", &HintItem::text);
}
ENGINE_REGISTER_COMPONENT(HintItem);

void HintItem::Init(const LevelHint& hint) {
  if (image) GameTool::SetImageSprite(image.get(), UtilPath::hint + hint.TipImg, false);
  if (text) text->text = LTLocalization::GetText(std::to_string(hint.Id));
}
