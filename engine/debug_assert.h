// Checks for programmer errors (a frame inside a frame, a facade called with no engine, a
// per-frame hook override that calls the base). Debug builds stop at a failed check with the
// reason, so the mistake shows where it is made; release builds compile the checks out and
// keep the logged skip that follows each of them.
#pragma once

namespace Zorvikon {
[[noreturn]] void DebugAssertFailed(const char* message, const char* file, int line);
}  // namespace Zorvikon

#ifdef NDEBUG
#define ZORVIKON_DEBUG_ASSERT(condition, message) ((void)0)
#else
#define ZORVIKON_DEBUG_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::Zorvikon::DebugAssertFailed(message, __FILE__, __LINE__))
#endif
