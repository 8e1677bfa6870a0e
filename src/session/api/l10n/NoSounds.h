#pragma once

#include "session/api/l10n/IPlaybackController.h"

namespace Corvane::Tallyrun::Sound {

// No sound: every request is dropped.
class NoSounds final : public IPlaybackController {
public:
    void PlaySound(std::string_view, float) override {}
};

} // namespace Corvane::Tallyrun::Sound
