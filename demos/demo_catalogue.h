// Every demo the executable can run, by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "demos/demo.h"

namespace Zorvikon::Demos {

struct DemoEntry {
    std::string name;
    std::string description;
    std::function<std::unique_ptr<Demo>()> make;
};

// In the order --list shows them; the first runs when none is named.
const std::vector<DemoEntry>& DemoCatalogue();
const DemoEntry* FindDemo(std::string_view name);

}  // namespace Zorvikon::Demos
