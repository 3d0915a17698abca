#pragma once
// The level select: the fifty levels as items on a strip of pages, sixteen to a page, that slides
// one page at a time. The first tap on an unlocked level selects it and shows its picture; a
// second tap opens it. While a slide runs the game's input gate is closed.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class MainFrame;
class MainSelectLevelItem;

class MainSelectPanel : public engine::Behaviour {
 public:
  static constexpr int kItemsPerPage = 16;
  static constexpr float kSlideSeconds = 0.2f;
  // Shown while no level is selected, at the image's own size.
  static inline const std::string kNoLevelSprite = "touming";
  // Level N's picture is this + N; levels without one of their own show kUnknownLevelSprite.
  static inline const std::string kLevelSpritePrefix = "mirka17_td";
  static inline const std::string kUnknownLevelSprite = "level_soon";

  engine::Ref<engine::GameObject> collectBtn;
  engine::Ref<engine::GameObject> backBtn;
  engine::Ref<engine::GameObject> leftBtn;
  engine::Ref<engine::GameObject> rightBtn;
  std::string levelItemTemplate;  // below "Prefabs"
  engine::Ref<engine::GameObject> grid;  // the strip of pages
  engine::Ref<engine::Text> pageText;
  engine::Ref<engine::Image> levelIcon;
  std::vector<engine::Ref<MainSelectLevelItem>> levelItemList;
  std::vector<float> groupPosList;  // the strip's local x per page, page 1 first
  std::vector<engine::Ref<engine::GameObject>> groupList;
  std::vector<engine::Ref<engine::GameObject>> backList;
  engine::Ref<MainFrame> mainFrame;

  static void Describe(engine::TypeBuilder<MainSelectPanel>& t);

  void Open(MainFrame* frame);
  void Show();
  void Hide();
  // true: the previous page; false: the next one.
  void MoveTo(bool isOn);
  void SetIcon();

  MainSelectLevelItem* CurLevelItem() const { return curLevelItem.get(); }
  void SetCurLevelItem(MainSelectLevelItem* value);
  void SetCurBack(engine::GameObject* value);

  // The page index whose position the strip's x stands at (0.1 short of it counts), or -1.
  int CurrentPage() const;

 private:
  void OnMoveEnd(int target);
  static void SetInput(bool isInput);

  engine::Ref<MainSelectLevelItem> curLevelItem;
  // Set on the template to the page-1 background, so the first slide hides it.
  engine::Ref<engine::GameObject> curBack;
};
