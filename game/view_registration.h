// How the loop's components and views join a channel: registered at the end of the frame
// they were enabled in, after every first-frame step, and left when disabled (the
// component keeps the connection until then).
#pragma once

#include <memory>

#include "core/extension_component.h"
#include "engine/channel.h"
#include "engine/component.h"

namespace Zorvikon::Glowpost {

// Either kind of callback: with the channel's value or without.
template <class ChannelType, class Callback>
void RegisterAtEndOfFrame(Component& view, const std::shared_ptr<ChannelType>& channel, Callback callback)
{
    if (!channel) return;
    Extension_Component::DoOnNextFrame(view, [&view, channel, callback] {
        if (!view.IsActiveAndEnabled()) return;
        // Enabled twice in one frame: still one registration.
        channel->Unregister(callback);
        view.KeepUntilDisabled(channel->Register(callback));
    });
}

}  // namespace Zorvikon::Glowpost
