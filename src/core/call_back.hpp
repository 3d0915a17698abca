#pragma once
// The game's callback family, all multicast engine callbacks: assigning replaces the handlers,
// += adds one, and two callbacks are equal when they call the same method on the same object.
// A handler whose object has been destroyed is skipped.
//
// C++ cannot overload one alias name by arity, so the argument count is part of the name:
//   CallBack                     no arguments
//   CallBack1<T>                 one argument
//   CallBack2<T1, T2>            two arguments
//   CallBack3<T1, T2, T3>        three arguments
//   CallBack4<T1, T2, T3, T4>    four arguments
//   BoolCallBack                 no arguments, answers a truth value
//
//   CallBack done = CallBack::Method(this, &Level_7::OnPotBoiled);

#include "engine/core/callback.hpp"

using CallBack = engine::Callback<void()>;

template <class T>
using CallBack1 = engine::Callback<void(T)>;

template <class T1, class T2>
using CallBack2 = engine::Callback<void(T1, T2)>;

template <class T1, class T2, class T3>
using CallBack3 = engine::Callback<void(T1, T2, T3)>;

template <class T1, class T2, class T3, class T4>
using CallBack4 = engine::Callback<void(T1, T2, T3, T4)>;

using BoolCallBack = engine::Callback<bool()>;
