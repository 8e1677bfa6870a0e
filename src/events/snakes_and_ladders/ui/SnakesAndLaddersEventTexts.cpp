/*
 * Finds the bytes of one path inside an event's banner, localization or resources bundle and turns
 * theme lists read that way into providers on the controller's themes. AddThemeProvider goes
 * through Bytes, the same override the base class sees, so themes come from the same package as
 * the rest. While no controller is bound, or the event is unknown, Bytes answers nothing and no
 * provider is added.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventTexts.h"

#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

SnakesAndLaddersEventTexts::SnakesAndLaddersEventTexts()
    : EventKitControllerTexts(Constants::Common::EventTypeId, "snakes and ladders",
                              std::string(Constants::BundlePath::LocalizationData)) {}

std::optional<std::vector<std::uint8_t>>
SnakesAndLaddersEventTexts::Bytes(std::uint32_t eventId, Core::Records::EventPackageType type,
                                  const std::string& path) const {
    SnakesAndLaddersBundleSource* bundles = _controller ? _controller->Bundles() : nullptr;
    // The shared pointer keeps the event alive while its package is looked up and read below. An
    // event of another class casts to null and counts as unknown.
    const auto event =
        _controller
            ? std::dynamic_pointer_cast<SnakesAndLaddersEvent>(_controller->Processor().GetEvent(eventId))
            : nullptr;
    if (!bundles || !event) {
        return std::nullopt;
    }
    // The package its validator checked: the event's current one.
    SnakesAndLaddersEventPackagesController& packages = event->PackagesController();
    // A type that is neither Banner nor Localization falls through to the resources validator.
    const Core::Records::MasterConfigEventPackage& package =
        type == Core::Records::EventPackageType::Banner         ? packages.ValidatorBanner().Package()
        : type == Core::Records::EventPackageType::Localization ? packages.ValidatorLocalization().Package()
                                                                : packages.ValidatorResources().Package();
    return bundles->LoadBytes(package, eventId, path);
}

void SnakesAndLaddersEventTexts::AddThemeProvider(std::uint32_t eventId, std::optional<std::uint32_t> part,
                                                  const std::string& themesPath) {
    if (!_controller) {
        return;
    }
    // The test is whether a part was given, not its number: part 0 still reads the banner, and no
    // part reads the resources.
    const auto bytes = Bytes(
        eventId, part ? Core::Records::EventPackageType::Banner : Core::Records::EventPackageType::Resources,
        themesPath);
    if (!bytes) {
        return;
    }
    // A package's themes name no sprite file of the shipped assets.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto provider = Core::EventThemesJson::ReadSimple({}, text, themesPath);
    Core::CommonEventThemesController& themes = _controller->Themes();
    if (part) {
        themes.AddThemesProvider(eventId, *part, std::move(provider));
    } else {
        themes.AddThemesProvider(eventId, std::move(provider));
    }
}

void SnakesAndLaddersEventTexts::RemoveThemeProviders(std::uint32_t eventId) {
    if (_controller) {
        // The two calls mirror the two ways of adding: under part 0 and under no part.
        _controller->Themes().RemoveThemesProvider(eventId, 0);
        _controller->Themes().RemoveThemesProvider(eventId);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
