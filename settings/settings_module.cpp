/*
 * Prepares a run for the settings screens: it stores the debug code's digest in the run's state,
 * registers the two screen templates and adds the start hooks.
 */
#include "settings/settings_module.h"

#include <memory>

#include "engine/engine.h"
#include "settings/debugger_menu.h"
#include "settings/manager_zorvik_debugger.h"
#include "settings/secret_code_screen.h"
#include "settings/zorvik_debugger.h"
#include "settings/zorvik_secret_code.h"
#include "settings/zorvik_settings.h"

namespace Zorvikon {

std::string_view BuildDebugCodeDigest() { return ZORVIKON_DEBUG_CODE_DIGEST; }

void RegisterSettingsModule(Engine& engine, const SettingsModuleSetup& setup)
{
    engine.RunState<ZorvikSecretCodeState>().defaultDigest = setup.debugCodeDigest;
    engine.resources().Register(std::string(ZorvikSecretCode::SCREEN_PATH),
                                std::make_shared<ObjectTemplate>(SecretCodeScreenTemplate()));
    // ZorvikDebugger loads the menu by this same path; with nothing registered there it logs an
    // error and makes no menu.
    engine.resources().Register(std::string(ZorvikDebugger::MENU_PATH),
                                std::make_shared<ObjectTemplate>(DebuggerMenuTemplate()));
    engine.AddStartHook(&ZorvikSettings::Load);
    engine.AddStartHook(&ZorvikSecretCode::SetDefaultSecretCode);
    engine.AddStartHook(&ZorvikDebugger::Initialize);
}

bool SettingsScreenShown(const Engine& engine)
{
    // The code screen counts as shown while an object of its name is found. The menu needs the
    // panel test too, since it can live on with its panel hidden.
    if (engine.FindObject(ZorvikSecretCode::SCREEN_NAME)) return true;
    const Manager_ZorvikDebugger* menu = Manager_ZorvikDebugger::instance.Get(engine);
    return menu && menu->PanelShown();
}

}  // namespace Zorvikon
