#pragma once

#include "events/snakes_and_ladders/packages/ISnakesAndLaddersEventRegistrations.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The events' texts in the framework's texts, from their banner and
// localization bundles: a flat JSON object of keys and texts, one for every
// language. The banner's texts come first, the full texts over them once
// downloaded. The banner's themes (part 0) and the resources' themes go to
// the controller's themes, read as the events' JSON theme lists; the
// resources' sound set goes to the controller's sounds, its clips named by
// their files in the shipped assets. Scene settings are not registered here.
// Main thread; the controller outlives it once bound.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;

class SnakesAndLaddersEventTexts final : public ISnakesAndLaddersEventRegistrations {
public:
    // Until bound nothing is registered.
    void Bind(SnakesAndLaddersController& controller, std::filesystem::path assets = {}) {
        _controller = &controller;
        _assets = std::move(assets);
    }

    void AddEventLocalizationBanner(std::uint32_t eventId, const std::string& textsPath) override;
    void AddEventLocalizationFull(std::uint32_t eventId) override;
    void RemoveEventLocalization(std::uint32_t eventId) override;
    void AddThemeProvider(std::uint32_t eventId, std::optional<std::uint32_t> part,
                          const std::string& themesPath) override;
    void RemoveThemeProviders(std::uint32_t eventId) override;
    void AddSceneSettings(std::uint32_t, const std::string&) override {}
    void RemoveSceneSettings(std::uint32_t) override {}
    void AddSoundSettings(std::uint32_t eventId, const std::string& soundsPath) override;
    void RemoveSoundSettings(std::uint32_t eventId) override;

private:
    void Add(std::uint32_t eventId, bool isBanner, const std::string& path);
    // The bytes of `path` in the package the event's banner (or
    // localization) validator checked, or its resources one.
    enum class Bundle { Banner, Localization, Resources };
    std::optional<std::vector<std::uint8_t>> Bytes(std::uint32_t eventId, Bundle bundle,
                                                   const std::string& path) const;

    SnakesAndLaddersController* _controller = nullptr;
    std::filesystem::path _assets;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
