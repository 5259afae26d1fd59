// The game screen's host for panels and popups: one row of round buttons above the upgrade
// card, each opening its panel over the screen, one panel at a time; and a queue of popups
// shown one at a time, never over a panel.
//
// Adding a panel (a button appears in the row; pressing it, or Open, builds the panel fresh
// under a card with its title and a close button; the close button, a tap beside the card
// and Esc close it, and the panel's objects go with it):
//
//   screen.panels->AddPanel({"Settings", "icon_settings", [](PanelContext& panel) {
//       Object& row = Element(panel.engine, "Sound", panel.body, {...});
//       ...                                  // panel.Close() closes it from inside
//   }});
//
// Adding a popup (queued; shown when no panel is open and the popups before it are gone):
//
//   screen.panels->QueuePopup({"Daily reward", [](PanelContext& popup) { ... }});
//   // a banner that lets taps through and goes by itself after two seconds:
//   screen.panels->QueuePopup({"Level 3!", {}, PopupStyle::Banner});
//
// A modal popup dims the screen and waits for its button (or Esc); a banner dims nothing.
// A panel opened while a popup shows sends that popup back to the head of the queue.
// While a panel or a modal popup shows, Blocking() is true (keys that play the game stop).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/input/key_input.h"
#include "engine/tween/tween.h"

namespace Zorvikon {
class Button;
class Engine;
class Object;
class Text;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

// What a panel's or popup's builder gets: where to build, and how to close.
struct PanelContext {
    Engine& engine;
    Object& body;  // the card's area below its title, stretched
    std::function<void()> Close;
};

using PanelBuilder = std::function<void(PanelContext&)>;

struct PanelSpec {
    std::string name;  // the panel's title and its button's label
    std::string icon;  // the button's sprite; empty: the name's first letter
    PanelBuilder build;
};

enum class PopupStyle {
    Modal,   // dims the screen and waits for its button
    Banner,  // a strip near the top that lets taps through and goes by itself
};

struct PopupSpec {
    std::string title;
    PanelBuilder build;                  // may be empty: the title says it all
    PopupStyle style = PopupStyle::Modal;
    std::string buttonLabel = "OK";      // modal popups
    float seconds = 2.0f;                // banners: how long they show (game seconds)
    std::function<void()> onClosed;      // once it is gone, however it went
};

class Behaviour_GLP_PanelHost : public Component {
public:
    // Authored by the screen builder.
    Handle<Object> _row;    // the round buttons go here, centred in a line
    Handle<Object> _layer;  // a stretched layer over the screen: panels and popups are built here
    // What Esc does when no panel or popup takes it (the menu, once the game has one).
    std::function<void()> _onFreeEscape;

    // A button for the panel in the row; an empty handle when the name is taken or empty.
    Handle<Button> AddPanel(PanelSpec request);
    // A button in the row that does something else than open a panel (go to the menu).
    Handle<Button> AddAction(std::string name, std::string icon, std::function<void()> action);
    // False when no panel has that name. Closes the panel open before; the button of an
    // action runs it instead.
    bool Open(std::string_view name);
    void Close();
    // The open panel's name; empty when none is.
    const std::string& OpenPanelName() const { return openName_; }

    void QueuePopup(PopupSpec request);
    // The title of the popup on screen; empty when none is.
    const std::string& ShownPopupTitle() const { return shownTitle_; }
    std::size_t WaitingPopups() const { return waiting_.size(); }
    // Closes the popup on screen (as its button would) and shows the next one.
    void ClosePopup();

    bool Blocking() const;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    struct Panel {
        PanelSpec request;
        Handle<Button> button;
        std::function<void()> action;  // set for a button that opens no panel
    };

    Handle<Button> AddRowButton(PanelSpec request, std::function<void()> action);

    // The action as a call that does nothing once this host is gone.
    std::function<void()> Later(void (Behaviour_GLP_PanelHost::*action)());
    void OnKeyDown(const KeyPress& press);
    void LayOutRow();
    void DropOpenPanel();
    void MarkOpenButton();
    void ShowNextPopup();
    void HidePopup(bool putBack);
    Object& BuildCard(const std::string& name, bool dimmed, bool modal);

    std::vector<Panel> panels_;
    std::string openName_;
    Handle<Object> openPanel_;

    std::deque<PopupSpec> waiting_;
    std::string shownTitle_;
    PopupSpec shown_;
    Handle<Object> shownPopup_;
    Tween popupTimer_;
    // The last banner's root, card, title and body, hidden once it has gone by: the next
    // banner shows them again with its own words (a level-up comes with each level).
    struct KeptBanner {
        Handle<Object> root;
        Handle<Object> card;
        Handle<Text> title;
        Handle<Object> body;
    };
    KeptBanner banner_;
    bool started_ = false;  // popups wait for the first frame, when the screen shows
};

}  // namespace Zorvikon::Glowpost
