// A condition on the upgrade id channel, so a wired listener reacts to one upgrade only.
#pragma once

#include <string>
#include <utility>

#include "engine/channel.h"

namespace Zorvikon::Glowpost {

using IdCheckCondition = Condition<std::string>;

class IdCheck : public IdCheckCondition {
public:
    explicit IdCheck(std::string id = {}) : _id(std::move(id)) {}

    // Exact, case-sensitive comparison.
    bool Call(const std::string& value) const override { return value == _id; }

    const std::string& id() const { return _id; }

private:
    std::string _id;
};

}  // namespace Zorvikon::Glowpost
