// The follower count in the players' short number form.
#include "game/view_followers.h"

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/text.h"
#include "game/view_registration.h"

namespace Zorvikon::Glowpost {

// Looked up once, here; without a text widget on the same object, each raise ends in the warning
// of UpdateText.
void View_GLP_Followers::OnCreated() { _text = GetComponent<Text>(); }

void View_GLP_Followers::OnEnabled()
{
    // The count is drawn only in answer to a raise; until the first one the widget keeps its
    // authored text.
    RegisterAtEndOfFrame(*this, OnGainFollowers, FloatChannel::ValueCallback(this, &View_GLP_Followers::UpdateText));
}

void View_GLP_Followers::UpdateText(float /*numberOfFollowers*/)
{
    Text* text = _text.Get();
    if (!text || !_numberOfFollowers) {
        Log::Warning("\"" + Name() + "\" has no text widget or follower count; the followers are not shown.");
        return;
    }
    // Read at the time of the call, so the text shows the latest total.
    text->text = DisplayNumber(_numberOfFollowers->Value());
}

}  // namespace Zorvikon::Glowpost
