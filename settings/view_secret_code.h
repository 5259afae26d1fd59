// The code screen's input: each attempt is reported to analytics ("secret_code:", never
// the typed text), then tried. Wired to the field's submit and to a confirm button.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class View_SecretCode : public Component {
public:
    void TrySecretCode();

private:
    void LogOnAnalytics();
};

// The hidden button that opens the code screen.
class View_SecretCodeButton : public Component {
protected:
    void OnFirstFrame() override;

private:
    void ShowSecretCodeScreen();
};

}  // namespace Zorvikon
