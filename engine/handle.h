// Weak, generation-checked references to engine entities (objects and components).
#pragma once

#include <cstdint>
#include <type_traits>

namespace Zorvikon {

// Process-wide table of live entities. An entity takes a slot when it is born and gives
// it back when it dies; the slot's generation then moves on, so every handle that still
// names the old generation reads as empty instead of pointing at freed memory.
class HandleTable {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
        friend bool operator==(Id, Id) = default;
    };

    static Id Acquire(void* entity);
    static void Release(Id id);
    // Inline: handles are resolved hundreds of times a frame, so a resolution is one bounds
    // check and one generation compare, not a call. Slot 0 (the null handle's) is never
    // live, and an empty table has no slot at all.
    static void* Resolve(Id id)
    {
        if (id.index >= size_) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.entity : nullptr;
    }

private:
    struct Slot {
        void* entity = nullptr;
        std::uint32_t generation = 1;
    };
    // A plain array, set up on the first Acquire and never freed: constant-initialised, so
    // no entity made or destroyed during static set-up or tear-down can meet it unmade or
    // gone. Defined once, in handle.cpp (a loaded module shares the program's).
    static Slot* slots_;
    static std::uint32_t size_;
    static std::uint32_t capacity_;
};

// Base of everything a handle can name. Not copyable: identity is the slot.
class Tracked {
public:
    Tracked() : id_(HandleTable::Acquire(this)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    HandleTable::Id TrackingId() const { return id_; }

protected:
    ~Tracked() { HandleTable::Release(id_); }

private:
    HandleTable::Id id_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* entity) : id_(entity ? static_cast<const Tracked*>(entity)->TrackingId() : HandleTable::Id{}) {}
    Handle(const T& entity) : Handle(&entity) {}

    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The entity, or nullptr once it was destroyed (or if the handle was never set).
    T* Get() const
    {
        void* entity = HandleTable::Resolve(id_);
        return entity ? static_cast<T*>(static_cast<Tracked*>(entity)) : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { id_ = {}; }
    HandleTable::Id Id() const { return id_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    HandleTable::Id id_{};
};

}  // namespace Zorvikon
