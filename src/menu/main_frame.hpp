#pragma once
// The title screen, with the level select and the collection of endings.

#include "screens/frame.hpp"

class MainFrame : public Frame {};
