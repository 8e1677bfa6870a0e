#pragma once

#include "events/framework/common/CommonEventSoundsController.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The module's sounds of one event, each played under the event's marker
// ("events_snl_step" of event 7 plays as "events_snl_step_7"); the click
// carries none. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SubControllerSounds final : public Core::CommonEventSoundsControllerSimple {
public:
    explicit SubControllerSounds(std::shared_ptr<Core::IEventSounds> sounds = Core::PlaybackSounds())
        : CommonEventSoundsController(sounds), _playback(std::move(sounds)) {}

    void SoundStep(std::uint32_t eventId) const { Play("events_snl_step", eventId); }
    void SoundReward(std::uint32_t eventId) const { Play("events_snl_reward", eventId); }
    void SoundFinish(std::uint32_t eventId) const { Play("events_snl_finish", eventId); }
    void SoundDice(std::uint32_t eventId) const { Play("events_snl_dice", eventId); }
    void SoundGetDice(std::uint32_t eventId) const { Play("events_snl_get_dice", eventId); }
    // A portal plays its start at part 0 and its finish otherwise; a type
    // that is neither portal nor rope plays nothing.
    void SoundMover(SnakesAndLaddersMoverType moverType, std::uint32_t part, std::uint32_t eventId) const;

private:
    void Play(std::string_view id, std::uint32_t eventId) const;

    std::shared_ptr<Core::IEventSounds> _playback;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
