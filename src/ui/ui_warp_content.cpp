/*
 * Shows a long list through a small set of reused item objects placed on a grid. Init checks the
 * references, clears the content and fills the first window of lines; after that, scrolling turns
 * the content's offset into a line number, and UpdateDataByIndex frees the items that left the
 * window before it creates those that entered. Shown items are held in listItem, free ones, with
 * index -1, in unUseItem. onInitializeItem has to be set before Init, which already fills items
 * through it.
 */
#include "ui/ui_warp_content.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "ui/ui_utils.hpp"

namespace {
std::string NameOrNull(const engine::GameObject* o) { return o ? "'" + o->name() + "'" : "null"; }
}  // namespace

void UIWarpContent::Describe(engine::TypeBuilder<UIWarpContent>& t) {
  t.Field("arrangement", &UIWarpContent::arrangement)
      .Field("maxPerLine", &UIWarpContent::maxPerLine)
      .Field("showLine", &UIWarpContent::showLine)
      .Field("cellWidth", &UIWarpContent::cellWidth)
      .Field("cellHeight", &UIWarpContent::cellHeight)
      .Field("cellWidthSpace", &UIWarpContent::cellWidthSpace)
      .Field("cellHeightSpace", &UIWarpContent::cellHeightSpace)
      .Field("viewCount", &UIWarpContent::viewCount)
      .Field("scrollRect", &UIWarpContent::scrollRect)
      .Field("content", &UIWarpContent::content)
      .Field("itemTemplate", &UIWarpContent::itemTemplate);
}
ENGINE_REGISTER_COMPONENT(UIWarpContent);

void UIWarpContent::Awake() {
  if (!scrollRect) return;
  scrollRect->onValueChanged.RemoveAllListeners();
  scrollRect->onValueChanged.AddListener(*this, [this](engine::Vec2 position) { onValueChanged(position); });
}

void UIWarpContent::OnDestroy() {
  onInitializeItem.Clear();
  content = nullptr;
  itemTemplate = nullptr;
  scrollRect = nullptr;
  listItem.clear();
  unUseItem.clear();
}

void UIWarpContent::Init(int count, const CallBack& call) {
  if (!scrollRect || !content || !itemTemplate) {
    engine::LogError("UIWarpContent 初始化失败：请检查 '" + gameObject().name() +
                     "' 上的 scrollRect、content 和 itemTemplate 是否都已设置（scrollRect = " +
                     NameOrNull(scrollRect ? &scrollRect->gameObject() : nullptr) + "，content = " +
                     NameOrNull(content.get()) + "，itemTemplate = " + NameOrNull(itemTemplate.get()) + "）");
    return;
  }
  // A count of zero or less returns before anything changes: items, size and stored callback stay
  // as they were.
  if (count <= 0) return;
  initCall = call;
  // Both lists are emptied before the window is filled, so CreateItem clones fresh objects instead
  // of reusing items whose objects the next step destroys.
  unUseItem.clear();
  listItem.clear();
  UIUtils::DestroyChildren(content.get());
  if (count != dataCount) {
    dataCount = count;
    SetUpdateContentSize();
  }
  UpdateDataByIndex(0);
  if (initCall) initCall();
}

// Changes the count and the content's size only; item objects are neither created nor freed here.
void UIWarpContent::SetDataCount(int count) {
  if (count == dataCount) return;
  dataCount = count;
  SetUpdateContentSize();
}

void UIWarpContent::SetUpdateContentSize() {
  if (!content) return;
  const int p = perLine();
  // Rounds up, so a partly filled line counts as a whole one: 7 entries at 3 per line give (7 + 2)
  // / 3 = 3 lines.
  const int lines = (std::max(dataCount, 0) + p - 1) / p;
  engine::Vec2& size = content->rect().sizeDelta;
  // An empty list is an empty rectangle, not one a gap short of nothing.
  if (arrangement == Arrangement::Vertical)
    size.y = std::max(0.0f, cellHeight * lines + cellHeightSpace * (lines - 1));
  else
    size.x = std::max(0.0f, cellWidth * lines + cellWidthSpace * (lines - 1));
}

void UIWarpContent::onValueChanged(engine::Vec2 normalizedPosition) {
  const float along = arrangement == Arrangement::Vertical ? normalizedPosition.y : normalizedPosition.x;
  // At or beyond either end the window stays as it is, so pulling past the edge does not rebuild
  // items.
  if (along <= 0 || along >= 1) return;
  const int line = getCurScrollPerLineIndex();
  if (line != curScrollPerLineIndex) UpdateDataByIndex(line);
}

int UIWarpContent::getCurScrollPerLineIndex() const {
  if (!content) return 0;
  const engine::Vec2 at = content->rect().anchoredPosition;
  const bool vertical = arrangement == Arrangement::Vertical;
  const float pitch = vertical ? cellHeight + cellHeightSpace : cellWidth + cellWidthSpace;
  if (pitch <= 0) return 0;
  return static_cast<int>(std::floor(std::abs(vertical ? at.y : at.x) / pitch));
}

// Returns the centre of the cell, with y growing downwards as negative values. In a vertical list
// of 200 by 200 cells without gaps, 3 per line, index 4 is row 1, column 1 and lands at (300,
// -300).
engine::Vec3 UIWarpContent::getLocalPositionByIndex(int index) const {
  const int p = perLine();
  // Integer division and remainder as the cells are counted, so -1 (a free item) lands just
  // before the first cell.
  const int along = index / p, across = index % p;
  if (arrangement == Arrangement::Vertical)  // rows: the gap between columns is cellHeightSpace
    return {cellWidth / 2 + (cellWidth + cellHeightSpace) * static_cast<float>(across),
            -cellHeight / 2 - (cellHeight + cellHeightSpace) * static_cast<float>(along), 0};
  return {cellWidth / 2 + (cellWidth + cellWidthSpace) * static_cast<float>(along),
          -cellHeight / 2 - (cellHeight + cellHeightSpace) * static_cast<float>(across), 0};
}

void UIWarpContent::ShowIndex(int index) {
  const int p = perLine();
  // Lines to scroll past so that the entry's line becomes the last visible one: index 5, one per
  // line, with showLine 3 gives 5 - 3 + 1 = 3.
  const int n = index / p - showLine + 1;
  if (n > 0 && content) {
    engine::Vec2& at = content->rect().anchoredPosition;
    if (arrangement == Arrangement::Vertical)
      at.y = cellHeightSpace + (cellHeight + cellHeightSpace) * static_cast<float>(n);
    else
      at.x = -(cellHeightSpace + (cellWidth + cellWidthSpace) * static_cast<float>(n));
  }
  int line = getCurScrollPerLineIndex();
  // For an entry among the last p, the window starts one line earlier than the offset says.
  if (dataCount - index - 1 < p && line > 0) --line;
  if (line != curScrollPerLineIndex) UpdateDataByIndex(line);
}

// Run before the lists are walked, because UpdateDataByIndex and CreateItem dereference the
// references without testing them.
void UIWarpContent::DropMissingItems() {
  std::erase_if(listItem, [](const engine::Ref<UIWarpContentItem>& i) { return !i; });
  std::erase_if(unUseItem, [](const engine::Ref<UIWarpContentItem>& i) { return !i; });
}

// The caller takes the item out of listItem first. Index -1 moves and renames the object without
// asking for data; it is not deactivated.
void UIWarpContent::Recycle(UIWarpContentItem& item) {
  item.SetIndex(-1);
  unUseItem.emplace_back(&item);
}

bool UIWarpContent::IsShown(int dataIndex) const {
  return std::any_of(listItem.begin(), listItem.end(),
                     [dataIndex](const engine::Ref<UIWarpContentItem>& i) { return i && i->Index() == dataIndex; });
}

void UIWarpContent::UpdateDataByIndex(int line) {
  if (line < 0) return;
  DropMissingItems();
  curScrollPerLineIndex = line;
  const int p = perLine();
  const int first = line * p, end = (line + viewCount) * p;
  // Leaving items are freed first so that the creation loop can reuse them. Walking backwards
  // keeps the remaining positions valid after an erase. Items still inside the window are not
  // filled again.
  for (std::size_t i = listItem.size(); i-- > 0;) {
    UIWarpContentItem* item = listItem[i].get();
    if (item->Index() >= first && item->Index() < end) continue;
    listItem.erase(listItem.begin() + static_cast<std::ptrdiff_t>(i));
    Recycle(*item);
  }
  for (int dataIndex = first; dataIndex < end; ++dataIndex)
    if (dataIndex < dataCount && !IsShown(dataIndex)) CreateItem(dataIndex);
}

void UIWarpContent::CreateItem(int dataIndex) {
  UIWarpContentItem* item = nullptr;
  if (!unUseItem.empty()) {
    item = unUseItem.front().get();
    unUseItem.pop_front();
  } else {
    if (!itemTemplate || !content) {
      engine::LogError("UIWarpContent：列表项模板或父节点为空，无法创建列表项");
      return;
    }
    engine::GameObject* made = engine::Templates::Clone(*itemTemplate, content.get());
    if (!made) return;
    made->SetLayer(content->layer());
    made->SetActive(true);
    item = made->AddComponent<UIWarpContentItem>();
  }
  // The list must be set before the index, since SetIndex takes both the position and the fill
  // callback from it.
  item->warpContent = this;
  item->SetIndex(dataIndex);
  listItem.emplace_back(item);
}

void UIWarpContent::AddItem(int dataIndex) {
  // An index equal to dataCount is allowed and appends. The caller's data must already contain the
  // new entry, because items are refilled during this call.
  if (dataIndex < 0 || dataIndex > dataCount) return;
  DropMissingItems();
  // Measured against the old count, so it has to come before the increment.
  const bool lastShown = std::any_of(listItem.begin(), listItem.end(), [this](const engine::Ref<UIWarpContentItem>& i) {
    return i->Index() >= dataCount - 1;
  });
  ++dataCount;
  SetUpdateContentSize();
  const auto items = listItem;  // filling an item may change the list
  for (const auto& item : items) {
    if (!item || item->Index() < dataIndex) continue;
    // With the end in view everything after the insertion moves up one; otherwise the items
    // stay put and show the data that is now at their index.
    item->SetIndex(lastShown ? item->Index() + 1 : item->Index());
  }
  // The shift left no item at dataIndex. With 5 items showing 0 to 4 and an insertion at 2, the
  // last three become 3 to 5; this call frees 5 if it is outside the window and creates 2.
  if (lastShown) UpdateDataByIndex(curScrollPerLineIndex);
}

void UIWarpContent::DelItem(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= dataCount) return;
  DropMissingItems();
  const std::size_t inUse = listItem.size();
  const int oldDataCount = dataCount;
  --dataCount;
  SetUpdateContentSize();
  for (std::size_t i = listItem.size(); i-- > 0;) {
    // SetIndex runs the caller's callback, which may shorten the list during the loop, so the
    // position is checked again.
    if (i >= listItem.size()) continue;
    UIWarpContentItem* item = listItem[i].get();
    if (!item) continue;
    if (item->Index() == dataIndex) {
      listItem.erase(listItem.begin() + static_cast<std::ptrdiff_t>(i));
      // With fewer items than entries, the freed object can show the entry that moves into the
      // window: 5 items for 10 entries. If every entry had its own item, 3 for 3, one object is
      // now surplus and is destroyed.
      if (inUse < static_cast<std::size_t>(oldDataCount)) Recycle(*item);
      else gameObject().world().Destroy(&item->gameObject());
    } else if (item->Index() > dataIndex) {
      item->SetIndex(item->Index() - 1);
    }
  }
  UpdateDataByIndex(curScrollPerLineIndex);
}

engine::Routine UIWarpContent::Inits() {
  co_await engine::WaitForSecondsRealtime{0.03};
  // Read after the wait, so an Init made in the meantime supplies the callback.
  if (initCall) initCall();
}
