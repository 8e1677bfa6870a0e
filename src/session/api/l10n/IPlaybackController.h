#pragma once

#include <string_view>

namespace Corvane::Tallyrun::Sound {

// Sound playback by id; ids without a registered sound are ignored.
class IPlaybackController {
public:
    virtual ~IPlaybackController() = default;

    // Plays the sound once after `firstPlayDelaySeconds`.
    virtual void PlaySound(std::string_view id, float firstPlayDelaySeconds) = 0;
};

} // namespace Corvane::Tallyrun::Sound
