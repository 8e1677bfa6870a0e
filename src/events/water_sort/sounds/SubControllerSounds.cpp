/*
 * Plays and stops sounds through the shared player, adding the event's marker to every id but the
 * click's. The default player, Playback, forwards to the static PlaybackController. Its play with
 * a finish action is the delicate path: the engine's callback and a check after the call share one
 * pending action.
 */
#include "events/water_sort/sounds/SubControllerSounds.h"

#include "l10n/sound/PlaybackController.h"

#include <utility>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

class Playback final : public IWaterSortSounds {
public:
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings> settings) override {
        Sound::PlaybackController::AddSettings(std::move(settings));
    }
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>& settings) override {
        Sound::PlaybackController::RemoveSettings(settings);
    }
    void PlaySound(const std::string& id) override { Sound::PlaybackController::PlaySound(id); }
    void PlaySound(const std::string& id, std::function<void()> onFinished) override {
        if (!onFinished) {
            Sound::PlaybackController::PlaySound(id);
            return;
        }
        // The engine drops a request it does not play (an id without a
        // sound, a full copy limit) without calling back: then the action
        // runs here, once.
        auto pending = std::make_shared<std::function<void()>>(std::move(onFinished));
        // The exchange empties the shared action before running it, so a second call finds
        // nothing, even one made from inside the action.
        const auto runOnce = [pending] {
            if (auto action = std::exchange(*pending, nullptr)) {
                action();
            }
        };
        // Must be read before the play. With 2 copies playing, 3 afterwards means the sound
        // started and its callback will come; still 2 means it was dropped.
        const int playingBefore = Sound::PlaybackController::GetPlayingSounds(id);
        Sound::PlaybackController::PlaySound(id, 0, 1, runOnce);
        // An action already emptied has run during PlaySound, so the count no longer matters.
        if (*pending && Sound::PlaybackController::GetPlayingSounds(id) <= playingBefore) {
            runOnce();
        }
    }
    void StopAllSounds(const std::string& id) override { Sound::PlaybackController::StopAllSounds(id); }
};

} // namespace

std::shared_ptr<IWaterSortSounds> WaterSortPlaybackSounds() {
    return std::make_shared<Playback>();
}

// Bases are initialised before members, so the base is given the pointer before the move into
// _player empties it.
SubControllerSounds::SubControllerSounds(std::shared_ptr<IWaterSortSounds> sounds)
    : Core::CommonEventSoundsControllerSimple(sounds), _player(std::move(sounds)) {}

void SubControllerSounds::PlaySound(std::uint32_t eventId, const std::string& soundId) const {
    _player->PlaySound(soundId + GetMarker(eventId));
}

void SubControllerSounds::PlaySound(std::uint32_t eventId, Sounds sound,
                                    std::function<void()> onFinished) const {
    _player->PlaySound(std::string(Base::NameOf(sound)) + GetMarker(eventId), std::move(onFinished));
}

void SubControllerSounds::PlaySoundClick(std::function<void()> onFinished) const {
    _player->PlaySound(ClickId, std::move(onFinished));
}

void SubControllerSounds::StopAllModuleSounds(std::uint32_t eventId) const {
    const std::string marker = GetMarker(eventId);
    // Goes by the name table, so a sound without a row there would play on. The click is not
    // stopped either, as its id has no marker.
    for (const auto& entry : EnumNames(Sounds{})) {
        _player->StopAllSounds(std::string(entry.Name) + marker);
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
