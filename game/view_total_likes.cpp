// The likes total, read from the likes manager whenever likes are added or removed.
#include "game/view_total_likes.h"

#include <string>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/text.h"
#include "game/likes.h"
#include "game/view_registration.h"

namespace Zorvikon::Glowpost {

void View_GLP_TotalLikes::OnCreated() { _text = GetComponent<Text>(); }

void View_GLP_TotalLikes::OnEnabled()
{
    RegisterAtEndOfFrame(*this, OnAddLike, FloatChannel::Callback(this, &View_GLP_TotalLikes::UpdateText));
    RegisterAtEndOfFrame(*this, OnRemoveLike, FloatChannel::Callback(this, &View_GLP_TotalLikes::UpdateText));
}

// The channels carry no value to replay, so the loaded total is shown here.
void View_GLP_TotalLikes::OnFirstFrame() { UpdateText(); }

void View_GLP_TotalLikes::UpdateText()
{
    Text* text = _text.Get();
    Manager_GLP_Likes* likes = Manager_GLP_Likes::instance.Get(*this);
    if (!text || !likes) {
        Log::Warning("\"" + Name() + "\" has no text widget or likes manager; the likes are not shown.");
        return;
    }
    text->text = DisplayNumber(likes->totalLikes());
}

}  // namespace Zorvikon::Glowpost
