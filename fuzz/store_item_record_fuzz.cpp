// Saved store entries on arbitrary bytes: reading never crashes, and the bytes used as an
// item's texts are written as one line that reads back to the same state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "store/item_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Zorvikon::LogCapture quiet;
    using Zorvikon::Store::ItemState;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ItemState current{false, true, 3.0f};
    ItemState read = Zorvikon::Store::ReadItemRecord(text, "fuzz_key", current);
    (void)read;

    Zorvikon::Store::Data_StoreItem item;
    item._name = std::string(text);
    item.exhibitionName = std::string(text);
    const ItemState written{true, false, 2.5f};
    std::string line = Zorvikon::Store::WriteItemRecord(item, written);
    if (line.find('\n') != std::string::npos) std::abort();
    if (!(Zorvikon::Store::ReadItemRecord(line, "fuzz_key", current) == written)) std::abort();
    return 0;
}
