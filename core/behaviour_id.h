// Marks a scene object with an identifier the game manager can look it up by.
#pragma once

#include <string>
#include <utility>

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_ID : public Component {
public:
    explicit Behaviour_ID(std::string id = {}) : _id(std::move(id)) {}

    const std::string& ID() const { return _id; }
    void SetID(std::string id) { _id = std::move(id); }

protected:
    // Covers objects made after the game manager collected the scene's identified objects.
    void OnFirstFrame() override;

private:
    std::string _id;
};

}  // namespace Zorvikon
