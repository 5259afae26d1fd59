/*
 * Turns the end of a conversion into a queued banner. While the view is enabled, the channel calls
 * Announce, which reads the level, follower gain and progress likes, formats them and passes a
 * PopupSpec to the panel host. The numbers are fixed at the raise, so they do not depend on when
 * the banner is built.
 */
#include "game/view_level_up_banner.h"

#include <string>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/rect_transform.h"
#include "game/followers.h"
#include "game/screen_elements.h"
#include "game/likes.h"
#include "game/panel_host.h"

namespace Zorvikon::Glowpost {

void View_GLP_LevelUpBanner::OnEnabled()
{
    if (OnConversionEnd) OnConversionEnd->Register(VoidChannel::Callback(this, &View_GLP_LevelUpBanner::Announce));
}

void View_GLP_LevelUpBanner::OnDisabled()
{
    // Builds the same object and method pair as OnEnabled, which is how the channel finds the
    // entry to remove.
    if (OnConversionEnd) OnConversionEnd->Unregister(VoidChannel::Callback(this, &View_GLP_LevelUpBanner::Announce));
}

void View_GLP_LevelUpBanner::Announce()
{
    Behaviour_GLP_PanelHost* host = _host.Get();
    const Manager_GLP_Followers* followers = _followers.Get();
    const Manager_GLP_Likes* likes = Manager_GLP_Likes::instance.Get(*this);
    if (!host || !followers || !likes) {
        Log::Warning("\"" + Name() + "\" has no panel host, followers or likes manager; the level-up is not shown.");
        return;
    }
    // The conversion has paid the progress likes, which are reset only after this raise.
    const std::string gains = "+" + DisplayNumber(followers->followersToGain()) + " followers  \u00b7  +" +
                              DisplayNumber(likes->progressLikes()) + " coins";
    PopupSpec banner;
    banner.title = "Level " + DisplayNumber(followers->progressLevel()) + "!";
    banner.style = PopupStyle::Banner;
    banner.seconds = _seconds;
    // Captures the finished string by value, since Announce's locals are gone once it returns. A
    // gain of 5 with 40 progress likes gives "+5 followers · +40 coins".
    banner.build = [gains](PanelContext& popup) {
        Object& line = Stretched(popup.engine, "Gains", popup.body);
        AddText(line, 40, kOnAccent, TextAlignment::MiddleCenter, gains);
    };
    host->QueuePopup(std::move(banner));
}

}  // namespace Zorvikon::Glowpost
