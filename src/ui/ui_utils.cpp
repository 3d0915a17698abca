#include "ui/ui_utils.hpp"

void UIUtils::AttachAndReset(engine::GameObject* go, engine::GameObject* parent,
                             const engine::GameObject* templateElement) {
  if (!go) return;  // every engine object has a UI rectangle; a missing one has none
  go->SetParent(parent, true);
  engine::RectTransform& r = go->rect();
  r.SetLocalPosition({0, 0, 0});
  r.localScale = {1, 1, 1};
  if (!templateElement) {
    r.sizeDelta = {0, 0};
    r.SetLocalPosition({0, 0, 0});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
    return;
  }
  const engine::RectTransform& t = templateElement->rect();
  r.sizeDelta = t.sizeDelta;
  r.SetLocalPosition(t.localPosition());
  r.SetOffsetMax(t.offsetMax());
  r.SetOffsetMin(t.offsetMin());
}
