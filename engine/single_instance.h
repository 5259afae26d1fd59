// The `instance` a single-instance manager publishes itself in, kept per engine: with two
// engines alive each has its own, and a manager is found through the engine of whoever asks.
//
//   class GameManager : public Component {
//   public:
//       static inline SingleInstance<GameManager> instance;
//       ...
//   void GameManager::OnCreated() { instance = this; }            // published in its engine
//   GameManager* manager = GameManager::instance.Get(*this);       // from a component
//   GameManager* manager = GameManager::instance.Get(engine);      // from code holding the engine
//
// The published manager is held by a weak handle: it reads as empty once destroyed.
#pragma once

#include <cstddef>

#include "engine/component.h"

namespace Zorvikon {

class Engine;

namespace SingleInstanceDetail {
// A slot number per `instance` of the process, taken when the static is initialised.
std::size_t TakeSlot();
Component* Published(const Engine& engine, std::size_t slot);
void Publish(Component& manager, std::size_t slot);
void Unpublish(Engine& engine, std::size_t slot);
}  // namespace SingleInstanceDetail

template <class T>
class SingleInstance {
public:
    SingleInstance() : slot_(SingleInstanceDetail::TakeSlot()) {}
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    T* Get(const Engine& engine) const { return static_cast<T*>(SingleInstanceDetail::Published(engine, slot_)); }
    T* Get(const Component& asker) const { return Get(asker.engine()); }
    T* Get(const Object& asker) const { return Get(asker.engine()); }

    // Publishes the manager in its own engine, replacing the one published there before.
    SingleInstance& operator=(T* manager)
    {
        if (manager) SingleInstanceDetail::Publish(*manager, slot_);
        return *this;
    }
    // Nothing is published in that engine any more.
    void Clear(Engine& engine) { SingleInstanceDetail::Unpublish(engine, slot_); }

private:
    std::size_t slot_;
};

}  // namespace Zorvikon
