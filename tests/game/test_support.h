// Small helpers for the selfie-loop tests: what a channel carried, and store items made by hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/channel.h"
#include "store/data_store_item.h"

namespace Zorvikon::Testing {

// Everything a channel announced while this listens: plain raises and carried values.
template <class T>
class Heard {
public:
    explicit Heard(Channel<T>& channel) : channel_(channel)
    {
        channel_.Register(plain_);
        channel_.Register(valued_);
        values.clear();  // what a registration replays is not an announcement
    }
    ~Heard()
    {
        channel_.Unregister(plain_);
        channel_.Unregister(valued_);
    }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    int raises = 0;
    std::vector<T> values;

private:
    Channel<T>& channel_;
    typename Channel<T>::Callback plain_{[this] { ++raises; }};
    typename Channel<T>::ValueCallback valued_{[this](ChannelDetail::Param<T> value) { values.push_back(value); }};
};

template <>
class Heard<void> {
public:
    explicit Heard(VoidChannel& channel) : channel_(channel) { channel_.Register(plain_); }
    ~Heard() { channel_.Unregister(plain_); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    int raises = 0;

private:
    VoidChannel& channel_;
    VoidChannel::Callback plain_{[this] { ++raises; }};
};

inline std::shared_ptr<Store::Data_StoreItem> MakeItem(std::string id, float quantity = 0.0f, float price = 0.0f)
{
    auto item = std::make_shared<Store::Data_StoreItem>();
    item->_name = id;
    item->id = std::move(id);
    item->quantity = quantity;
    item->price = price;
    return item;
}

}  // namespace Zorvikon::Testing
