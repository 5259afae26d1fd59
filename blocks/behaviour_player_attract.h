// A pickup that flies to the player once the player comes within range: checked every
// 0.1 s while enabled; once started it follows the player for good, at most `_speed` units
// a second, stopping on the player.
//
// (Its namespace is the one content knows it by, without the leading underscore, which
// C++ keeps for the implementation.)
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace ZorvikBase::Common::Scripts::Behaviours {

class Behaviour_PlayerAttract : public Zorvikon::Component {
public:
    float _range = 3.0f;
    float _speed = 5.0f;

    bool IsMoving() const { return _isMoving; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CheckDistance();

    Zorvikon::Handle<Zorvikon::Object> myTransform;
    bool _isMoving = false;
};

}  // namespace ZorvikBase::Common::Scripts::Behaviours
