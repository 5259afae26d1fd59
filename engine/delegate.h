// A callable with an identity, so lists can remove it again, and an optional owner whose
// death silences it, so a callback bound to a destroyed component is never called.
#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/handle.h"

namespace Zorvikon {

// What makes two delegates the same: the bound target and method (or a serial, or a key
// and tag). Removal from a list goes by it.
struct DelegateIdentity {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    friend bool operator==(const DelegateIdentity&, const DelegateIdentity&) = default;
};

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
    Delegate() = default;

    // Bound to a member function: its identity is the pair (target, method). A tracked
    // target (a component or an object) silences the delegate when it dies.
    // The call goes through a trampoline over the target and method kept in the identity,
    // so making or copying one never allocates (lists copy theirs on every change).
    template <class C>
    Delegate(C* target, void (C::*method)(Args...)) : member_(&CallMember<C, void (C::*)(Args...)>)
    {
        BindIdentity(target, method);
    }
    template <class C>
    Delegate(C* target, void (C::*method)(Args...) const)
        : member_(&CallMember<const C, void (C::*)(Args...) const>)
    {
        BindIdentity(target, method);
    }

    // A free function or lambda. Each construction is a new identity: keep the delegate to
    // remove it later.
    template <class F>
        requires(std::invocable<F&, Args...> && !std::is_same_v<std::remove_cvref_t<F>, Delegate>)
    Delegate(F&& function) : function_(std::forward<F>(function))
    {
        std::uint64_t serial = NextSerial();
        std::memcpy(identity_.method.data(), &serial, sizeof serial);
    }

    // A lambda that lives only as long as the owner entity.
    template <class F>
    static Delegate Owned(const Tracked& owner, F&& function)
    {
        Delegate delegate(std::forward<F>(function));
        delegate.owner_ = owner.TrackingId();
        delegate.hasOwner_ = true;
        return delegate;
    }

    // A lambda whose identity is an explicit (key, tag) pair, so a second delegate made the
    // same way removes the first. The key also owns it when it is a tracked entity (a
    // component or an object): it is silenced once the key dies.
    template <class K, class F>
    static Delegate Keyed(const K* key, std::uint64_t tag, F&& function)
    {
        Delegate delegate(std::forward<F>(function));
        delegate.identity_.target = key;
        delegate.identity_.method = {};
        std::memcpy(delegate.identity_.method.data(), &tag, sizeof tag);
        if constexpr (std::is_base_of_v<Tracked, K>) {
            if (key) {
                delegate.owner_ = static_cast<const Tracked*>(key)->TrackingId();
                delegate.hasOwner_ = true;
            }
        }
        return delegate;
    }

    void operator()(Args... args) const
    {
        if (!IsLive()) return;
        if (member_)
            member_(identity_, std::forward<Args>(args)...);
        else
            function_(std::forward<Args>(args)...);
    }

    bool IsSet() const { return member_ || function_; }
    bool IsLive() const { return IsSet() && (!hasOwner_ || HandleTable::Resolve(owner_) != nullptr); }
    bool SameAs(const Delegate& other) const { return identity_ == other.identity_; }
    const DelegateIdentity& Identity() const { return identity_; }

private:
    template <class C, class M>
    void BindIdentity(C* target, M method)
    {
        static_assert(sizeof(M) <= sizeof(identity_.method), "member pointer too large for a delegate identity");
        identity_.target = target;
        std::memcpy(identity_.method.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<Tracked, C>) {
            owner_ = static_cast<const Tracked*>(target)->TrackingId();
            hasOwner_ = true;
        }
    }

    template <class C, class M>
    static void CallMember(const DelegateIdentity& identity, Args... args)
    {
        M method;
        std::memcpy(&method, identity.method.data(), sizeof(M));
        (static_cast<C*>(const_cast<void*>(identity.target))->*method)(std::forward<Args>(args)...);
    }

    static std::uint64_t NextSerial()
    {
        static std::atomic<std::uint64_t> serial{1};
        return serial++;
    }

    void (*member_)(const DelegateIdentity&, Args...) = nullptr;
    std::function<void(Args...)> function_;
    DelegateIdentity identity_;
    HandleTable::Id owner_{};
    bool hasOwner_ = false;
};

}  // namespace Zorvikon
