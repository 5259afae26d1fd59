/*
 * Writes the scene manager's level number, between prefix and suffix, to the Text found on
 * creation. The first frame writes it once, and _update adds a repeating refresh through the same
 * UpdateText.
 */
#include "scenes/view_fake_scene_progress.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "scenes/manager_scene.h"

namespace Zorvikon {

void View_FakeSceneProgress::OnCreated()
{
    _text = GetComponent<Text>();
    if (!_text) Log::Warning("The level number view on `" + object().Name() + "` has no text to write to.");
}

void View_FakeSceneProgress::OnFirstFrame()
{
    UpdateText();
    if (_update) CallRepeating("UpdateText", 0.01f, 0.1f, [this] { UpdateText(); });
}

void View_FakeSceneProgress::UpdateText()
{
    if (!Enabled()) return;
    const Manager_Scene* manager = Manager_Scene::instance.Get(*this);
    if (!manager) {
        Log::Warning("Manager_Scene not found by `" + object().Name() + ", text update will not work...`");
        return;
    }
    Text* text = _text.Get();
    if (!text) return;
    // With the default prefix, no suffix, progress 4 and _showNextLevel set, the text reads "Level
    // 5".
    text->text = _textPrefix + std::to_string(manager->fakeSceneProgress() + (_showNextLevel ? 1 : 0)) + _textSufix;
}

}  // namespace Zorvikon
