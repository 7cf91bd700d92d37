#pragma once

#include <functional>

namespace tav {

// Whether a fence drawn in a view picks what it crosses (true) or only what
// lies wholly inside it. The main window answers with its menu's "C&rossing"
// check mark; the views only ask, so they need not know the menu.
void SetCrossingFenceSource(std::function<bool()> source);

// The source's answer; crossing while there is none.
bool CrossingFenceWanted();

} // namespace tav
