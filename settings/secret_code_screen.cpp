/*
 * Builds the code screen under a root object: a dim layer, then a card with a title, a text field
 * and two buttons. Submitting the field and clicking OK both end in
 * View_SecretCode::TrySecretCode, and Close destroys the root.
 */
#include "settings/secret_code_screen.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "settings/menu_widgets.h"
#include "settings/view_secret_code.h"

namespace Zorvikon {
namespace {

using namespace MenuWidgets;

constexpr int kSortingOrder = 900;  // over the game's screens, below the debug menu
constexpr int kCharacterLimit = 64;

void BuildScreen(Object& root)
{
    Engine& engine = root.engine();
    ColumnCanvas(root, kSortingOrder);
    Object& dim = Fill(engine, "Dim", root);
    dim.AddComponent<Image>().color = kDim;  // catches every finger beside the card

    Object& card = Place(engine, "Card", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {860.0f, 520.0f}, {0.0f, 120.0f}});
    Plate(card, kPanel);
    // Stretched over the card's width: 860 - 80 = 780 wide and 100 high, its top edge 30 below the
    // card's.
    Object& title = Place(engine, "Title", card, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {-80.0f, 100.0f}, {0.0f, -30.0f}});
    Label(title, 52, kLabel, TextAlignment::MiddleCenter, "Code");

    Object& field = Place(engine, "Field", card, {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {-80.0f, 120.0f}, {0.0f, 20.0f}});
    Plate(field, kControl);
    auto& input = field.AddComponent<InputField>();
    input.SetCharacterLimit(kCharacterLimit);
    Object& typed = Fill(engine, "Text", field, 20.0f);
    input.SetTextComponent(&Label(typed, 48, kLabel, TextAlignment::MiddleLeft));
    // Must sit on the same object as the input field, since TrySecretCode looks for the field
    // among its own object's components.
    auto& view = field.AddComponent<View_SecretCode>();
    // The submitted string is ignored: the view reads the field itself, so Enter and OK take the
    // same path.
    input.onSubmit.AddAuthored(
        Delegate<void(std::string)>::Owned(view, [&view](std::string) { view.TrySecretCode(); }));

    // OK and Close each take 40 + 340 = 380 from their side of the 860 wide card, which leaves 100
    // between them.
    Object& ok = Place(engine, "OK", card, {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {340.0f, 110.0f}, {-40.0f, 40.0f}});
    LabelledButton(engine, ok, "OK", 44, kAccent).onClick.AddAuthored({&view, &View_SecretCode::TrySecretCode});
    Object& close = Place(engine, "Close", card, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {340.0f, 110.0f}, {40.0f, 40.0f}});
    LabelledButton(engine, close, "Close", 44, kControl)
        .onClick.AddAuthored(Delegate<void()>::Owned(root, [&root] { root.engine().Destroy(root); }));
}

}  // namespace

ObjectTemplate SecretCodeScreenTemplate() { return ObjectTemplate("ZorvikSecretCode", &BuildScreen); }

}  // namespace Zorvikon
