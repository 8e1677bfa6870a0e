#pragma once

#include "events/framework/common/CommonEventSoundsController.h"
#include "events/water_sort/sounds/WaterSortSounds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

// The sound engine as the module plays it: the framework's door and a play
// that reports its end.
class IWaterSortSounds : public Core::IEventSounds {
public:
    using Core::IEventSounds::PlaySound;
    // Once, at once. `onFinished` (may be empty) runs once when the sound has
    // played, and also at once when nothing plays (an id without a sound, a
    // silent set): a caller waiting for it is never left waiting.
    virtual void PlaySound(const std::string& id, std::function<void()> onFinished) = 0;
};
// The game's sound engine.
std::shared_ptr<IWaterSortSounds> WaterSortPlaybackSounds();

// The module's sounds of each event, under ids carrying the event's marker
// ("WaterSortPour" of event 7 plays as "WaterSortPour_7"), so two events
// keep their sounds apart. The click sound plays without a marker.
// Main thread.
class SubControllerSounds final : public Core::CommonEventSoundsControllerSimple {
public:
    explicit SubControllerSounds(std::shared_ptr<IWaterSortSounds> sounds = WaterSortPlaybackSounds());

    void PlaySound(std::uint32_t eventId, const std::string& soundId) const;
    void PlaySound(std::uint32_t eventId, Sounds sound, std::function<void()> onFinished) const;
    void PlaySoundClick(std::function<void()> onFinished) const;
    // Every playing copy of every member of Sounds of this event.
    void StopAllModuleSounds(std::uint32_t eventId) const;

private:
    std::shared_ptr<IWaterSortSounds> _player;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
