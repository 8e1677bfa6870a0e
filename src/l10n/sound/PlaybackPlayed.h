#pragma once

#include "base/Event.h"

#include <string>

namespace Corvane::Tallyrun::Sound::PlaybackController {

// Raised with a sound's id each time it starts to play (muted or not; not
// for an id without a sound, nor past its limit of plays at once). Main
// thread, as the plays.
Base::Event<const std::string&>& OnSoundPlayed();

} // namespace Corvane::Tallyrun::Sound::PlaybackController
