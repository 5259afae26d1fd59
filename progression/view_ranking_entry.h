// One row of the ranking screen: position, name and score of one competitor, wider the
// higher it stands among the highlighted top rows, on a background of the competitor's
// "ui" palette colour (followed when the competitor's palette changes later).
//
// The row follows the ranking while it is enabled: disabled, it stops listening; enabled
// again, it catches up with the name, score, position and width it missed.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/rect_transform.h"

class RankingEntry;

namespace Zorvikon::ColorChanger {
class View_ColorChanger;
}

namespace Zorvikon {
class Image;
class Text;
}  // namespace Zorvikon

class View_RankingEntry : public Zorvikon::Component {
public:
    float _backgroundTransparencyValue = 1.0f;
    // Scores as a percentage of the manager's number to win, or as they are.
    bool _usePercentage = true;
    Zorvikon::Handle<Zorvikon::Text> _positionText;
    Zorvikon::Handle<Zorvikon::Text> _nameText;
    Zorvikon::Handle<Zorvikon::Text> _scoreText;

    const std::shared_ptr<RankingEntry>& myEntry() const { return _myEntry; }
    Zorvikon::RectTransform* entryRectTransform() const { return _entryRectTransform.Get(); }

    // Binds the row to its competitor; the background colour follows at the end of the frame.
    void InitializeEntry(std::shared_ptr<RankingEntry> entry);
    // The background takes the colour's red, green and blue with the row's transparency.
    void UpdateBackgroundColor(Zorvikon::Color newColor);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override { UpdateEntry(); }
    void OnDisabled() override { UnsubscribeToEvents(); }

private:
    void UpdateEntry();
    void UpdateScore();
    void UpdatePositionText();
    void UpdateSize();
    void UpdateName();
    void CheckColorGUI();
    void ShowCompetitorColor();
    void SubscribeToEvents();
    void UnsubscribeToEvents();
    int Index() const;

    std::shared_ptr<RankingEntry> _myEntry;
    Zorvikon::Handle<Zorvikon::RectTransform> _entryRectTransform;
    Zorvikon::Handle<Zorvikon::Image> _entryBackgroundImage;
    Zorvikon::Handle<Zorvikon::ColorChanger::View_ColorChanger> followedColors_;
    glm::vec2 _entryDefaultSize{0.0f, 0.0f};
    bool subscribed_ = false;
    bool warnedNumberToWin_ = false;
};
