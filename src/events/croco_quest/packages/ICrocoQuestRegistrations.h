#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Where an event's validated packages are registered, each kept per event
// id: its texts (the banner's part at priority 0, the full texts at 1), its
// theme providers, its window templates and its sounds (every sound id with
// the suffix "_<event id>"). The assets come as the bytes the validators
// loaded; turning them into texts, themes, scene settings and sounds is the
// implementation's, as the window templates are built above this module's
// floor. Main thread.
class ICrocoQuestRegistrations {
public:
    virtual ~ICrocoQuestRegistrations() = default;
    virtual void AddEventLocalizationBanner(std::uint32_t eventId, std::span<const std::uint8_t> texts) = 0;
    virtual void AddEventLocalizationFull(std::uint32_t eventId, std::span<const std::uint8_t> texts) = 0;
    // Every part of the event's texts.
    virtual void RemoveEventLocalization(std::uint32_t eventId) = 0;
    // `part` none: the event's root provider.
    virtual void AddThemesProvider(std::uint32_t eventId, std::optional<std::uint32_t> part,
                                   std::span<const std::uint8_t> themes) = 0;
    virtual void RemoveThemesProviders(std::uint32_t eventId) = 0;
    virtual void AddSceneSettings(std::uint32_t eventId, std::span<const std::uint8_t> sceneSettings) = 0;
    virtual void RemoveSceneSettings(std::uint32_t eventId) = 0;
    virtual void AddSounds(std::uint32_t eventId, std::span<const std::uint8_t> sounds) = 0;
    virtual void RemoveSounds(std::uint32_t eventId) = 0;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
