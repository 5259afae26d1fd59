#include "engine/debug_assert.h"

#include <cstdio>
#include <cstdlib>

namespace Zorvikon {

void DebugAssertFailed(const char* message, const char* file, int line)
{
    // Straight to stderr: a log capture of the failing test would swallow the reason.
    std::fprintf(stderr, "%s:%d: programmer error: %s\n", file, line, message);
    std::fflush(stderr);
    std::abort();
}

}  // namespace Zorvikon
