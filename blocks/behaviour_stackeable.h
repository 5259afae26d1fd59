// A visible stack of carried items: each AddStack makes one item from the template under
// the stack's root, `_offset` further along than the one before, up to the limit;
// RemoveStack takes the newest away. TryAddStack and TryRemoveStack act only for the
// stack's own item identifier. Items destroyed by someone else leave the stack.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/object_template.h"

namespace Zorvikon {

class Behaviour_Stackeable : public Component {
public:
    std::string _id;
    int _stacklimit = 1;
    glm::vec3 _offset{0.0f};   // world-space step between items
    Handle<Object> _stackRoot;  // the items' parent; this object when empty
    ObjectTemplate _stackTemplate;
    WiredEvent<> OnAddStack;
    WiredEvent<> OnRemoveStack;
    WiredEvent<> OnClearStack;

    void TryAddStack(std::string_view id);
    void TryRemoveStack(std::string_view id);
    void AddStack();
    void RemoveStack();
    void RemoveAllStacks();
    // The items, oldest first.
    const std::vector<Handle<Object>>& stackList();
    int Count() { return static_cast<int>(stackList().size()); }

private:
    std::vector<Handle<Object>> _stackList;
};

}  // namespace Zorvikon
