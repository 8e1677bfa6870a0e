/*
 * Registers the module's two sound ids with the shared sound service for as long as the object
 * lives, and plays or stops them through that same service.
 */
#include "events/book_story/module/SubControllerSounds.h"

#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {

SubControllerSounds::SubControllerSounds(std::shared_ptr<Core::IEventSounds> sounds,
                                         EventsBookStorySettings::Sounds settings)
    : _sounds(std::move(sounds)), _settings(std::move(settings)) {
    std::vector<Sound::SoundModel> models(2);
    models[0].Id = ClickSound;
    models[1].Id = FlipAnimationSound;
    _registered = std::make_shared<const Sound::SoundEngineSettingsDynamic>(
        std::move(models), std::vector<Sound::MusicPlaylist>{}, 0);
    // The pointer stays in _registered because the destructor must hand RemoveSettings the very
    // object added here.
    _sounds->AddSettings(_registered);
}

SubControllerSounds::~SubControllerSounds() {
    _sounds->RemoveSettings(_registered);
}

void SubControllerSounds::PlayClickSound() const {
    // With the override flag set, the configured id is played as it stands; ClickSound stays
    // registered either way.
    _sounds->PlaySound(_settings.IsOverrideClickSoundId ? _settings.OverrideClickSoundId
                                                        : std::string(ClickSound));
}

void SubControllerSounds::PlayFlipAnimationSound() const {
    _sounds->PlaySound(FlipAnimationSound);
}

void SubControllerSounds::StopFlipAnimationSound() const {
    _sounds->StopAllSounds(FlipAnimationSound);
}

} // namespace Corvane::Tallyrun::Events::BookStory
