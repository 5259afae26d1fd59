// Slot table behind every handle.
#include "engine/handle.h"

#include <algorithm>
#include <vector>

namespace Zorvikon {
namespace {

std::vector<std::uint32_t>& FreeSlots()
{
    // Leaked on purpose, like the slots: tear-down may still release entities.
    static auto* free = new std::vector<std::uint32_t>();
    return *free;
}

}  // namespace

HandleTable::Slot* HandleTable::slots_ = nullptr;
std::uint32_t HandleTable::size_ = 0;
std::uint32_t HandleTable::capacity_ = 0;

HandleTable::Id HandleTable::Acquire(void* entity)
{
    std::vector<std::uint32_t>& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        if (size_ == capacity_) {
            const std::uint32_t grown = std::max<std::uint32_t>(64, capacity_ * 2);
            auto* slots = new Slot[grown];
            std::copy(slots_, slots_ + size_, slots);
            delete[] slots_;
            slots_ = slots;
            capacity_ = grown;
        }
        if (size_ == 0) size_ = 1;  // slot 0 stays empty: the null handle
        index = size_++;
        slots_[index] = Slot{};
    }
    slots_[index].entity = entity;
    return Id{index, slots_[index].generation};
}

void HandleTable::Release(Id id)
{
    if (id.index == 0 || id.index >= size_) return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation) return;
    slot.entity = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // generation 0 is never handed out
    FreeSlots().push_back(id.index);
}

}  // namespace Zorvikon
