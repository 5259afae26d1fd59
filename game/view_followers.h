// The follower count on the game screen.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/variable.h"

namespace Zorvikon {
class Text;
}

namespace Zorvikon::Glowpost {

class View_GLP_Followers : public Component {
public:
    // Authored in the scene.
    std::shared_ptr<FloatVariable> _numberOfFollowers;
    std::shared_ptr<FloatChannel> OnGainFollowers;

    Text* text() const { return _text.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    // The channel's value is not shown: the shared variable is the count.
    void UpdateText(float numberOfFollowers);

    Handle<Text> _text;
};

}  // namespace Zorvikon::Glowpost
