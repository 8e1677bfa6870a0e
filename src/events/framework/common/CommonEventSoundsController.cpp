/*
 * Hands the events' sound calls on unchanged to the game's PlaybackController, behind an interface
 * that lets the controllers take another implementation.
 */
#include "events/framework/common/CommonEventSoundsController.h"

#include "l10n/sound/PlaybackController.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

class Playback final : public IEventSounds {
public:
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings> settings) override {
        Sound::PlaybackController::AddSettings(std::move(settings));
    }
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>& settings) override {
        Sound::PlaybackController::RemoveSettings(settings);
    }
    void PlaySound(const std::string& id) override { Sound::PlaybackController::PlaySound(id); }
    void StopAllSounds(const std::string& id) override { Sound::PlaybackController::StopAllSounds(id); }
};

} // namespace

// Each call makes a new object, but Playback has no fields, so separate objects all act on the
// same PlaybackController.
std::shared_ptr<IEventSounds> PlaybackSounds() {
    return std::make_shared<Playback>();
}

} // namespace Corvane::Tallyrun::Events::Core
