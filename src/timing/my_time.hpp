#pragma once
// A countdown timer in game time with a callback for each step of its life. MyTimeManager
// advances the started ones once per frame.

#include "core/call_back.hpp"

class MyTime {
 public:
  MyTime(float duration, bool loop);
  ~MyTime();  // leaves the manager, which must never advance a dead timer
  MyTime(const MyTime&) = delete;
  MyTime& operator=(const MyTime&) = delete;

  float StartTime = 0;  // game time when last started or reset
  float Duration = 0;
  float EndTime = 0;  // pushed back while paused
  float CurTime = 0;  // advanced by each frame's delta time
  int StartCount = 0;
  int FinishCount = 0;
  bool IsStart = false;
  bool IsPause = false;
  bool IsLoop = false;  // a looping timer does not end at EndTime
  CallBack OnStart, OnUpdate, OnEnd, OnLoop, OnPause, OnContinue, OnCancel;

  // The elapsed fraction while running, else 0.
  float Ratio() const;

  void Start();
  void Update();  // one frame; the manager calls it
  void Pause();
  void Continue();
  void Cancel();  // stops it, but it stays registered
  void Reset();   // running again from now, without registering
};
