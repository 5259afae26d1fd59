// The ranking's objects and the rows of its screen.
#include "game/glowpost_ranking.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout.h"
#include "game/glowpost_scene.h"
#include "game/panel_host.h"
#include "game/rivals.h"
#include "game/screen_elements.h"
#include "progression/manager_ranking.h"
#include "progression/view_ranking.h"
#include "progression/view_ranking_entry.h"
#include "visuals/color_data.h"
#include "visuals/manager_color_changer.h"
#include "visuals/view_color_changer.h"

namespace Zorvikon::Glowpost {
namespace {

constexpr glm::vec2 kRowSize{720.0f, 88.0f};  // the best row, widened, fills a panel

// The template keeps a builder that fills in whichever row object it is handed. It captures
// nothing and takes the engine from the row, so it can run long after this function has returned.
ObjectTemplate RowTemplate()
{
    return ObjectTemplate("Ranking Row", [](Object& row) {
        Engine& engine = row.engine();
        row.AddComponent<RectTransform>().sizeDelta = kRowSize;
        AddRoundedPicture(row, Color::White(), 28.0f).raycastTarget = false;
        auto& view = row.AddComponent<View_RankingEntry>();
        view._usePercentage = false;  // followers, as they are
        view._backgroundTransparencyValue = 0.9f;
        // The position text starts 24 units in and is 100 wide, so the name begins at 24 + 100 =
        // 124.
        Object& position = Element(engine, "Position", row, {{0.0f, 0.5f}, {0.0f, 0.5f}, {100.0f, 76.0f}, {24.0f, 0.0f}});
        view._positionText = AddText(position, 36, kInk, TextAlignment::MiddleLeft);
        Object& name = Element(engine, "Name", row, {{0.0f, 0.5f}, {0.0f, 0.5f}, {400.0f, 76.0f}, {124.0f, 0.0f}});
        view._nameText = AddText(name, 36, kInk, TextAlignment::MiddleLeft);
        // Anchored to the right edge, so the count follows that edge when a row is widened, while
        // position and name stay at the left.
        Object& score = Element(engine, "Followers", row, {{1.0f, 0.5f}, {1.0f, 0.5f}, {180.0f, 76.0f}, {-24.0f, 0.0f}});
        view._scoreText = AddText(score, 36, kInk, TextAlignment::MiddleRight);
    });
}

}  // namespace

// Needs a scene that is already built, because the rivals are given the scene's own followers
// asset.
GlowpostRanking BuildGlowpostRanking(Engine& engine, const GlowpostScene& scene, const GlowpostRankingSetup& setup)
{
    GlowpostRanking built;
    Engine::BuildScope build(engine);
    Object& root = engine.CreateObject("Ranking");
    auto& ranking = root.AddComponent<Manager_Ranking>();
    ranking._numberOfEntriesHighlighted = setup.highlightedRows;
    ranking._widthSizeModifier = setup.widthStep;
    built.ranking = ranking;

    auto& palettes = root.AddComponent<ColorChanger::Manager_ColorChanger>();
    // A palette that does not load is skipped and leaves no gap, so later ones move down: without
    // Rival3, Rival4's palette sits at index 3.
    for (const std::string& path : setup.rivalPalettes)
        if (auto palette = engine.resources().Load<Data_ColorData>(path)) palettes._colorsData.push_back(palette);
    built.palettes = palettes;

    // A root object of its own: the ranking knows the player by the tag of its root.
    Object& player = engine.CreateObject("You");
    player.SetTag("Player");
    built.player = player;
    built.playerColors = player.AddComponent<ColorChanger::View_ColorChanger>();

    Object& rivalsObject = engine.CreateObject("Rivals", &root);
    auto& rivals = rivalsObject.AddComponent<Behaviour_GLP_Rivals>();
    rivals._player = player;
    rivals._playerFollowers = scene.assets.followers;
    rivals._rivalsParent = rivalsObject;
    built.rivals = rivals;
    return built;
}

// The list and the holder are siblings under the body. The vertical layout sits on the list alone,
// so rows parked in the holder take no place in the column.
View_Ranking& BuildRankingView(Engine& engine, Object& body)
{
    Object& list = Stretched(engine, "Ranking List", body);
    auto& layout = list.AddComponent<VerticalLayout>();
    layout.spacing = 12.0f;
    layout.padding.top = 10.0f;
    // Rows pass through here while they are re-ordered; it stays active, so they stay enabled.
    Object& holder = engine.CreateObject("Ranking Rows Holder", &body);
    auto& view = list.AddComponent<View_Ranking>();
    view._entryParent = list;
    view._dummyParent = holder;
    view._entryTemplate = RowTemplate();
    return view;
}

void AddRankingPanel(Behaviour_GLP_PanelHost& host)
{
    // The builder captures nothing and gets its engine and body from the panel's context, so it
    // does not depend on this call's locals.
    host.AddPanel({"Ranking", "icon_ranking", [](PanelContext& panel) { BuildRankingView(panel.engine, panel.body); }});
}

}  // namespace Zorvikon::Glowpost
