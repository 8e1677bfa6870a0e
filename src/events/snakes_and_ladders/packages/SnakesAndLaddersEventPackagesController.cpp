/*
 * Wires up one event's packages in a single constructor: each validator gets its registrar
 * callback, then the work starts with both package lists.
 */
#include "events/snakes_and_ladders/packages/SnakesAndLaddersEventPackagesController.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

using Core::EventKitPackageForward;
using Core::Records::MasterConfigEventPackage;

SnakesAndLaddersEventPackagesController::SnakesAndLaddersEventPackagesController(
    Deps deps, std::span<const MasterConfigEventPackage> current,
    std::span<const MasterConfigEventPackage> update) {
    using Registrar = SnakesAndLaddersEventPackagesRegistrar;
    // Refers into the local `deps`, which lives to the end of the constructor; the moves below
    // take other members of it.
    const auto& meta = deps.AnalyticsEventMeta;
    // `&deps.Registrar` is the address of the registrar outside, not of anything inside `deps`, so
    // the callbacks can hold it after this constructor ends.
    auto validators =
        Adopt(MakeBanner(current, deps.Bundles, meta, deps.IsTablet,
                         EventKitPackageForward(&deps.Registrar, &Registrar::RegisterBanner)),
              MakeResources(current, deps.Bundles, meta,
                            EventKitPackageForward(&deps.Registrar, &Registrar::RegisterResources)),
              // The texts' bytes stay in the bundle: the registrations read them by path.
              MakeLocalization(current, deps.Bundles, meta,
                               [registrar = &deps.Registrar](const std::vector<std::uint8_t>&) {
                                   registrar->RegisterLocalization();
                               }),
              MakeLevels(current, deps.Packages, meta,
                         EventKitPackageForward(&deps.Registrar, &Registrar::RegisterLevels),
                         std::move(deps.Segment), std::move(deps.RestartsData)));
    // The validators must be built by now, since Start takes them over.
    Start(deps.Packages, meta, current, update, std::move(validators), std::move(deps.PackageDownloaded));
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
