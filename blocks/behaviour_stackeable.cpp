// Adding and taking items.
#include "blocks/behaviour_stackeable.h"

#include "engine/engine.h"
#include "engine/transform.h"

namespace Zorvikon {

const std::vector<Handle<Object>>& Behaviour_Stackeable::stackList()
{
    // Purging at each read keeps Count, and so the limit and the next item's place, to live items.
    // An item waiting for destruction already counts as gone.
    std::erase_if(_stackList, [](const Handle<Object>& item) { return !item || item->IsPendingDestroy(); });
    return _stackList;
}

void Behaviour_Stackeable::TryAddStack(std::string_view id)
{
    if (id == _id) AddStack();
}

void Behaviour_Stackeable::TryRemoveStack(std::string_view id)
{
    if (id == _id) RemoveStack();
}

void Behaviour_Stackeable::AddStack()
{
    const int index = Count();
    if (index >= _stacklimit) return;
    Object& parent = _stackRoot ? *_stackRoot.Get() : object();
    Object& item = engine().Instantiate(_stackTemplate, &parent);
    // The index is the count before adding: with an offset of (0, 0.5, 0) the third item, index 2,
    // stands 1 above the root.
    item.transform().SetPosition(parent.transform().Position() + _offset * static_cast<float>(index));
    _stackList.emplace_back(item);
    OnAddStack.Invoke();
}

void Behaviour_Stackeable::RemoveStack()
{
    // This call also purges, so the handle taken from the back below points to a live item.
    if (stackList().empty()) return;
    Object* newest = _stackList.back().Get();
    // Off the list before the events, so listeners see the new count.
    _stackList.pop_back();
    engine().Destroy(*newest);
    OnRemoveStack.Invoke();
    if (_stackList.empty()) OnClearStack.Invoke();
}

void Behaviour_Stackeable::RemoveAllStacks()
{
    // Going one by one raises OnRemoveStack for each item; turns left over on an empty stack do
    // nothing.
    for (int i = 0; i < _stacklimit; ++i) RemoveStack();
}

}  // namespace Zorvikon
