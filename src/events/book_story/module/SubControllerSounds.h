#pragma once

#include "events/book_story/module/EventsBookStorySettings.h"
#include "events/framework/common/CommonEventSoundsController.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {

// The module's two sounds, module-wide rather than per event: registered
// with the sound engine on construction and kept for the whole run. Every
// control of the module clicks through PlayClickSound, so the settings'
// override replaces all of them. Main thread.
class SubControllerSounds {
public:
    static constexpr const char* ClickSound = "EventsBookStoryClick";
    static constexpr const char* FlipAnimationSound = "EventsBookStoryFlipAnimation";

    SubControllerSounds(std::shared_ptr<Core::IEventSounds> sounds, EventsBookStorySettings::Sounds settings);
    ~SubControllerSounds();
    SubControllerSounds(const SubControllerSounds&) = delete;
    SubControllerSounds& operator=(const SubControllerSounds&) = delete;

    void PlayClickSound() const;
    void PlayFlipAnimationSound() const;
    // Every playing copy of the flip.
    void StopFlipAnimationSound() const;

private:
    std::shared_ptr<Core::IEventSounds> _sounds;
    EventsBookStorySettings::Sounds _settings;
    std::shared_ptr<const Sound::ISoundEngineSettings> _registered;
};

} // namespace Corvane::Tallyrun::Events::BookStory
