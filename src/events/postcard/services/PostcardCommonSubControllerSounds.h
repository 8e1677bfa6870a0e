/*
 * Plays an event's sounds by name. The placement overload turns the enum into its name and hands
 * over to the string overload, which adds the event's marker and calls the shared player.
 */
#pragma once

#include "base/EnumNames.h"
#include "events/framework/common/CommonEventSoundsController.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

enum class PostcardCommonSoundPlacement { event_postcard_win = 0 };
// The parameter only selects the overload by type. A new placement needs its name listed here too.
constexpr auto EnumNames(PostcardCommonSoundPlacement) {
    return std::to_array<Base::EnumName<PostcardCommonSoundPlacement>>(
        {{PostcardCommonSoundPlacement::event_postcard_win, "event_postcard_win"}});
}

// The module's sounds: each event's sound set under ids marked "_<event id>"
// (the framework's), played at once and once. Main thread.
class PostcardCommonSubControllerSounds final : public Core::CommonEventSoundsControllerSimple {
public:
    // The base is initialised first and gets a copy; moving there would leave _sounds null.
    // `sounds` must not be null, since PlaySound dereferences it unchecked.
    explicit PostcardCommonSubControllerSounds(
        std::shared_ptr<Core::IEventSounds> sounds = Core::PlaybackSounds())
        : Core::CommonEventSoundsControllerSimple(sounds), _sounds(std::move(sounds)) {}

    void PlaySound(std::uint32_t eventId, PostcardCommonSoundPlacement placement) {
        PlaySound(eventId, std::string(Base::NameOf(placement)));
    }
    void PlaySound(std::uint32_t eventId, const std::string& soundName) {
        // For event 7 the win sound becomes "event_postcard_win_7".
        _sounds->PlaySound(soundName + GetMarker(eventId));
    }

private:
    std::shared_ptr<Core::IEventSounds> _sounds;
};

} // namespace Corvane::Tallyrun::Events::Postcard
