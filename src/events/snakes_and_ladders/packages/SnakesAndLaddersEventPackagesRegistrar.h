#pragma once

#include "events/framework/common/EventKitPackageRegistrar.h"
#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"
#include "events/snakes_and_ladders/packages/ISnakesAndLaddersEventRegistrations.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorLevels.h"

#include <cstdint>
#include <functional>

// Takes what each validator passed, registers it for the event and asks the
// event to try its launch, which happens once all four are registered, in
// whatever order they come. The flags stay for the registrar's life.
// `registrations` (may be null: nothing is registered beyond the event)
// outlives it. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEventPackagesRegistrar final : public Core::EventKitPackageRegistrar {
public:
    using SetBanner = std::function<void(const SnakesAndLaddersEventBannerData&)>;
    using SetBundle = std::function<void(const SnakesAndLaddersEventBundleData&)>;
    using SetBalance = std::function<void(const Core::Records::MasterConfigEventPackage&,
                                          const SnakesAndLaddersLevelsContent&)>;

    SnakesAndLaddersEventPackagesRegistrar(ISnakesAndLaddersEventRegistrations* registrations,
                                           std::uint32_t eventId)
        : EventKitPackageRegistrar(registrations, eventId), _registrations(registrations) {}

    // Once, before the downloads start.
    void Initialize(SetBanner setBanner, SetBundle setBundle, SetBalance setBalance,
                    std::function<void()> tryLaunch, std::function<void()> unregisterAll);

    void RegisterBanner(const SnakesAndLaddersEventBannerData& bannerData);
    void RegisterResources(const SnakesAndLaddersEventBundleData& bundle);
    void RegisterLocalization();
    void RegisterLevels(const Core::Records::MasterConfigEventPackage& package,
                        const SnakesAndLaddersLevelsContent& content);
    // The balance variant day the levels package was read with.
    std::uint32_t BalanceDays() const { return _balanceDays; }

private:
    ISnakesAndLaddersEventRegistrations* _registrations;
    std::uint32_t _balanceDays = 0;
    SetBanner _setBanner;
    SetBundle _setBundle;
    SetBalance _setBalance;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
