// A behaviour tree's blackboard: named values its nodes share (a place to walk to, a
// target, a count). Reading a name that is missing, or holds another type, gives nothing.
//
//   blackboard.Set(Blackboard::kMoveToPosition, glm::vec3(2, 0, 5));
//   if (std::optional<glm::vec3> place = blackboard.Get<glm::vec3>(Blackboard::kMoveToPosition)) ...
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <glm/glm.hpp>

#include "engine/handle.h"
#include "engine/object.h"

namespace Zorvikon {

class Blackboard {
public:
    using Value = std::variant<bool, int, float, glm::vec3, std::string, Handle<Object>>;

    // Where the tree's move-to action walks the agent.
    static constexpr std::string_view kMoveToPosition = "moveToPosition";

    template <class T>
    void Set(std::string_view name, T value)
    {
        values_.insert_or_assign(std::string(name), Value(std::move(value)));
    }
    template <class T>
    std::optional<T> Get(std::string_view name) const
    {
        auto found = values_.find(name);
        if (found == values_.end()) return std::nullopt;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        return std::nullopt;
    }
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    void Erase(std::string_view name)
    {
        if (auto found = values_.find(name); found != values_.end()) values_.erase(found);
    }
    void Clear() { values_.clear(); }

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace Zorvikon
