// The character's looks: each used store item shows the look that belongs to it and hides
// every other.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace Zorvikon::Store {
class Manager_Store;
}

namespace Zorvikon::Glowpost {

// One look: the id of its store item and the scene objects shown for it.
class UpgradeVisual {
public:
    UpgradeVisual() = default;
    UpgradeVisual(std::string id, std::vector<Handle<Object>> visualObjects)
        : _id(std::move(id)), _visualObjects(std::move(visualObjects)) {}

    const std::string& id() const { return _id; }
    // Objects destroyed since read as empty handles and are passed over.
    const std::vector<Handle<Object>>& visualObjects() const { return _visualObjects; }

private:
    std::string _id;
    std::vector<Handle<Object>> _visualObjects;
};

class Behaviour_GLP_UpgradeVisualController : public Component {
public:
    // Authored in the scene.
    std::vector<UpgradeVisual> _upgradeVisuals;
    std::shared_ptr<VoidChannel> OnVisualChange;

    // The look shown last; none before the first match.
    const UpgradeVisual* currentVisual() const;

protected:
    void OnEnabled() override;

private:
    void TryToChangeVisual(const std::string& upgradeId);
    static void SetVisualActive(const UpgradeVisual& visual, bool active);

    // An index, not a pointer: the authored list may still grow.
    std::ptrdiff_t _currentVisual = -1;
};

}  // namespace Zorvikon::Glowpost
