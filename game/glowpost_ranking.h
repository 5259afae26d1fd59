// The game's ranking: the player among fake influencers by followers, and the screen that
// shows it (a panel's content).
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"

class Manager_Ranking;
class View_Ranking;

namespace Zorvikon {
class Engine;
class Object;
namespace ColorChanger {
class Manager_ColorChanger;
class View_ColorChanger;
}  // namespace ColorChanger
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

struct GlowpostScene;
class Behaviour_GLP_PanelHost;
class Behaviour_GLP_Rivals;

struct GlowpostRankingSetup {
    // One palette per rival; each row takes its rival's "ui" colour.
    std::vector<std::string> rivalPalettes = {
        "Glowpost/Palettes/Rival0", "Glowpost/Palettes/Rival1", "Glowpost/Palettes/Rival2", "Glowpost/Palettes/Rival3",
        "Glowpost/Palettes/Rival4", "Glowpost/Palettes/Rival5", "Glowpost/Palettes/Rival6", "Glowpost/Palettes/Rival7",
        "Glowpost/Palettes/Rival8", "Glowpost/Palettes/Rival9"};
    int highlightedRows = 3;   // the top rows, widened
    float widthStep = 40.0f;   // canvas units per step of widening
};

struct GlowpostRanking {
    Handle<Manager_Ranking> ranking;
    Handle<ColorChanger::Manager_ColorChanger> palettes;
    Handle<Behaviour_GLP_Rivals> rivals;
    Handle<Object> player;  // tagged "Player"
    // The player's row colour, which follows the theme.
    Handle<ColorChanger::View_ColorChanger> playerColors;
};

// Builds the ranking into the engine's current scene, on the scene's followers.
GlowpostRanking BuildGlowpostRanking(Engine& engine, const GlowpostScene& scene, const GlowpostRankingSetup& setup = {});

// The ranking screen inside `body` (a stretched area): one row per competitor, best first,
// position, name and followers, the top rows wider and in their competitor's colour.
View_Ranking& BuildRankingView(Engine& engine, Object& body);
// A "Ranking" button in the panel row, opening the ranking screen.
void AddRankingPanel(Behaviour_GLP_PanelHost& host);

}  // namespace Zorvikon::Glowpost
