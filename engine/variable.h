// Shared variables: assets holding one int or float that components read and set; every
// set raises the variable's change channel with the new value.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/channel.h"

namespace Zorvikon {

template <class T>
class Variable {
public:
    explicit Variable(T initialValue = T{}, std::string name = {})
        : name_(std::move(name)), initial_(initialValue), value_(initialValue),
          changed_(std::make_shared<Channel<T>>(name_)) {}

    const std::string& Name() const { return name_; }
    T Value() const { return value_; }
    T InitialValue() const { return initial_; }

    void SetValue(T value)
    {
        value_ = value;
        changed_->Raise(value_);
    }
    // Takes a newly authored initial value and starts over from it (a scene that wires the
    // variable is built again), raising the change channel like any set.
    void ResetTo(T initialValue)
    {
        initial_ = initialValue;
        SetValue(initialValue);
    }

    Channel<T>& Changed() { return *changed_; }
    // Content may share one channel asset between the variable and other raisers.
    void SetChangedChannel(std::shared_ptr<Channel<T>> channel)
    {
        if (channel) changed_ = std::move(channel);
    }

private:
    std::string name_;
    T initial_;
    T value_;
    std::shared_ptr<Channel<T>> changed_;
};

using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;

}  // namespace Zorvikon
