/*
 * Passes the typed code on to ZorvikSecretCode, and opens the code screen when the button is
 * clicked.
 */
#include "settings/view_secret_code.h"

#include "engine/log.h"
#include "engine/ui/input_field.h"
#include "services/button_click.h"
#include "services/zorvik_analytics.h"
#include "settings/zorvik_secret_code.h"

namespace Zorvikon {

void View_SecretCode::TrySecretCode()
{
    // Comes before the field is looked up, so an attempt that finds no field is reported too.
    LogOnAnalytics();
    InputField* field = GetComponent<InputField>();
    if (!field) {
        Log::Warning("The object \"" + Name() + "\" has no input field to read a secret code from.");
        return;
    }
    ZorvikSecretCode::TryCode(field->GetText());
}

void View_SecretCode::LogOnAnalytics() { Analytics::ZorvikAnalytics::RegisterEvent("secret_code:"); }

void View_SecretCodeButton::OnFirstFrame()
{
    AddClickToOwnButton(*this, {this, &View_SecretCodeButton::ShowSecretCodeScreen});
}

void View_SecretCodeButton::ShowSecretCodeScreen() { ZorvikSecretCode::InstanceSecretCodeScreen(); }

}  // namespace Zorvikon
