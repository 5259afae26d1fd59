// Connections: what subscribing to a callback list hands back, so the subscriber can leave
// again without rebuilding an equal callback.
//
//   Connection connection = channel->Register({this, &View::Update});
//   connection.Disconnect();                      // leaves; nothing if the list is gone
//   ScopedConnection scoped = list.Add(callback); // leaves when `scoped` dies
//   KeepUntilDisabled(list.Add(callback));        // a component leaves when it is disabled
//
// A Connection is move-only and leaves only when told to (dropping one keeps the
// subscription, as subscribing always did); a ScopedConnection leaves when it dies. Either
// outlives its list safely: once the list is gone, disconnecting does nothing.
#pragma once

#include <memory>
#include <utility>

#include "engine/delegate.h"

namespace Zorvikon {

class Connection {
public:
    // What a list does to take one entry out again.
    using Remover = void (*)(void* list, const DelegateIdentity& entry);

    Connection() = default;
    Connection(std::weak_ptr<const void> listAlive, void* list, Remover remover, DelegateIdentity entry)
        : listAlive_(std::move(listAlive)), list_(list), remover_(remover), entry_(entry) {}
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept
    {
        if (this != &other) {
            listAlive_ = std::move(other.listAlive_);
            list_ = std::exchange(other.list_, nullptr);
            remover_ = std::exchange(other.remover_, nullptr);
            entry_ = other.entry_;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Takes the callback out of its list. Nothing when it was taken out already or the
    // list is gone.
    void Disconnect()
    {
        Remover remover = std::exchange(remover_, nullptr);
        if (remover && !listAlive_.expired()) remover(list_, entry_);
        listAlive_.reset();
        list_ = nullptr;
    }
    // Subscribed through this connection, to a list that still exists.
    bool IsConnected() const { return remover_ && !listAlive_.expired(); }

private:
    std::weak_ptr<const void> listAlive_;
    void* list_ = nullptr;
    Remover remover_ = nullptr;
    DelegateIdentity entry_{};
};

// A connection that leaves when it dies or is given another one.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept
    {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = std::move(other.connection_);
        }
        return *this;
    }
    ~ScopedConnection() { connection_.Disconnect(); }

    void Disconnect() { connection_.Disconnect(); }
    bool IsConnected() const { return connection_.IsConnected(); }

private:
    Connection connection_;
};

}  // namespace Zorvikon
