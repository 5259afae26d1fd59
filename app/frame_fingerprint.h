// A fingerprint of what a frame shows, so the window draws a frame only when it would look
// different from the last one drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "engine/ui/ui.h"

namespace Zorvikon::App {

// Everything the UI renderer reads of the items, in their order, and the background.
std::uint64_t FrameFingerprint(const std::vector<UiDrawItem>& items, Color background);

}  // namespace Zorvikon::App
