/*
 * Keeps one fixed table of the demos and looks entries up in it by name. An entry holds a factory,
 * not a demo, so listing or searching constructs none. Both functions use the same static vector,
 * so a pointer from FindDemo stays valid until the program's statics are destroyed.
 */
#include "demos/demo_catalogue.h"

#include "demos/camera_effects_demo.h"
#include "demos/grid_merge_demo.h"
#include "demos/movement_sandbox_demo.h"
#include "demos/palettes_demo.h"
#include "demos/progression_demo.h"
#include "demos/shop_floor_demo.h"

namespace Zorvikon::Demos {

const std::vector<DemoEntry>& DemoCatalogue()
{
    // Filled on the first call and constant afterwards; C++ makes that first initialisation
    // thread-safe.
    static const std::vector<DemoEntry> catalogue = {
        {"grid-merge", "blocks on a 5 x 5 board merge by dragging, drawing a line or swiping",
         [] { return std::make_unique<GridMergeDemo>(); }},
        {"movement-sandbox",
         "a character walks an arena by stick or keys, three ways, jumps, throws, and opens a door from a pad",
         [] { return std::make_unique<MovementSandboxDemo>(); }},
        {"palettes", "shapes around a turning camera, each in a palette no other holds, pointed at from the edge",
         [] { return std::make_unique<PalettesDemo>(); }},
        {"progression", "a ball rolls over two pads that feed progressions, one for free and one for coins",
         [] { return std::make_unique<ProgressionDemo>(); }},
        {"shop-floor", "customers wander a shop, seek weighted targets and queue at the counter; a ghost replays one",
         [] { return std::make_unique<ShopFloorDemo>(); }},
        {"camera-and-effects", "a plaza to pinch, pan and shake, with faces, colour cycles, a sloshing bottle and a ghost trail",
         [] { return std::make_unique<CameraEffectsDemo>(); }},
    };
    return catalogue;
}

// Names must match exactly, case included.
const DemoEntry* FindDemo(std::string_view name)
{
    for (const DemoEntry& entry : DemoCatalogue())
        if (entry.name == name) return &entry;
    // An unknown name gives null, so callers check before using the entry.
    return nullptr;
}

}  // namespace Zorvikon::Demos
