/*
 * Shows the tap hint at creation and swaps it for the level hint when a selfie finishes; later
 * finishes write the same text again.
 */
#include "game/view_tutorial_hint.h"

#include "engine/object.h"
#include "engine/ui/text.h"

namespace Zorvikon::Glowpost {

void View_GLP_TutorialHint::OnCreated()
{
    _text = GetComponent<Text>();
    if (Text* text = _text.Get()) text->text = _tapHint;
}

void View_GLP_TutorialHint::OnSelfieFinished(float)
{
    if (Text* text = _text.Get()) text->text = _levelHint;
}

}  // namespace Zorvikon::Glowpost
