// The panel host: round buttons that open one panel at a time, closed by its button, a tap
// beside it or Esc; popups one at a time, in order, never over a panel.
#include "game/panel_host.h"

#include <string>
#include <vector>

#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/screen_elements.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

// Drives a panel host through a whole engine: taps and keys are injected into the input services,
// a frame is run so they are read, and then the host's own answers are compared with the objects
// under its layer. The fixture builds the canvas, the button row and the layer, and hands out
// panel and popup specs whose callbacks write to shared lists, so a test can check order as well
// as number. The host's answers change at once, while closed objects may linger until the next
// frame, so tests run one more frame before counting what is shown.
class PanelHostTest : public Testing::EngineTest {
protected:
    PanelHostTest()
    {
        // Holds back enabling until the constructor ends, so the host already has its row, layer
        // and escape callback when it comes alive.
        Engine::BuildScope build(engine());
        Object& root = engine().CreateObject("Screen");
        root.AddComponent<Canvas>().matchWidthOrHeight = 0.0f;
        Object& row = Element(engine(), "Row", root, {{0.5f, 0.0f}, {0.5f, 0.0f}, {1000.0f, 132.0f}, {0.0f, 346.0f}});
        Object& layer = Stretched(engine(), "Layer", root);
        host = &root.AddComponent<Behaviour_GLP_PanelHost>();
        host->_row = row;
        host->_layer = layer;
        host->_onFreeEscape = [this] { ++freeEscapes; };
    }

    // The builder notes the name on each run, so built tells which panels were really constructed
    // and in what order. It captures the name by value because the host runs it long after this
    // call has returned.
    PanelSpec Panel(const std::string& name)
    {
        return {name, "", [this, name](PanelContext& panel) {
                    built.push_back(name);
                    Object& line = Stretched(panel.engine, "Line", panel.body);
                    AddText(line, 40, Color::Black(), TextAlignment::MiddleCenter, name + " body");
                }};
    }

    // One second on screen matters for banners only: the tests wait 62 frames, just over a second
    // at sixty a frame rate, to see one leave. The closing callback notes the title, which tells a
    // popup that was closed from one merely sent back to the queue.
    PopupSpec Popup(const std::string& title, PopupStyle style = PopupStyle::Modal)
    {
        PopupSpec popup;
        popup.title = title;
        popup.style = style;
        popup.seconds = 1.0f;
        popup.onClosed = [this, title] { closed.push_back(title); };
        return popup;
    }

    // Press and lift are both queued before the frame, so a single frame reads a whole tap.
    void Tap(glm::vec2 position)
    {
        TouchInput::Of(engine()).InjectDown(0, position);
        TouchInput::Of(engine()).InjectUp(0, position);
        Frames(1);
    }
    void TapOn(const Object& object) { Tap(object.GetComponent<RectTransform>()->ScreenRect().Center()); }
    void TapOn(const Button& button) { TapOn(button.object()); }
    void Press(Key key)
    {
        KeyInput::Of(engine()).InjectDown(key);
        KeyInput::Of(engine()).InjectUp(key);
        Frames(1);
    }

    // The named object under the layer that shows: not on its way out, nor kept hidden.
    static bool Showing(const Object& object) { return !object.IsPendingDestroy() && object.ActiveSelf(); }
    // Looks at the layer's direct children only and gives null when none qualifies. An old object
    // of the same name that awaits destruction is passed over, so a reopened panel is the one
    // found.
    Object* Shown(const std::string& name) const
    {
        for (Object* child : host->_layer->Children())
            if (child->Name() == name && Showing(*child)) return child;
        return nullptr;
    }
    // Counts with the same test as Shown, so a card kept hidden for reuse does not count.
    std::size_t ShownCount() const
    {
        std::size_t count = 0;
        for (Object* child : host->_layer->Children()) count += Showing(*child) ? 1 : 0;
        return count;
    }
    // Depth first: a child and its whole subtree are searched before the next sibling, and the
    // first match wins. The root itself is not compared, and null means no descendant has the
    // name.
    Object* Find(Object& root, const std::string& name) const
    {
        for (Object* child : root.Children()) {
            if (child->Name() == name) return child;
            if (Object* deeper = Find(*child, name)) return deeper;
        }
        return nullptr;
    }

    // Belongs to its engine object, so it must not be used once that object is destroyed, as the
    // last test does.
    Behaviour_GLP_PanelHost* host = nullptr;
    std::vector<std::string> built;
    std::vector<std::string> closed;
    // Counts the Esc presses that neither a panel nor a popup took.
    int freeEscapes = 0;
};

TEST_F(PanelHostTest, EachButtonOpensItsPanelAndOnlyOnePanelIsOpen)
{
    Handle<Button> settings = host->AddPanel(Panel("Settings"));
    Handle<Button> ranking = host->AddPanel(Panel("Ranking"));
    Frames(1);
    ASSERT_TRUE(settings && ranking);
    // Side by side in the row, centred.
    const Rect left = settings->GetComponent<RectTransform>()->ScreenRect();
    const Rect right = ranking->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LT(left.Max().x, right.x);
    // The first button's left edge and the second one's right edge average to the middle of the
    // pair, which must lie within a pixel of the screen's middle.
    EXPECT_NEAR((left.x + right.Max().x) / 2.0f, Screen::Of(engine()).Width() / 2.0f, 1.0f);

    TapOn(*settings.Get());
    EXPECT_EQ(host->OpenPanelName(), "Settings");
    EXPECT_EQ(built, std::vector<std::string>{"Settings"});
    ASSERT_TRUE(Shown("Settings"));
    EXPECT_TRUE(host->Blocking());

    // Opened with Settings still up and no Close in between, so the host itself has to replace the
    // panel.
    ASSERT_TRUE(host->Open("Ranking"));
    Frames(1);
    EXPECT_EQ(host->OpenPanelName(), "Ranking");
    EXPECT_EQ(ShownCount(), 1u);  // the first panel went with its objects
    EXPECT_EQ(engine().FindObject("Settings"), nullptr);

    // An unknown name is refused without disturbing the panel that is open.
    EXPECT_FALSE(host->Open("Shop"));
    EXPECT_EQ(host->OpenPanelName(), "Ranking");
}

TEST_F(PanelHostTest, APanelClosesByItsButtonByItsCrossByATapBesideItAndByEsc)
{
    Handle<Button> settings = host->AddPanel(Panel("Settings"));
    Frames(1);
    // Every way of closing starts from a freshly opened panel. A failed ASSERT returns from this
    // lambda only, so the remaining ways are still tried, and the trace names the one that failed.
    const auto closes = [&](const char* how, auto close) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(host->Open("Settings"));
        Frames(1);
        close();
        EXPECT_EQ(host->OpenPanelName(), "");
        EXPECT_FALSE(host->Blocking());
        Frames(1);
        EXPECT_EQ(ShownCount(), 0u);
    };
    closes("its round button again", [&] { TapOn(*settings.Get()); });
    // Looked up when the lambda runs, since the cross exists only once the panel has been opened.
    closes("the cross", [&] { TapOn(*Find(*Shown("Settings"), "Close")); });
    // Twenty pixels in from two screen edges, a corner the card does not cover.
    closes("a tap beside the card", [&] { Tap({20.0f, Screen::Of(engine()).Height() - 20.0f}); });
    closes("Esc", [&] { Press(Key::Escape); });

    // A tap on the card itself is not a tap beside it.
    ASSERT_TRUE(host->Open("Settings"));
    Frames(1);
    TapOn(*Find(*Shown("Settings"), "Card"));
    EXPECT_EQ(host->OpenPanelName(), "Settings");
    // The Esc that closed the panel was used up by it and not passed on as a free one.
    EXPECT_EQ(freeEscapes, 0);
}

TEST_F(PanelHostTest, PanelsNeedANameOfTheirOwn)
{
    EXPECT_TRUE(host->AddPanel(Panel("Settings")));
    EXPECT_FALSE(host->AddPanel(Panel("Settings")));
    EXPECT_FALSE(host->AddPanel(Panel("")));
    // The refused duplicate and the refused empty name must leave no button behind in the row.
    EXPECT_EQ(host->_row->Children().size(), 1u);
}

TEST_F(PanelHostTest, AnActionButtonOfTheRowRunsItsActionAndOpensNoPanel)
{
    host->AddPanel(Panel("Settings"));
    int runs = 0;
    Handle<Button> menu = host->AddAction("Menu", "", [&runs] { ++runs; });
    Frames(1);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(host->Open("Settings"));
    Frames(1);
    TapOn(*menu.Get());  // over the dim of the open panel: the tap closes it instead
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(host->OpenPanelName(), "");
    // With the panel gone nothing covers the row, so the same tap now reaches the button.
    TapOn(*menu.Get());
    EXPECT_EQ(runs, 1);
    // Opening by an action's name runs the action and reports success, yet no panel becomes the
    // open one.
    EXPECT_TRUE(host->Open("Menu"));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(host->OpenPanelName(), "");
    EXPECT_EQ(ShownCount(), 0u);
    EXPECT_FALSE(host->AddAction("Menu", "", [] {})) << "names are the row's, panels and actions alike";
}

TEST_F(PanelHostTest, PopupsShowOneAtATimeInTheOrderQueued)
{
    host->QueuePopup(Popup("Welcome back"));
    host->QueuePopup(Popup("Daily reward"));
    EXPECT_EQ(host->ShownPopupTitle(), "") << "popups wait for the first frame";
    Frames(1);
    EXPECT_EQ(host->ShownPopupTitle(), "Welcome back");
    // The popup on screen is not counted among the waiting ones: two queued, one shown, one left.
    EXPECT_EQ(host->WaitingPopups(), 1u);
    EXPECT_TRUE(host->Blocking());

    TapOn(*Find(*Shown("Welcome back"), "Button"));
    EXPECT_EQ(closed, std::vector<std::string>{"Welcome back"});
    // The next popup takes over in the same frame that closed the first.
    EXPECT_EQ(host->ShownPopupTitle(), "Daily reward");
    Press(Key::Escape);
    EXPECT_EQ(closed, (std::vector<std::string>{"Welcome back", "Daily reward"}));
    EXPECT_EQ(host->ShownPopupTitle(), "");
    EXPECT_FALSE(host->Blocking());
    Frames(1);
    EXPECT_EQ(ShownCount(), 0u);
    EXPECT_EQ(freeEscapes, 0);
    // With no popup or panel left to take it, this second Esc is the free one.
    Press(Key::Escape);
    EXPECT_EQ(freeEscapes, 1);
}

TEST_F(PanelHostTest, ABannerLetsTapsThroughAndGoesByItself)
{
    // Gets the host past its first frame, so the banner below shows as soon as it is queued.
    Frames(1);
    host->QueuePopup(Popup("Level 2!", PopupStyle::Banner));
    host->QueuePopup(Popup("Level 3!", PopupStyle::Banner));
    EXPECT_EQ(host->ShownPopupTitle(), "Level 2!");
    EXPECT_FALSE(host->Blocking());
    const Rect where = Find(*Shown("Level 2!"), "Card")->GetComponent<RectTransform>()->ScreenRect();
    // Nothing is hit even at the middle of the card, so a tap there goes to whatever lies beneath.
    EXPECT_EQ(Ui::HitTest(engine(), where.Center()), nullptr);

    Frames(30);  // half a second
    EXPECT_EQ(host->ShownPopupTitle(), "Level 2!");
    // 30 + 32 = 62 frames, just past the banner's one second, and the next banner is already up.
    Frames(32);
    EXPECT_EQ(closed, std::vector<std::string>{"Level 2!"});
    EXPECT_EQ(host->ShownPopupTitle(), "Level 3!");
}

TEST_F(PanelHostTest, TheNextBannerShowsTheLastOnesCardAgainWithItsOwnWordsOverEverythingElse)
{
    Frames(1);
    const auto banner = [this](const std::string& title) {
        PopupSpec popup = Popup(title, PopupStyle::Banner);
        popup.build = [title](PanelContext& context) {
            Object& line = Stretched(context.engine, "Line", context.body);
            AddText(line, 40, Color::Black(), TextAlignment::MiddleCenter, title + " gains");
        };
        return popup;
    };
    // A reused card may still hold the previous banner's lines, hidden or awaiting destruction, so
    // only the live ones are gathered.
    const auto lines = [this](Object& shown) {
        std::vector<std::string> texts;
        for (Object* line : Find(shown, "Body")->Children())
            if (!line->IsPendingDestroy() && line->ActiveSelf()) texts.push_back(line->GetComponent<Text>()->text);
        return texts;
    };
    host->QueuePopup(banner("Level 2!"));
    Object* first = Shown("Level 2!");
    ASSERT_TRUE(first);
    Frames(62);  // gone by
    EXPECT_EQ(Shown("Level 2!"), nullptr);
    EXPECT_EQ(ShownCount(), 0u);

    host->QueuePopup(Popup("Tip"));  // a modal popup in between, made after the banner
    host->ClosePopup();
    host->QueuePopup(banner("Level 3!"));
    // The same object, not just an equal one: the hidden card was taken again and renamed to the
    // new title.
    ASSERT_EQ(Shown("Level 3!"), first);
    EXPECT_EQ(Find(*first, "Title")->GetComponent<Text>()->text, "Level 3!");
    EXPECT_EQ(lines(*first), std::vector<std::string>{"Level 3! gains"});
    EXPECT_EQ(host->_layer->Children().back(), first) << "drawn over what the layer got meanwhile";
    // A scale below one right after showing means the entry animation began anew instead of
    // staying at its end.
    EXPECT_LT(Find(*first, "Card")->transform().LocalScale().x, 1.0f) << "it pops in again";
    Frames(62);
    EXPECT_EQ(closed, (std::vector<std::string>{"Level 2!", "Tip", "Level 3!"}));
    EXPECT_EQ(ShownCount(), 0u);
}

TEST_F(PanelHostTest, PopupsWaitWhileAPanelIsOpenAndAPanelSendsAShownPopupBack)
{
    host->AddPanel(Panel("Settings"));
    Frames(1);
    host->Open("Settings");
    host->QueuePopup(Popup("Welcome back"));
    Frames(1);
    EXPECT_EQ(host->ShownPopupTitle(), "");
    host->Close();
    EXPECT_EQ(host->ShownPopupTitle(), "Welcome back");

    host->QueuePopup(Popup("Daily reward"));
    host->Open("Settings");
    EXPECT_EQ(host->ShownPopupTitle(), "");
    // The popup sent back plus the one queued behind it make two.
    EXPECT_EQ(host->WaitingPopups(), 2u);
    Frames(1);
    EXPECT_EQ(ShownCount(), 1u);  // the panel alone
    // Being sent back is not being closed, so no closing callback has run.
    EXPECT_TRUE(closed.empty());
    host->Close();
    EXPECT_EQ(host->ShownPopupTitle(), "Welcome back");  // back at the head of the queue
}

TEST_F(PanelHostTest, TheBuilderCanCloseWhatItBuilt)
{
    Frames(1);
    std::function<void()> close;
    PopupSpec popup = Popup("Tip");
    popup.build = [&close](PanelContext& context) { close = context.Close; };
    host->QueuePopup(std::move(popup));
    // The first frame has passed, so queueing built the popup at once and the builder has already
    // handed over its close function.
    ASSERT_TRUE(close);
    close();
    EXPECT_EQ(closed, std::vector<std::string>{"Tip"});

    // Kept past the host's life, it does nothing.
    engine().Destroy(host->object());
    Frames(1);
    close();
    EXPECT_EQ(closed.size(), 1u);
}

}  // namespace
}  // namespace Zorvikon::Glowpost
