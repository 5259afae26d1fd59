// A ranking row's texts, width and background.
#include "progression/view_ranking_entry.h"

#include <string>

#include "core/extension_component.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/manager_ranking.h"
#include "progression/ranking_entry.h"
#include "visuals/color_data.h"
#include "visuals/view_color_changer.h"

using Zorvikon::Color;

void View_RankingEntry::InitializeEntry(std::shared_ptr<RankingEntry> entry)
{
    // Refused before anything is touched, so a row that already has a competitor keeps it along
    // with its subscriptions.
    if (!entry) {
        Zorvikon::Log::Warning("The ranking row \"" + Name() + "\" was given no competitor.");
        return;
    }
    // Must come before the entry is replaced: the name listener is removed through the entry still
    // held, and afterwards the old competitor could no longer be reached.
    UnsubscribeToEvents();
    _entryBackgroundImage = GetComponent<Zorvikon::Image>();
    _entryRectTransform = GetComponent<Zorvikon::RectTransform>();
    // Taken before UpdateEntry widens the row, because UpdateSize starts from this size each time.
    if (Zorvikon::RectTransform* rect = _entryRectTransform.Get()) _entryDefaultSize = rect->sizeDelta;
    _myEntry = std::move(entry);
    UpdateName();
    Zorvikon::Extension_Component::DoAfterFrames(*this, [this] { CheckColorGUI(); }, 1);
    // The whole row at once, so a row made between frames is complete before it is drawn.
    UpdateEntry();
    SubscribeToEvents();
}

void View_RankingEntry::OnEnabled()
{
    // A row can be enabled before it is given a competitor; InitializeEntry then does this work
    // itself.
    if (!_myEntry) return;
    SubscribeToEvents();
    UpdateName();
    UpdateEntry();
    CheckColorGUI();
}

void View_RankingEntry::SubscribeToEvents()
{
    // InitializeEntry and OnEnabled both come here, and the flag keeps the listeners from being
    // added twice.
    if (subscribed_ || !_myEntry) return;
    Manager_Ranking* manager = Manager_Ranking::instance.Get(*this);
    if (manager) manager->onRankingUpdated().AddListener({this, &View_RankingEntry::UpdateEntry});
    _myEntry->_OnNameUpdated.Subscribe({this, &View_RankingEntry::UpdateName});
    subscribed_ = true;
}

void View_RankingEntry::UnsubscribeToEvents()
{
    if (!subscribed_) return;
    if (Manager_Ranking* manager = Manager_Ranking::instance.Get(*this))
        manager->onRankingUpdated().RemoveListener({this, &View_RankingEntry::UpdateEntry});
    if (_myEntry) _myEntry->_OnNameUpdated.Unsubscribe({this, &View_RankingEntry::UpdateName});
    subscribed_ = false;
}

// Gives the zero-based place in the ranking, or -1 without a manager or a competitor. Callers
// treat any negative index as having no place.
int View_RankingEntry::Index() const
{
    const Manager_Ranking* manager = Manager_Ranking::instance.Get(*this);
    return manager && _myEntry ? manager->IndexOf(*_myEntry) : -1;
}

void View_RankingEntry::UpdateEntry()
{
    UpdateScore();
    UpdatePositionText();
    UpdateSize();
}

void View_RankingEntry::UpdateScore()
{
    Zorvikon::Text* text = _scoreText.Get();
    if (!text || !_myEntry) return;
    const float score = _myEntry->competitorScore();
    const Manager_Ranking* manager = Manager_Ranking::instance.Get(*this);
    if (!_usePercentage) {
        text->text = Zorvikon::DisplayNumber(score);
        return;
    }
    const float numberToWin = manager ? manager->numberToWin() : 0.0f;
    // Written as a negated comparison so that NaN is caught along with zero and negative numbers.
    if (!(numberToWin > 0.0f)) {
        // No meaningful percentage: the score itself beats "inf%".
        if (!warnedNumberToWin_)
            Zorvikon::Log::Warning("The ranking row \"" + Name() + "\" shows plain scores: the number to win is not above 0.");
        // This runs on every ranking update, so the flag limits the warning to one per row.
        warnedNumberToWin_ = true;
        text->text = Zorvikon::DisplayNumber(score);
        return;
    }
    // A score of 30 with 120 needed to win gives 25 percent. The product is taken in doubles, and
    // nothing caps the result at 100.
    text->text = Zorvikon::DisplayNumber(static_cast<double>(score) * 100.0 / numberToWin) + "%";
}

void View_RankingEntry::UpdatePositionText()
{
    const int index = Index();
    // Without a place the text keeps the last position it showed.
    if (index < 0) return;
    if (Zorvikon::Text* text = _positionText.Get()) text->text = std::to_string(index + 1) + ".";
}

void View_RankingEntry::UpdateSize()
{
    Zorvikon::RectTransform* rect = _entryRectTransform.Get();
    if (!rect) return;
    // Back to the default first, or each ranking update would add its widening to the previous
    // one. A row that has no place or is not highlighted ends at this size.
    rect->sizeDelta = _entryDefaultSize;
    const Manager_Ranking* manager = Manager_Ranking::instance.Get(*this);
    const int index = Index();
    if (!manager || index < 0) return;
    const int highlighted = manager->numberOfEntriesHighlighted();
    // The widening shrinks by one step per place. With 3 highlighted entries and a modifier of 20,
    // the first three rows gain 60, 40 and 20, and the fourth gains nothing.
    if (index < highlighted) rect->sizeDelta.x += manager->widthSizeModifier() * static_cast<float>(highlighted - index);
}

void View_RankingEntry::UpdateName()
{
    if (Zorvikon::Text* text = _nameText.Get(); text && _myEntry) text->text = _myEntry->competitorName();
}

// Finds the competitor's colour changer, follows it and shows its present colour. Run on each
// enabling as well as after initialization, since the competitor or its changer may be absent at
// one call and present at another.
void View_RankingEntry::CheckColorGUI()
{
    const Zorvikon::Transform* competitor = _myEntry ? _myEntry->competitorTransform() : nullptr;
    if (!competitor) return;  // gone: the background keeps its colour
    auto* changer = competitor->object().GetComponent<Zorvikon::ColorChanger::View_ColorChanger>();
    if (!changer) return;
    // A palette drawn or changed later (the changer's first frame may still be ahead) is
    // shown when it is applied.
    if (followedColors_ != changer) {
        // UnsubscribeToEvents does not remove this listener, so remembering the followed changer
        // is what prevents a second subscription on the next enabling.
        changer->OnColorsApplied.Subscribe({this, &View_RankingEntry::ShowCompetitorColor});
        followedColors_ = changer;
    }
    // Also shown right away, because a palette applied before the subscription would not be
    // announced again for this row.
    ShowCompetitorColor();
}

void View_RankingEntry::ShowCompetitorColor()
{
    const auto* changer = followedColors_.Get();
    if (!changer || !changer->colorData()) return;  // no palette: the background keeps its colour
    const SerializableColorData* ui = changer->colorData()->GetColorData("ui");
    // A palette without a "ui" entry gives a white background, unlike a missing palette, which
    // changes nothing.
    UpdateBackgroundColor(ui ? ui->color() : Color::White());
}

void View_RankingEntry::UpdateBackgroundColor(Color newColor)
{
    Zorvikon::Image* background = _entryBackgroundImage.Get();
    if (!background) return;
    // Only red, green and blue come from the palette; the opacity is the row's own setting,
    // whatever alpha the colour carries.
    background->color = {newColor.r, newColor.g, newColor.b, _backgroundTransparencyValue};
}
