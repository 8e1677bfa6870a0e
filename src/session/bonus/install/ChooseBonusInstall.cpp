/*
 * Builds the stage bonus from the caller's dependencies and binds its parts into the context. The
 * catalog and the balance are made first, then the manager that receives both, then the
 * controller, which takes the manager and the catalog through its services. Manager and controller
 * share one catalog instance. Binding comes last, so a refused install leaves the context
 * untouched.
 */
#include "session/bonus/install/ChooseBonusInstall.h"

#include "base/NullObject.h"
#include "core/di/ServiceBinding.h"
#include "session/api/IBoardDigitCounter.h"
#include "session/api/net/IResourceProviderFacade.h"
#include "session/bonus/BonusModificatorBalanceProvider.h"
#include "session/bonus/BonusModificatorCatalogJson.h"
#include "session/bonus/BonusModificatorManager.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

namespace Bonus = Gameplay::ChooseBonus;

// Without the emoji popups' parts (a shell made without them) there is no
// digit counter: the removal bonuses close their cells without announcing
// the digits to a panel.
class NoBoardDigitCounter final : public Gameplay::CountingDigits::IBoardDigitCounter {
public:
    bool AreDigitsRemoved() const override { return false; }
    // The handler is dropped and the subscription is empty, so a subscriber is never called and
    // has nothing to end.
    Base::Subscription SubscribeSingeNumberDisappeared(std::function<void(std::uint8_t)>) override {
        return {};
    }
    Base::Subscription
    SubscribeDoubleNumberDisappeared(std::function<void(std::uint8_t, std::uint8_t)>) override {
        return {};
    }
    Base::Subscription
    SubscribeStartValuesCalculated(std::function<void(const std::vector<std::uint8_t>&)>) override {
        return {};
    }
    void InvokeSingeNumberDisappeared(std::uint8_t) override {}
    std::optional<Gameplay::CountingDigits::DigitCounterValue> GetEmojiPopupValue() const override {
        return std::nullopt;
    }
    std::vector<std::uint8_t> GetRemovedDigits() const override { return {}; }
};

} // namespace

bool Install(Core::ContextBase& context, ChooseBonusInstallDeps deps) {
    using Core::DI::BindService;
    Bonus::ChooseBonusController::Services& services = deps.Services;
    // Tested before the catalog is read or the saves are moved away.
    if (!services.CoinsFacade || !deps.Saves) {
        return false;
    }
    auto catalog =
        std::make_shared<Bonus::BonusModificatorCatalog>(Bonus::ReadShippedBonusCatalog(deps.Assets));
    const auto errors = deps.Errors;
    std::shared_ptr<const Bonus::IBonusBalance> balance;
    // The provider is built from both parts. If either is missing, the balance pointer stays null
    // and is handed to the manager that way.
    if (deps.Resources && services.ExtendedParamsProvider) {
        balance = std::make_shared<Bonus::BonusModificatorBalanceProvider>(
            deps.Resources, services.ExtendedParamsProvider->GetChooseBonusBalance(), errors);
    }
    auto manager = std::make_shared<Bonus::BonusModificatorManager>(Bonus::BonusModificatorManager::Services{
        std::move(deps.Saves), catalog, balance, std::move(deps.Random), errors});
    // The services must be complete before they are moved into the controller below; after that
    // move the bindings use the local pointers, not `services`.
    services.Manager = manager;
    services.Catalog = catalog;
    Base::DefaultTo<NoBoardDigitCounter>(services.BoardDigitCounter);
    auto controller = std::make_shared<Bonus::ChooseBonusController>(std::move(services));
    BindService<Bonus::BonusModificatorManager>(context, manager);
    BindService<Bonus::BonusModificatorCatalog>(context, catalog);
    BindService<Bonus::ChooseBonusController>(context, controller);
    // The same object as the line above binds, so users of the interface and of the class share
    // one bonus state.
    BindService<Bonus::IChooseBonusOffer>(context, controller);
    return true;
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
