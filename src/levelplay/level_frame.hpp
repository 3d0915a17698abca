#pragma once
// Base of the fifty level frames. It records the level being played, finds the background
// ("Back") and the input blocker ("Mask"), attaches the inventory bar, scrolls a wide background
// between two pages and ends the level with OverFrame. Levels add their wiring in Init and answer
// UseGoods when an item is dropped on one of their use zones.

#include <string>
#include <vector>

#include "core/call_back.hpp"
#include "engine/core/object.hpp"
#include "screens/frame.hpp"

class LevelFrame : public Frame {
 public:
  // Backgrounds wider than this scroll between the pages at moveList's x positions.
  static constexpr float kWideBackWidth = 1600;
  static constexpr float kPageX = 375;

  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::GameObject> mask;
  bool isMove = false;
  std::vector<float> moveList;  // local x of `back` per page, left page first
  CallBack moveAction;          // run when a background scroll ends

  void Init() override;
  void Open() override;
  void Close() override;
  // A level's answer to an item dropped on one of its use zones; the base does nothing.
  virtual void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo);
  virtual void MoveBack(bool isLeft);

  // Ends the level: masks the scene, closes the input gate, plays the jingle and opens the over
  // pop-up after `time` seconds (one more on a pass). Only the first call of a level counts.
  void OverFrame(bool pass, float time, bool isCollect);
  bool IsOver() const { return isOver_; }

  // The number after the first "_" of the frame's name.
  int GetLevel() const;

 private:
  void NewMethod();
  void InitMenuFrame();
  int MoveShowHide(bool isLeft);
  void OpenOverNode(bool pass, bool isCollect);

  bool isOver_ = false;
};
