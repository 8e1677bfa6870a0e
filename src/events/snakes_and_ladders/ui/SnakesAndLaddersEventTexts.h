#pragma once

#include "events/framework/ui/texts/EventKitControllerTexts.h"
#include "events/snakes_and_ladders/packages/ISnakesAndLaddersEventRegistrations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The events' texts and sounds, from their banner, localization and
// resources bundles (see the shared texts). The banner's themes (part 0) and
// the resources' themes go to the controller's themes, read as the events'
// JSON theme lists. Main thread; the controller outlives it once bound.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;

class SnakesAndLaddersEventTexts final
    : public Core::EventKitControllerTexts<ISnakesAndLaddersEventRegistrations, SnakesAndLaddersController> {
public:
    SnakesAndLaddersEventTexts();

    void AddThemeProvider(std::uint32_t eventId, std::optional<std::uint32_t> part,
                          const std::string& themesPath) override;
    void RemoveThemeProviders(std::uint32_t eventId) override;

private:
    // The package the event's banner, localization or resources validator checked.
    std::optional<std::vector<std::uint8_t>> Bytes(std::uint32_t eventId,
                                                   Core::Records::EventPackageType type,
                                                   const std::string& path) const override;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
