#pragma once

#include "core/di/Bindable.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Awards::UI {

enum class AwardsSoundPlacements { click = 0 };

// What the awards screens ask the game for: sounds and the daily
// challenge's calendar.
class IAwardsAdapterSounds {
public:
    virtual ~IAwardsAdapterSounds() = default;
    virtual void SoundRequest(AwardsSoundPlacements placement) = 0;
};

class IAwardsAdapterChallenges {
public:
    virtual ~IAwardsAdapterChallenges() = default;
    // Whether the calendar opened on that month.
    virtual bool OpenCalendar(std::int32_t year, std::int32_t month) = 0;
};

// Every placement plays the menus' button sound once, at once; without a
// sound engine nothing plays.
class AwardsAdapterSounds final : public IAwardsAdapterSounds, public virtual Core::Bindable {
public:
    explicit AwardsAdapterSounds(std::shared_ptr<Tallyrun::Sound::IPlaybackController> sounds)
        : _sounds(std::move(sounds)) {}
    void SoundRequest(AwardsSoundPlacements placement) override;

private:
    std::shared_ptr<Tallyrun::Sound::IPlaybackController> _sounds;
};

// The game has no daily challenge yet, so no calendar opens: a cup's tap
// answers false and sends nothing.
// Opens the calendar through the function the game sets once the daily
// challenge's screens exist; false until then.
class AwardsAdapterChallenges final : public IAwardsAdapterChallenges, public virtual Core::Bindable {
public:
    void SetOpenCalendar(std::function<bool(std::int32_t year, std::int32_t month)> open) {
        _open = std::move(open);
    }
    bool OpenCalendar(std::int32_t year, std::int32_t month) override { return _open && _open(year, month); }

private:
    std::function<bool(std::int32_t, std::int32_t)> _open;
};

} // namespace Corvane::Awards::UI
