#pragma once
// One item object of a recycling list: the data index it shows (-1 while it waits for reuse).

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class UIWarpContent;

class UIWarpContentItem : public engine::Behaviour {
 public:
  engine::Ref<UIWarpContent> warpContent;

  int Index() const { return index; }
  // Moves the item to the cell of `value`, renames it to the number and, for 0 or more, asks
  // the list's caller to fill it.
  void SetIndex(int value);

 protected:
  void OnDestroy() override { warpContent = nullptr; }

 private:
  int index = -1;
};
