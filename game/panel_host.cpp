// The row of panel buttons, the one open panel, and the popup queue.
#include "game/panel_host.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/screen_elements.h"

namespace Zorvikon::Glowpost {
namespace {


// Neighbouring buttons stand kRoundButton + kRowGap = 168 units apart, centre to centre.
constexpr float kRoundButton = 132.0f;
constexpr float kRowGap = 36.0f;

// The button's own colours say what it is; pressing darkens it a little.
ColorBlock PlainTint()
{
    ColorBlock colors;
    colors.highlighted = Color::White();
    colors.disabled = Color::White();
    return colors;
}

Button& MakeButton(Object& object, Image& background)
{
    background.raycastTarget = true;
    auto& button = object.AddComponent<Button>();
    button.SetColors(PlainTint());
    button.SetTargetGraphic(&background);
    return button;
}

// A short grow from a little smaller, so what appears is noticed.
void PopIn(Object& card)
{
    // Setting the scale first gives a banner that is shown again the same start, whatever size a
    // cut-off tween left it at.
    card.transform().SetLocalScale({0.85f, 0.85f, 1.0f});
    Tweens::Scale(card.transform(), {1.0f, 1.0f, 1.0f}, 0.2f).SetEase(Ease::OutBack).SetUpdate(true);
}

std::string FirstLetter(const std::string& name) { return name.empty() ? std::string() : name.substr(0, 1); }

}  // namespace

void Behaviour_GLP_PanelHost::OnEnabled()
{
    KeepUntilDisabled(KeyInput::Of(engine()).OnKeyDown().Subscribe({this, &Behaviour_GLP_PanelHost::OnKeyDown}));
}

void Behaviour_GLP_PanelHost::OnFirstFrame()
{
    // Set before the call, since ShowNextPopup refuses to show anything until it is true. Popups
    // queued earlier have been waiting for this.
    started_ = true;
    ShowNextPopup();
}

std::function<void()> Behaviour_GLP_PanelHost::Later(void (Behaviour_GLP_PanelHost::*action)())
{
    // Buttons and builders may keep it longer than the host lives.
    return [host = Handle<Behaviour_GLP_PanelHost>(this), action] {
        if (Behaviour_GLP_PanelHost* alive = host.Get()) (alive->*action)();
    };
}

bool Behaviour_GLP_PanelHost::Blocking() const
{
    // The style counts only together with a popup on screen: an empty PopupSpec is Modal by
    // default, so shown_ alone would report blocking with nothing showing. A banner does not
    // block.
    return !openName_.empty() || (shownPopup_ && shown_.style == PopupStyle::Modal);
}

// ---- panels ------------------------------------------------------------------------------

Handle<Button> Behaviour_GLP_PanelHost::AddPanel(PanelSpec request) { return AddRowButton(std::move(request), {}); }

Handle<Button> Behaviour_GLP_PanelHost::AddAction(std::string name, std::string icon, std::function<void()> action)
{
    // Actions share the row, the name check and the click handling with panels. A non-empty action
    // is what makes Open run it instead of building a card.
    return AddRowButton({std::move(name), std::move(icon), {}}, std::move(action));
}

Handle<Button> Behaviour_GLP_PanelHost::AddRowButton(PanelSpec request, std::function<void()> action)
{
    Object* row = _row.Get();
    // The name is the key by which Open and the click find an entry, so panels and actions
    // together may use it once.
    const bool taken = std::any_of(panels_.begin(), panels_.end(), [&](const Panel& panel) { return panel.request.name == request.name; });
    if (!row || request.name.empty() || taken) {
        Log::Warning("The panel \"" + request.name + "\" is not added: it needs a new name and a row to sit in.");
        return {};
    }
    Engine& world = engine();
    Engine::BuildScope build(world);
    Object& root = Element(world, request.name + " Button", *row, {{0.5f, 0.5f}, {0.5f, 0.5f}, {kRoundButton, kRoundButton}, {}});
    // Created before the face so that it lies beneath it, 8 units lower.
    Object& shadow = Element(world, "Shadow", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {kRoundButton, kRoundButton}, {0.0f, -8.0f}});
    AddPicture(shadow, kDiscSprite, kShadow);
    Object& face = Stretched(world, "Face", root);
    Image& disc = AddPicture(face, kDiscSprite, kCard);
    Button& button = MakeButton(face, disc);
    Object& icon = Stretched(world, "Icon", face, 26.0f);
    if (!request.icon.empty())
        AddPicture(icon, request.icon, kInk);
    else
        AddText(icon, 60, kInk, TextAlignment::MiddleCenter, FirstLetter(request.name));

    // Copied because the request is moved into panels_ below. The click looks its entry up by
    // name, as a pointer into the vector could go stale when another button is added. A second
    // click on an open panel's button closes it; an action's name never becomes openName_, so its
    // button runs the action at each click.
    const std::string name = request.name;
    button.onClick.AddListener(Delegate<void()>::Owned(*this, [this, name] {
        if (openName_ == name)
            Close();
        else
            Open(name);
    }));
    panels_.push_back({std::move(request), button, std::move(action)});
    LayOutRow();
    return button;
}

void Behaviour_GLP_PanelHost::LayOutRow()
{
    // Centres the row on zero: three buttons start at -(3 - 1) * 168 / 2 = -168 and land at -168,
    // 0 and 168, while a single one lands at 0. The whole row is placed again whenever a button is
    // added.
    const float count = static_cast<float>(panels_.size());
    float x = -(count - 1.0f) * (kRoundButton + kRowGap) / 2.0f;
    for (const Panel& panel : panels_) {
        // The button component sits on the face, so it is the face's parent, which also holds the
        // shadow, that has to move.
        if (Button* button = panel.button.Get())
            if (auto* rect = button->object().Parent()->GetComponent<RectTransform>()) rect->anchoredPosition = {x, 0.0f};
        x += kRoundButton + kRowGap;
    }
}

void Behaviour_GLP_PanelHost::MarkOpenButton()
{
    // Reads openName_, so callers change the name first. An empty name matches no button, because
    // AddRowButton refuses empty names.
    for (const Panel& panel : panels_)
        if (Button* button = panel.button.Get())
            if (Image* disc = button->image()) disc->color = panel.request.name == openName_ ? kAccent : kCard;
}

bool Behaviour_GLP_PanelHost::Open(std::string_view name)
{
    auto found = std::find_if(panels_.begin(), panels_.end(), [&](const Panel& panel) { return panel.request.name == name; });
    if (found == panels_.end()) {
        Log::Warning("There is no panel \"" + std::string(name) + "\" to open.");
        return false;
    }
    // Checked before anything is closed, so an action leaves an open panel or popup where it is
    // unless it closes them itself.
    if (found->action) {
        found->action();
        return true;
    }
    DropOpenPanel();
    // The popup is put back, not closed: its onClosed does not run now, and it is first in line
    // again when the panel closes.
    if (shownPopup_) HidePopup(true);
    if (!_layer.Get()) {
        Log::Warning("The panel host has no layer; the panel \"" + found->request.name + "\" cannot show.");
        return false;
    }
    Engine& world = engine();
    Engine::BuildScope build(world);
    Object& body = BuildCard(found->request.name, true, false);
    // Set before the builder runs, so that a popup queued by the builder waits and the context's
    // Close finds a panel to close.
    openName_ = found->request.name;
    // From the body up through the card to the root: destroying the root takes the dim and the
    // card with it.
    openPanel_ = *body.Parent()->Parent();
    MarkOpenButton();
    if (found->request.build) {
        PanelContext context{world, body, Later(&Behaviour_GLP_PanelHost::Close)};
        found->request.build(context);
    }
    return true;
}

void Behaviour_GLP_PanelHost::Close()
{
    if (openName_.empty()) return;
    DropOpenPanel();
    // A popup sent back by Open, or queued while the panel was open, gets its turn here.
    ShowNextPopup();
}

// Shows no waiting popup itself, so Open can swap one panel for another without a popup appearing
// in between; Close adds that step.
void Behaviour_GLP_PanelHost::DropOpenPanel()
{
    if (Object* panel = openPanel_.Get()) engine().Destroy(*panel);
    openPanel_ = nullptr;
    openName_.clear();
    MarkOpenButton();
}

// The root (stretched over the layer), an optional dim, and a card; returns the card's body.
Object& Behaviour_GLP_PanelHost::BuildCard(const std::string& name, bool dimmed, bool modal)
{
    Engine& world = engine();
    Object& root = Stretched(world, name, *_layer.Get());
    if (dimmed) {
        // Built before the card, so it lies behind it. Under a modal popup it takes taps without
        // acting on them; under a panel it is a second close button.
        Object& dim = Stretched(world, "Dim", root);
        Image& shade = AddPicture(dim, "white", kDim);
        shade.raycastTarget = true;  // the game under it takes no taps
        if (!modal) MakeButton(dim, shade).onClick.AddListener(Later(&Behaviour_GLP_PanelHost::Close));
    }
    const glm::vec2 size = modal ? glm::vec2(880.0f, 780.0f) : glm::vec2(960.0f, 1240.0f);
    Object& card = Element(world, "Card", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, size, {0.0f, 60.0f}});
    Image& face = AddRoundedPicture(card, kCard, 48.0f);
    face.raycastTarget = true;  // a tap on the card is not a tap beside it
    Object& title = Element(world, "Title", card, {{0.5f, 1.0f}, {0.5f, 1.0f}, {size.x - 220.0f, 110.0f}, {0.0f, -30.0f}});
    AddText(title, 60, kInk, TextAlignment::MiddleCenter, name);
    if (!modal) {
        Object& close = Element(world, "Close", card, {{1.0f, 1.0f}, {0.5f, 0.5f}, {104.0f, 104.0f}, {-70.0f, -70.0f}});
        Image& disc = AddPicture(close, kDiscSprite, kAccent);
        MakeButton(close, disc).onClick.AddListener(Later(&Behaviour_GLP_PanelHost::Close));
        Object& cross = Stretched(world, "Cross", close);
        AddText(cross, 64, kOnAccent, TextAlignment::MiddleCenter, "\u00d7");
    }
    Object& body = Stretched(world, "Body", card);
    auto& area = *body.GetComponent<RectTransform>();
    // The body is stretched, so these values are taken off the card's size. A modal body is 780 x
    // 420, and the shift of 40 leaves 140 above it for the title and 220 below it, where the
    // button takes 50 to 190. A panel's body is 860 x 1030, with 160 above and 50 below. A change
    // to the title or button has to be matched here.
    area.sizeDelta = {-100.0f, modal ? -360.0f : -210.0f};
    area.anchoredPosition = {0.0f, modal ? 40.0f : -55.0f};
    PopIn(card);
    return body;
}

// ---- popups ------------------------------------------------------------------------------

void Behaviour_GLP_PanelHost::QueuePopup(PopupSpec request)
{
    waiting_.push_back(std::move(request));
    // Does nothing while something stands in the way; the request then stays in the queue.
    ShowNextPopup();
}

void Behaviour_GLP_PanelHost::ShowNextPopup()
{
    // One popup at a time, and none over a panel or before the first frame. OnFirstFrame,
    // ClosePopup and Close call this again after the state they deal with has changed.
    if (!started_ || shownPopup_ || !openName_.empty() || waiting_.empty() || !IsActiveAndEnabled()) return;
    Object* layer = _layer.Get();
    if (!layer) {
        Log::Warning("The panel host has no layer; its popups wait.");
        return;
    }
    // Taken from the queue only after the layer is found, so a missing layer loses no popup.
    shown_ = std::move(waiting_.front());
    waiting_.pop_front();
    shownTitle_ = shown_.title;

    Engine& world = engine();
    Engine::BuildScope build(world);
    Object* body = nullptr;
    if (shown_.style == PopupStyle::Modal) {
        body = &BuildCard(shown_.title, true, true);
        // The button goes on the card rather than in the body, which belongs to the popup's
        // builder.
        Object& card = *body->Parent();
        Object& ok = Element(world, "Button", card, {{0.5f, 0.0f}, {0.5f, 0.0f}, {440.0f, 140.0f}, {0.0f, 50.0f}});
        Image& chip = AddRoundedPicture(ok, kAccent, 60.0f);
        MakeButton(ok, chip).onClick.AddListener(Later(&Behaviour_GLP_PanelHost::ClosePopup));
        Object& label = Stretched(world, "Label", ok);
        AddText(label, 56, kOnAccent, TextAlignment::MiddleCenter, shown_.buttonLabel);
    } else {
        Object* root = banner_.root.Get();
        Object* card = banner_.card.Get();
        Text* title = banner_.title.Get();
        body = banner_.body.Get();
        // The kept banner is used again only if its parts are alive, it is hidden and it still
        // sits under the current layer. Otherwise a new one is built and kept in its place.
        if (root && card && title && body && !root->ActiveSelf() && root->Parent() == layer) {
            root->SetName(shown_.title);
            title->text = shown_.title;
            // Later siblings draw on top, so the reused banner comes out above whatever was added
            // to the layer since.
            root->SetAsLastSibling();
            root->SetActive(true);
            Tweens::Kill(*card);  // a pop-in cut short by an early close
        } else {
            root = &Stretched(world, shown_.title, *layer);
            card = &Element(world, "Card", *root, {{0.5f, 1.0f}, {0.5f, 1.0f}, {860.0f, 230.0f}, {0.0f, -430.0f}});
            AddRoundedPicture(*card, kAccent, 60.0f);
            Object& titleObject = Element(world, "Title", *card, {{0.5f, 1.0f}, {0.5f, 1.0f}, {800.0f, 110.0f}, {0.0f, -20.0f}});
            title = &AddText(titleObject, 68, kOnAccent, TextAlignment::MiddleCenter, shown_.title);
            body = &Element(world, "Body", *card, {{0.5f, 0.0f}, {0.5f, 0.0f}, {800.0f, 90.0f}, {0.0f, 15.0f}});
            banner_ = {*root, *card, *title, *body};
        }
        PopIn(*card);
        // HidePopup kills this timer, so a banner sent back by a panel gets its full time again
        // when it returns.
        popupTimer_ = Tweens::DelayedCall(*this, shown_.seconds, [this] { ClosePopup(); });
    }
    // Modal popups and banners share the nesting of root, card and body, so two steps up reach the
    // root in both cases. Once this is set, a popup queued by the builder waits its turn.
    shownPopup_ = *body->Parent()->Parent();
    if (shown_.build) {
        PanelContext context{world, *body, Later(&Behaviour_GLP_PanelHost::ClosePopup)};
        shown_.build(context);
    }
}

void Behaviour_GLP_PanelHost::HidePopup(bool putBack)
{
    // Has to go with its popup, or a banner closed early would later close whichever popup
    // followed it.
    popupTimer_.Kill();
    if (Object* popup = shownPopup_.Get(); popup && popup == banner_.root.Get()) {
        // Kept for the next banner; what its builder put in goes, hidden at once.
        popup->SetActive(false);
        if (Object* body = banner_.body.Get()) {
            // Loops over a copy, since destroying children may change the list being walked.
            for (Object* content : std::vector<Object*>(body->Children())) {
                content->SetActive(false);
                engine().Destroy(*content);
            }
        }
    } else if (popup) {
        engine().Destroy(*popup);
    }
    shownPopup_ = nullptr;
    shownTitle_.clear();
    // onClosed is still inside when a popup is put back, because ClosePopup is what takes it out.
    // The popup can therefore be shown again complete.
    if (putBack) waiting_.push_front(std::move(shown_));
    shown_ = {};
}

void Behaviour_GLP_PanelHost::ClosePopup()
{
    if (!shownPopup_) return;
    // Taken out first, because HidePopup resets shown_. It runs once the popup is gone, so it may
    // open a panel or queue another popup; the checks in ShowNextPopup then decide whether the
    // last call shows anything.
    std::function<void()> onClosed = std::move(shown_.onClosed);
    HidePopup(false);
    if (onClosed) onClosed();
    ShowNextPopup();
}

void Behaviour_GLP_PanelHost::OnKeyDown(const KeyPress& press)
{
    // Repeats are ignored, so holding Esc does not close a panel and then run on into
    // _onFreeEscape. One press does one thing: a modal popup goes first, then an open panel, then
    // the free action. A banner does not take the key.
    if (press.key != Key::Escape || press.repeat) return;
    if (shownPopup_ && shown_.style == PopupStyle::Modal)
        ClosePopup();
    else if (!openName_.empty())
        Close();
    else if (_onFreeEscape)
        _onFreeEscape();
}

}  // namespace Zorvikon::Glowpost
