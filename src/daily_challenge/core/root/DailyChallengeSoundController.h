#pragma once

#include "base/EnumNames.h"
#include "l10n/sound/SoundModels.h"

#include <array>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

// The module's sounds; the member's name is the sound id.
enum class DailyChallengeSoundType { StarFlyAnimation, CalendarMonthAnimation, CupScreenAnimation };

constexpr auto EnumNames(DailyChallengeSoundType) {
    using S = DailyChallengeSoundType;
    return std::to_array<Base::EnumName<S>>({{S::StarFlyAnimation, "StarFlyAnimation"},
                                             {S::CalendarMonthAnimation, "CalendarMonthAnimation"},
                                             {S::CupScreenAnimation, "CupScreenAnimation"}});
}

// Registers the module's sound set with the sound engine once and plays its
// sounds once each, at once, without a completion callback.
class DailyChallengeSoundController {
public:
    DailyChallengeSoundController(std::shared_ptr<const Sound::ISoundEngineSettings> soundSet,
                                  std::string clickSoundId)
        : _soundSet(std::move(soundSet)), _clickSoundId(std::move(clickSoundId)) {}

    void Initialize();
    void PlayClick() const;
    void PlaySound(DailyChallengeSoundType type) const;

private:
    std::shared_ptr<const Sound::ISoundEngineSettings> _soundSet;
    std::string _clickSoundId;
    bool _registered = false;
};

} // namespace Corvane::Tallyrun::DailyChallenge
