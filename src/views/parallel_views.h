#pragma once

#include "views/viewport.h"

namespace tav {

// The six axis-aligned parallel views. Each looks along one world axis; the
// back, left and bottom views mirror the front, right and top views.

class TopView : public Viewport {
public:
  TopView();
};

class BottomView : public Viewport {
public:
  BottomView();
};

class FrontView : public Viewport {
public:
  FrontView();
};

class BackView : public Viewport {
public:
  BackView();
};

class RightView : public Viewport {
public:
  RightView();
};

class LeftView : public Viewport {
public:
  LeftView();
};

} // namespace tav
