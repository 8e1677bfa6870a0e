#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// Registrations that keep nothing, for a module without screens: an event
// still launches and plays, with none of its banner texts, themes, scenes or
// sounds registered. `Registrations` is the module's registrations
// interface with these calls; the module adds the ones only it has.
template <class Registrations> class EventKitQuietRegistrations : public Registrations {
public:
    void AddEventLocalizationBanner(std::uint32_t, const std::string&) override {}
    void RemoveEventLocalization(std::uint32_t) override {}
    void AddThemeProvider(std::uint32_t, std::optional<std::uint32_t>, const std::string&) override {}
    void RemoveThemeProviders(std::uint32_t) override {}
    void AddSceneSettings(std::uint32_t, const std::string&) override {}
    void RemoveSceneSettings(std::uint32_t) override {}
    void AddSoundSettings(std::uint32_t, const std::string&) override {}
    void RemoveSoundSettings(std::uint32_t) override {}
};

} // namespace Corvane::Tallyrun::Events::Core
