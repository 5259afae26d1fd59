// A list filled during a frame and walked at one point of it (objects to destroy, first-frame
// calls, injected input). Taking it hands the items over for one walk; the buffer comes back
// when the walk ends, so a frame like the last allocates nothing. Items added while a walk
// runs wait for the next Take.
//
//   for (const Handle<Object>& handle : toDestroy_.Take()) ...
#pragma once

#include <utility>
#include <vector>

namespace Zorvikon {

template <class T>
class FrameQueue {
public:
    // The items of one Take; gives its buffer back to the queue when it ends.
    class Taken {
    public:
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;
        ~Taken()
        {
            items_.clear();
            // A Take inside a walk found no spare and allocated; the larger buffer is kept.
            if (queue_.spare_.capacity() < items_.capacity()) queue_.spare_ = std::move(items_);
        }

        auto begin() { return items_.begin(); }
        auto end() { return items_.end(); }

    private:
        friend class FrameQueue;
        explicit Taken(FrameQueue& queue) : queue_(queue), items_(std::move(queue.spare_))
        {
            items_.clear();
            items_.swap(queue.items_);
        }

        FrameQueue& queue_;
        std::vector<T> items_;
    };

    FrameQueue() = default;
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    void push_back(T item) { items_.push_back(std::move(item)); }
    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        return items_.emplace_back(std::forward<Args>(args)...);
    }
    bool empty() const { return items_.empty(); }

    Taken Take() { return Taken(*this); }

private:
    std::vector<T> items_;
    std::vector<T> spare_;
};

}  // namespace Zorvikon
