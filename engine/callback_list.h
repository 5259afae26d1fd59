// The three kinds of callback lists: plain public lists, guarded events that only their
// owner raises, and lists wired by content that remember how many listeners were authored.
//
// All of them raise a snapshot: the list is an immutable vector shared by reference and a
// change swaps in a new one, so a change made during a raise counts from the next raise.
// Adding hands back a Connection that takes that very callback out again (see
// engine/connection.h); removing by an equal callback works as well.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/connection.h"
#include "engine/delegate.h"

namespace Zorvikon {

template <class... Args>
class CallbackList {
public:
    using Callback = Delegate<void(Args...)>;

    CallbackList() = default;
    // A list holding exactly this callback (assignment replaces the whole list).
    CallbackList(Callback callback) { Add(std::move(callback)); }
    // Copies and assignments take the callbacks; connections stay with the list they were
    // made on.
    CallbackList(const CallbackList& other) : list_(other.list_) {}
    CallbackList(CallbackList&& other) noexcept : list_(std::move(other.list_)) {}
    CallbackList& operator=(const CallbackList& other)
    {
        list_ = other.list_;
        return *this;
    }
    CallbackList& operator=(CallbackList&& other) noexcept
    {
        list_ = std::move(other.list_);
        return *this;
    }
    ~CallbackList() = default;

    Connection Add(Callback callback)
    {
        if (!callback.IsSet()) return {};
        const DelegateIdentity identity = callback.Identity();
        auto next = std::make_shared<std::vector<Callback>>();
        if (list_) {
            next->reserve(list_->size() + 1);
            for (const Callback& existing : *list_)
                if (existing.IsLive()) next->push_back(existing);
        }
        next->push_back(std::move(callback));
        list_ = std::move(next);
        if (!alive_) alive_ = std::make_shared<char>();
        return Connection(alive_, this, &CallbackList::RemoveEntry, identity);
    }

    // Removes the most recently added callback with the same identity.
    void Remove(const Callback& callback) { Remove(callback.Identity()); }
    void Remove(const DelegateIdentity& identity)
    {
        if (!list_) return;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if (!((*list_)[i].Identity() == identity)) continue;
            auto next = std::make_shared<std::vector<Callback>>(*list_);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            list_ = next->empty() ? nullptr : std::move(next);
            return;
        }
    }

    void Clear() { list_.reset(); }

    std::size_t Count() const
    {
        std::size_t live = 0;
        if (list_)
            for (const Callback& callback : *list_)
                if (callback.IsLive()) ++live;
        return live;
    }
    bool IsEmpty() const { return Count() == 0; }
    // No callback was ever added or all were taken out: cheaper than IsEmpty, which also
    // skips callbacks whose target is gone but not yet removed.
    bool HasNoEntries() const { return !list_; }

    void Invoke(Args... args) const
    {
        std::shared_ptr<const std::vector<Callback>> snapshot = list_;
        if (!snapshot) return;
        for (const Callback& callback : *snapshot) callback(args...);
    }

    CallbackList& operator+=(Callback callback)
    {
        Add(std::move(callback));
        return *this;
    }
    CallbackList& operator-=(const Callback& callback)
    {
        Remove(callback);
        return *this;
    }

private:
    static void RemoveEntry(void* list, const DelegateIdentity& identity)
    {
        static_cast<CallbackList*>(list)->Remove(identity);
    }

    std::shared_ptr<const std::vector<Callback>> list_;
    // Lives as long as this very list, so its connections know when it is gone.
    std::shared_ptr<char> alive_;
};

// A list that anyone may subscribe to but only `Owner` may raise.
template <class Owner, class... Args>
class Event {
public:
    using Callback = Delegate<void(Args...)>;

    Connection Subscribe(Callback callback) { return list_.Add(std::move(callback)); }
    void Unsubscribe(const Callback& callback) { list_.Remove(callback); }
    std::size_t SubscriberCount() const { return list_.Count(); }

private:
    friend Owner;
    void Raise(Args... args) const { list_.Invoke(args...); }
    void Clear() { list_.Clear(); }

    CallbackList<Args...> list_;
};

// A list filled by content (a level designer's wiring) plus listeners added at run time.
// Authored listeners run first, in the order they were wired.
template <class... Args>
class WiredEvent {
public:
    using Callback = Delegate<void(Args...)>;

    void AddAuthored(Callback callback)
    {
        authored_.Add(std::move(callback));
        ++authoredCount_;
    }
    std::size_t AuthoredCount() const { return authoredCount_; }

    Connection AddListener(Callback callback) { return runtime_.Add(std::move(callback)); }
    void RemoveListener(const Callback& callback) { runtime_.Remove(callback); }
    void RemoveAllListeners() { runtime_.Clear(); }
    // Every listener goes, those wired by content too.
    void Clear()
    {
        authored_.Clear();
        authoredCount_ = 0;
        runtime_.Clear();
    }
    std::size_t ListenerCount() const { return authored_.Count() + runtime_.Count(); }

    void Invoke(Args... args) const
    {
        authored_.Invoke(args...);
        runtime_.Invoke(args...);
    }

private:
    CallbackList<Args...> authored_;
    CallbackList<Args...> runtime_;
    std::size_t authoredCount_ = 0;
};

}  // namespace Zorvikon
