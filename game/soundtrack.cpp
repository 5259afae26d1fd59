/*
 * Passes the authored track and loop flag on once; without a music manager nothing happens.
 */
#include "game/soundtrack.h"

#include "settings/manager_music.h"

namespace Zorvikon::Glowpost {

void Behaviour_GLP_Soundtrack::OnFirstFrame()
{
    if (Manager_Music* music = Manager_Music::instance.Get(*this)) music->ChangeMusic(_music, _loop);
}

}  // namespace Zorvikon::Glowpost
