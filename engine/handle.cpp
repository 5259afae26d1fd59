// Slot table behind every handle.
#include "engine/handle.h"

#include <vector>

namespace Zorvikon {
namespace {

struct Slot {
    void* entity = nullptr;
    // Starts at 1, so a default Id, whose generation is 0, matches no slot.
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: the null handle
    std::vector<std::uint32_t> free;
};

Table& TheTable()
{
    // Built on first use, so entities constructed during static initialisation also find a ready
    // table.
    static Table table;
    return table;
}

}  // namespace

HandleTable::Id HandleTable::Acquire(void* entity)
{
    Table& table = TheTable();
    std::uint32_t index;
    // Freed slots are reused before the table grows. The generation was already advanced by
    // Release, so old handles to the slot do not match the new entity.
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    table.slots[index].entity = entity;
    return Id{index, table.slots[index].generation};
}

void HandleTable::Release(Id id)
{
    Table& table = TheTable();
    if (id.index == 0 || id.index >= table.slots.size()) return;
    Slot& slot = table.slots[id.index];
    // A repeated release is ignored; otherwise the index would enter the free list twice and two
    // entities would share a slot.
    if (slot.generation != id.generation) return;
    slot.entity = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // generation 0 is never handed out
    table.free.push_back(id.index);
}

void* HandleTable::Resolve(Id id)
{
    const Table& table = TheTable();
    if (id.index == 0 || id.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[id.index];
    // After slot 5 is released at generation 1, it holds generation 2, so an Id of 5 and 1 gives
    // null even when the slot is occupied again.
    return slot.generation == id.generation ? slot.entity : nullptr;
}

}  // namespace Zorvikon
