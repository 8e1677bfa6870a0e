/*
 * Plays the sound here because the header only forward-declares IPlaybackController, and PlaySound
 * needs its full type.
 */
#include "awards/ui/binding/AwardsAdapters.h"

#include "session/api/l10n/IPlaybackController.h"

namespace Corvane::Awards::UI {

void AwardsAdapterSounds::SoundRequest(AwardsSoundPlacements) {
    if (_sounds) {
        _sounds->PlaySound("UIMainButtonsPressed", 0);
    }
}

} // namespace Corvane::Awards::UI
