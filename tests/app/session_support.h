// Game sessions for the app's tests: a fresh game in a folder of its own, and the way into
// the scenes that play.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "game/likes.h"
#include "game/panel_host.h"
#include "progression/manager_ranking.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {

// A fresh game over the folder, with the repository's resources.
inline App::SessionConfig FreshGame(const ScratchFolder& dataDir, std::uint64_t seed = 1)
{
    App::SessionConfig config;
    config.dataDir = dataDir.path();
    config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
    config.seed = seed;
    return config;
}

// Through the boot scene, up to the first frame of the scene that plays (on a fresh start,
// the tutorial), with the first launch's popups (the tip) closed, so the screen shows bare.
inline void IntoTheGame(App::GameSession& session)
{
    for (int frame = 0; frame < 600 && !session.scene().likes; ++frame) session.Tick(1.0f / 60.0f);
    ASSERT_TRUE(session.scene().likes);
    session.Tick(1.0f / 60.0f);
    while (!session.screen().panels->ShownPopupTitle().empty()) session.screen().panels->ClosePopup();
}

// On to the game scene itself, past the tutorial.
inline void IntoTheGameScene(App::GameSession& session)
{
    IntoTheGame(session);
    session.engine().scenes().LoadScene(std::string(Glowpost::kGameScene));
    for (int frame = 0; frame < 600 && !session.flow().ranking.ranking; ++frame) session.Tick(1.0f / 60.0f);
    ASSERT_TRUE(session.flow().ranking.ranking);
}

}  // namespace Zorvikon::Testing
