// The advertising-identifier permission request, asked before the first scene. Only iOS
// asks for it, so on every platform we run on it has nothing to do.
#pragma once

namespace Zorvikon {

class IDFARequest {
public:
    static void Initialize() {}
};

}  // namespace Zorvikon
