// Taking back finished effect copies.
#include "game/effect_pool.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/float_away.h"

namespace Zorvikon::Glowpost {

Object& EffectPool::Spawn(Engine& engine, const ObjectTemplate& effect, Object& parent)
{
    if (Object* copy = TakeBack(effect, parent)) return Started(*copy, false);
    Object& copy = engine.Instantiate(effect, &parent);
    copies_.emplace_back(copy);
    return Started(copy, true);
}

Object& EffectPool::Spawn(Engine& engine, const ObjectTemplate& effect, Object& parent, glm::vec3 position,
                          glm::quat rotation)
{
    if (Object* copy = TakeBack(effect, parent)) {
        copy->transform().SetPosition(position);
        copy->transform().SetRotation(rotation);
        return Started(*copy, false);
    }
    Object& copy = engine.Instantiate(effect, position, rotation, &parent);
    copies_.emplace_back(copy);
    return Started(copy, true);
}

// Counts the handles that still resolve rather than the length of the list, because handles of
// destroyed copies stay in it until the next TakeBack.
std::size_t EffectPool::Size() const
{
    return static_cast<std::size_t>(
        std::count_if(copies_.begin(), copies_.end(), [](const Handle<Object>& copy) { return static_cast<bool>(copy); }));
}

// Drops dead handles, then wakes the first idle copy that fits; null tells Spawn to make a new
// one.
Object* EffectPool::TakeBack(const ObjectTemplate& effect, Object& parent)
{
    // Copies destroyed with their parent (or by anyone) are forgotten here.
    std::erase_if(copies_, [](const Handle<Object>& copy) { return !copy; });
    for (const Handle<Object>& handle : copies_) {
        Object* copy = handle.Get();
        // Being inactive is what marks a copy as finished. The name is the only link back to the
        // template, so templates spawned under one parent need names of their own.
        if (copy->ActiveSelf() || copy->IsPendingDestroy() || copy->Parent() != &parent || copy->Name() != effect.Name())
            continue;
        copy->SetAsLastSibling();
        copy->SetActive(true);
        return copy;
    }
    return nullptr;
}

// Plays a new copy at once, before its first frame, so its OnFirstFrame finds it played and
// doesn't start it twice. The keep flag is never cleared, so setting it on a fresh copy is enough.
Object& EffectPool::Started(Object& copy, bool fresh)
{
    if (auto* floating = copy.GetComponent<Behaviour_GLP_FloatAway>()) {
        if (fresh) floating->KeepWhenDone();
        floating->Play();
    }
    return copy;
}

}  // namespace Zorvikon::Glowpost
