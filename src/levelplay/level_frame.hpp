#pragma once
// Base of the fifty level frames: the frame of one level, with its items used on its scene.

#include <string>

#include "screens/frame.hpp"

class LevelFrame : public Frame {
 public:
  // A level's answer to an item dropped on one of its use zones.
  virtual void UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) = 0;
  virtual void MoveBack(bool isLeft) { (void)isLeft; }
};
