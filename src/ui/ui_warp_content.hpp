#pragma once
// A long list in a scroll view with only a window of lines instantiated: items that scroll out
// of the window are reused for the data that scrolls in. Items sit on a grid of fixed cells, in
// rows that scroll vertically or columns that scroll horizontally. The list does not know the
// data: onInitializeItem tells the caller which item object now shows which data index.
//
// The content rectangle is expected to hang from the view's top-left corner (anchors and pivot
// at (0, 1)), so that scrolling moves its anchored position away from zero. The list listens to
// the scroll view it has when it wakes; keep the item template outside the content, whose
// children Init destroys.

#include <deque>
#include <vector>

#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/enum_traits.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/scroll_view.hpp"
#include "ui/ui_warp_content_item.hpp"

class UIWarpContent : public engine::Behaviour {
 public:
  enum class Arrangement { Horizontal = 0, Vertical = 1 };

  CallBack2<engine::GameObject*, int> onInitializeItem;  // (item object, data index)
  Arrangement arrangement = Arrangement::Horizontal;
  int maxPerLine = 1;
  int showLine = 1;  // lines visible at once, for ShowIndex
  float cellWidth = 200, cellHeight = 200;
  float cellWidthSpace = 0, cellHeightSpace = 0;
  int viewCount = 5;  // lines kept instantiated
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::GameObject> content;
  // Copied for each new item object (usually an inactive child kept for the purpose).
  engine::Ref<engine::GameObject> itemTemplate;
  int dataCount = 0;
  int curScrollPerLineIndex = -1;
  std::vector<engine::Ref<UIWarpContentItem>> listItem;
  std::deque<engine::Ref<UIWarpContentItem>> unUseItem;
  CallBack initCall;

  static void Describe(engine::TypeBuilder<UIWarpContent>& t);

  void Init(int count, const CallBack& call = {});
  void SetDataCount(int count);
  // Scrolls so that data `index` is visible.
  void ShowIndex(int index);
  // A data entry was inserted at / removed from `dataIndex`.
  void AddItem(int dataIndex);
  void DelItem(int dataIndex);
  engine::Vec3 getLocalPositionByIndex(int index) const;
  // Waits 0.03 s of real time, then calls initCall.
  engine::Routine Inits();

  // The scroll view's position-changed listener.
  void onValueChanged(engine::Vec2 normalizedPosition);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int perLine() const { return maxPerLine < 1 ? 1 : maxPerLine; }
  void SetUpdateContentSize();
  int getCurScrollPerLineIndex() const;
  void UpdateDataByIndex(int line);
  bool IsShown(int dataIndex) const;
  void CreateItem(int dataIndex);
  void Recycle(UIWarpContentItem& item);
  void DropMissingItems();
};

ENGINE_ENUM_NAMES(UIWarpContent::Arrangement, {"Horizontal", UIWarpContent::Arrangement::Horizontal},
                  {"Vertical", UIWarpContent::Arrangement::Vertical});
