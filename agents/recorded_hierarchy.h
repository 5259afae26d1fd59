// The transforms a recorder samples and a playback drives, matched by index: the target
// alone, or the target and its active descendants, depth first.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

namespace Zorvikon::GhostRecorder {

std::vector<Handle<Object>> RecordedHierarchy(Object& target, bool allChildren);

}  // namespace Zorvikon::GhostRecorder
