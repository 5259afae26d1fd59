// Small helpers for the selfie-loop tests: what a channel carried, store items made by hand,
// and a settings file that outlives a restart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/channel.h"
#include "engine/settings_store.h"
#include "store/data_store_item.h"
#include "tests/support/scratch_folder.h"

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

// A settings file in a folder of its own, removed with this object; restart over another
// store before it goes, so the file is closed first.
class KeptSettings {
public:
    // A store over the same file every time.
    std::unique_ptr<SettingsStore> Open() const { return SettingsStore::OpenFile(folder_ / "settings.db"); }

private:
    ScratchFolder folder_{"game-settings"};
};

}  // namespace Zorvikon::Testing
