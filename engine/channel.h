// Event channels: shared assets that components raise and register on, without a value or
// with one value (int, float or text), keeping the latest values for late registrants.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/callback_list.h"
#include "engine/log.h"

namespace Zorvikon {

namespace ChannelDetail {
// Deep enough for any real chain of reactions; deeper means a listener re-raises its own
// channel without end, which would otherwise overflow the stack.
inline constexpr int kMaxNestedRaises = 16;

void ReportTooDeep(const std::string& name);

template <class T>
using Param = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// Counts nested raises of one channel for the duration of a raise.
class RaiseScope {
public:
    explicit RaiseScope(int& depth) : depth_(depth) { ++depth_; }
    ~RaiseScope() { --depth_; }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
    bool TooDeep() const { return depth_ > kMaxNestedRaises; }

private:
    int& depth_;
};
}  // namespace ChannelDetail

// A channel of values of type T (int, float or std::string); Channel<void> carries none.
template <class T>
class Channel {
public:
    using Param = ChannelDetail::Param<T>;
    using Callback = Delegate<void()>;
    using ValueCallback = Delegate<void(Param)>;

    explicit Channel(std::string name = {}, std::size_t replayBufferSize = 1)
        : name_(std::move(name)), replayBufferSize_(replayBufferSize) {}

    const std::string& Name() const { return name_; }

    Connection Register(Callback callback) { return plain_.Add(std::move(callback)); }
    void Unregister(const Callback& callback) { plain_.Remove(callback); }

    // A value callback is handed the buffered values at once, oldest first.
    Connection Register(ValueCallback callback)
    {
        Connection connection = valued_.Add(callback);
        std::deque<T> replay = replay_;
        for (const T& value : replay) callback(value);
        return connection;
    }
    void Unregister(const ValueCallback& callback) { valued_.Remove(callback); }

    // Without a value only the value-less callbacks run and nothing is buffered.
    void Raise()
    {
        ChannelDetail::RaiseScope scope(depth_);
        if (scope.TooDeep()) return ChannelDetail::ReportTooDeep(name_);
        plain_.Invoke();
    }

    void Raise(Param value)
    {
        // Raised every frame by some (a selfie's progress) while often nobody listens.
        if (replayBufferSize_ == 0 && plain_.HasNoEntries() && valued_.HasNoEntries()) return;
        ChannelDetail::RaiseScope scope(depth_);
        if (scope.TooDeep()) return ChannelDetail::ReportTooDeep(name_);
        // A text may be a reference into the replay buffer itself (raising its latest value
        // again), which the push below can free: the callbacks get a copy of their own.
        const T raised(value);
        if (replay_.size() < replayBufferSize_) {
            replay_.push_back(raised);
        } else if (replayBufferSize_ == 1) {
            // The usual buffer of one is overwritten: pushing and popping would walk it
            // through the deque's blocks, allocating one every few dozen raises.
            replay_.front() = raised;
        } else if (replayBufferSize_ > 1) {
            replay_.pop_front();
            replay_.push_back(raised);
        }
        plain_.Invoke();
        valued_.Invoke(raised);
    }

    const std::deque<T>& ReplayBuffer() const { return replay_; }
    void ClearReplayBuffer() { replay_.clear(); }
    std::size_t ListenerCount() const { return plain_.Count() + valued_.Count(); }

private:
    std::string name_;
    std::size_t replayBufferSize_;
    std::deque<T> replay_;
    CallbackList<> plain_;
    CallbackList<Param> valued_;
    int depth_ = 0;
};

template <>
class Channel<void> {
public:
    using Callback = Delegate<void()>;

    explicit Channel(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    Connection Register(Callback callback) { return plain_.Add(std::move(callback)); }
    void Unregister(const Callback& callback) { plain_.Remove(callback); }

    void Raise()
    {
        ChannelDetail::RaiseScope scope(depth_);
        if (scope.TooDeep()) return ChannelDetail::ReportTooDeep(name_);
        plain_.Invoke();
    }

    std::size_t ListenerCount() const { return plain_.Count(); }

private:
    std::string name_;
    CallbackList<> plain_;
    int depth_ = 0;
};

using VoidChannel = Channel<void>;
using IntChannel = Channel<int>;
using FloatChannel = Channel<float>;
using TextChannel = Channel<std::string>;

// A test on a channel value, used to let a listener react only to some values.
template <class T>
class Condition {
public:
    virtual ~Condition() = default;
    virtual bool Call(ChannelDetail::Param<T> value) const = 0;
};

}  // namespace Zorvikon
