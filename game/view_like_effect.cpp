// The floating text and the particles of a finished selfie.
#include "game/view_like_effect.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/text.h"
#include "game/likes.h"

namespace Zorvikon::Glowpost {

void View_GLP_LikeEffect::SpawnText()
{
    Manager_GLP_Likes* likes = Manager_GLP_Likes::instance.Get(*this);
    if (!likes) {
        Log::Warning("\"" + Name() + "\" found no likes manager; no like effect is shown.");
        return;
    }
    // Read once, so the text and the particle count of one selfie agree.
    const std::int32_t likesPerSelfie = likes->likesOfItem();

    if (_text.IsSet()) {
        Object& copy = pool_.Spawn(engine(), _text, object());
        // The string is rebuilt when the amount differs from the last one. The empty test covers
        // the first selfie: shownLikes_ starts at 0, so a first amount of 0 would otherwise match
        // and leave the text blank.
        if (plusText_.empty() || shownLikes_ != likesPerSelfie) {
            shownLikes_ = likesPerSelfie;
            plusText_ = "+" + DisplayNumber(likesPerSelfie);
        }
        // Written on each spawn, even when the string is unchanged, because the pool may hand out
        // a copy that still holds an older amount.
        if (Text* text = copy.GetComponentInChildren<Text>(true))
            text->text = plusText_;
        else
            Log::Warning("The like text template \"" + _text.Name() + "\" has no text widget; the copy shows nothing.");
    }

    if (_likeParticle.IsSet()) {
        // Widened first: the magnitude of the lowest 32-bit value does not fit in 32 bits.
        std::int64_t count = _multiplyByLikes ? std::llabs(static_cast<std::int64_t>(likesPerSelfie)) : 1;
        // With a limit of 20, 50 likes give 20 particles and -3 likes give 3; 0 likes give none
        // when multiplying.
        if (_maxParticles > 0) count = std::min<std::int64_t>(count, _maxParticles);
        const glm::vec3 position = transform().Position();
        const glm::quat rotation = transform().Rotation();
        for (std::int64_t i = 0; i < count; ++i) pool_.Spawn(engine(), _likeParticle, object(), position, rotation);
    }
}

}  // namespace Zorvikon::Glowpost
