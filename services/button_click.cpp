/*
 * Attaches the handler to the Button that GetComponent finds; when there is none, it logs the
 * object's name and drops the handler.
 */
#include "services/button_click.h"

#include <string>

#include "engine/log.h"
#include "engine/ui/button.h"

namespace Zorvikon {

bool AddClickToOwnButton(Component& component, Delegate<void()> handler)
{
    Button* button = component.GetComponent<Button>();
    if (!button) {
        Log::Warning("The object \"" + component.Name() + "\" has no button to click.");
        return false;
    }
    button->onClick.AddListener(std::move(handler));
    return true;
}

}  // namespace Zorvikon
