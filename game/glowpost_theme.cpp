// The theme's objects and its panel of swatches.
#include "game/glowpost_theme.h"

#include <memory>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout.h"
#include "game/panel_host.h"
#include "game/screen_elements.h"
#include "game/theme.h"
#include "visuals/behaviour_select_option.h"
#include "visuals/color_data.h"

namespace Zorvikon::Glowpost {
namespace {

// A null palette and a label the palette lacks both give the otherwise colour, so callers need no
// check of their own.
Color PaletteColor(const Data_ColorData* palette, const char* label, Color otherwise)
{
    const SerializableColorData* entry = palette ? palette->GetColorData(label) : nullptr;
    return entry ? entry->color() : otherwise;
}

// One theme to press: its background, card and accent, its name in its ink, and the mark
// that shows while it is the chosen one.
Object& BuildSwatch(Engine& engine, Object& list, const std::string& name, const Data_ColorData* palette)
{
    Object& swatch = Element(engine, name, list, {{0.5f, 1.0f}, {0.5f, 0.5f}, {820.0f, 150.0f}, {}});
    Image& face = AddRoundedPicture(swatch, PaletteColor(palette, "background", kBackground), 36.0f);
    // The face fills the swatch and is the button's target graphic, so it has to catch the finger.
    face.raycastTarget = true;
    swatch.AddComponent<Button>().SetTargetGraphic(&face);
    Object& card = Element(engine, "Card", swatch, {{0.0f, 0.5f}, {0.0f, 0.5f}, {180.0f, 100.0f}, {30.0f, 0.0f}});
    AddRoundedPicture(card, PaletteColor(palette, "card", kCard), 24.0f);
    Object& accent = Element(engine, "Accent", card, {{0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 60.0f}, {}});
    AddPicture(accent, kDiscSprite, PaletteColor(palette, "accent", kAccent));
    Object& label = Element(engine, "Name", swatch, {{0.0f, 0.5f}, {0.0f, 0.5f}, {400.0f, 90.0f}, {250.0f, 0.0f}});
    AddText(label, 52, PaletteColor(palette, "ink", kInk), TextAlignment::MiddleLeft, name);
    Object& mark = Element(engine, "Chosen", swatch, {{1.0f, 0.5f}, {1.0f, 0.5f}, {90.0f, 90.0f}, {-30.0f, 0.0f}});
    AddPicture(mark, kDiscSprite, PaletteColor(palette, "accent", kAccent));
    Object& tick = Stretched(engine, "Tick", mark);
    AddText(tick, 54, kOnAccent, TextAlignment::MiddleCenter, "\u2713");
    // Hidden until AddThemePanel compares the option's id with the current one.
    mark.SetActive(false);
    return swatch;
}

}  // namespace

// Options, palettes and names are parallel lists joined by position, in the order of setup.themes.
// The returned handles and names are what AddThemePanel needs later.
GlowpostTheme BuildGlowpostTheme(Engine& engine, std::vector<Handle<ColorChanger::View_ColorChanger>> themedViews,
                                 const GlowpostThemeSetup& setup)
{
    GlowpostTheme built;
    Engine::BuildScope build(engine);
    Object& root = engine.CreateObject("Theme");
    auto& choice = root.AddComponent<Behaviour_SelectOption>();
    choice._saveKey = Behaviour_GLP_Theme::SAVE_KEY;
    auto& theme = root.AddComponent<Behaviour_GLP_Theme>();
    theme._choice = choice;
    theme._themedViews = std::move(themedViews);
    for (const GlowpostThemeSetup::Choice& option : setup.themes) {
        std::shared_ptr<Data_ColorData> palette = engine.resources().Load<Data_ColorData>(option.palette);
        // Skipping before any of the three lists grows keeps them aligned: if the second of four
        // palettes fails to load, the third theme takes index 1 in all of them.
        if (!palette) continue;  // said by the load
        // No mark object exists yet; AddThemePanel sets it when the panel's body is filled.
        choice._options.emplace_back(option.id, nullptr);
        theme._palettes.push_back(std::move(palette));
        built.names.push_back(option.name);
    }
    built.choice = choice;
    built.theme = theme;
    return built;
}

void AddThemePanel(Behaviour_GLP_PanelHost& host, const GlowpostTheme& theme)
{
    // The lambda holds its own copy of the handles and names, so the caller's GlowpostTheme need
    // not outlive this call.
    host.AddPanel({"Theme", "icon_theme", [theme](PanelContext& panel) {
        Behaviour_SelectOption* choice = theme.choice.Get();
        const Behaviour_GLP_Theme* applier = theme.theme.Get();
        // With either component gone the panel's body stays empty.
        if (!choice || !applier) return;
        Object& list = Stretched(panel.engine, "Themes", panel.body);
        auto& layout = list.AddComponent<VerticalLayout>();
        layout.spacing = 24.0f;
        layout.padding.top = 20.0f;
        // The bounds cover options and names only; the index into _palettes relies on
        // BuildGlowpostTheme having filled all three together.
        for (std::size_t i = 0; i < choice->_options.size() && i < theme.names.size(); ++i) {
            Object& swatch = BuildSwatch(panel.engine, list, theme.names[i], applier->_palettes[i].get());
            Option& option = choice->_options[i];
            Object& mark = *swatch.FindChild("Chosen");
            option.SetOptionObject(&mark);
            // Sets the first state directly, since the listener below runs only on a later
            // selection.
            mark.SetActive(option.id() == choice->currentOptionID());
            const int index = static_cast<int>(i);
            swatch.GetComponent<Button>()->onClick.AddListener(Delegate<void()>::Owned(swatch, [theme, index] {
                // Selects by position, while marks are compared by id. The handle is resolved at
                // the press, so a component that is gone makes the press do nothing.
                if (Behaviour_SelectOption* chosen = theme.choice.Get()) chosen->Select(index);
            }));
        }
        // Selecting shows the chosen mark; the others go.
        choice->OnNewOptionSelected.AddListener(Delegate<void()>::Owned(list, [theme] {
            const Behaviour_SelectOption* chosen = theme.choice.Get();
            if (!chosen) return;
            // Every option is visited, so the old mark goes off in the same pass that shows the
            // new one. An option without a mark object is passed over.
            for (const Option& option : chosen->_options)
                if (Object* mark = option.optionObject()) mark->SetActive(option.id() == chosen->currentOptionID());
        }));
    }});
}

}  // namespace Zorvikon::Glowpost
