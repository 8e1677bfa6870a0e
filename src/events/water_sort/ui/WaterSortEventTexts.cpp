/*
 * Supplies the bytes of files from an event's packages. The lookup goes from the event's id to its
 * meta record, picks the package in use for the wanted type and has the bundles load the path from
 * it.
 */
#include "events/water_sort/ui/WaterSortEventTexts.h"

#include "events/water_sort/event/WaterSortEvent.h"
#include "events/water_sort/module/WaterSortBannerTemplate.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/module/WaterSortController.h"

namespace Corvane::Tallyrun::Events::WaterSort {

WaterSortEventTexts::WaterSortEventTexts()
    : EventKitControllerTexts(WaterSortConstants::EventTypeId, "water sort",
                              "WaterSortLocalizationFiles_Full.asset") {}

std::optional<std::vector<std::uint8_t>> WaterSortEventTexts::Bytes(std::uint32_t eventId,
                                                                    Core::Records::EventPackageType type,
                                                                    const std::string& path) const {
    // A missing controller, bundle store, event or package list ends in no bytes rather than an
    // error, so a request may come before the controller is bound.
    Core::ICommonEventBundles* bundles = _controller ? _controller->Bundles() : nullptr;
    const auto event = _controller ? _controller->EventsProcessor().GetEvent(eventId) : nullptr;
    const auto& packages = event ? event->MetaRecord()->PackagesData : nullptr;
    if (!bundles || !packages) {
        return std::nullopt;
    }
    // The package its validator checked: the one the event uses now.
    const auto* package = PackageInUse(*packages, type);
    return package ? bundles->LoadBytes(*package, eventId, path) : std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
