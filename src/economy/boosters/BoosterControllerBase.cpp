/*
 * Runs the common life of a booster button: Activate binds it to a fresh data provider, Subscribe
 * wires clicks and signals, and a click passes through OnClickBase to the derived OnClick. The two
 * spending helpers charge only after UseBooster reports success. They read DataProvider unchecked,
 * so Activate must have run first.
 */
#include "economy/boosters/BoosterControllerBase.h"

#include "base/Exceptions.h"
#include "base/NullObject.h"
#include "core/api/NoGameErrors.h"
#include "core/tasks/DetachedTasks.h"
#include "session/api/IGameEvents.h"
#include "session/api/IGameEventsInvoker.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/platform/IGameAnalyticsSender.h"

namespace Corvane::Tallyrun::Boosters {

BoosterControllerBase::BoosterControllerBase(BoosterServices services) : Services(std::move(services)) {
    Services.Require();
    Base::DefaultTo<Platform::NoGameErrors>(Services.Errors);
}

void BoosterControllerBase::Activate(bool isEnabled) {
    if (View()) {
        View()->SetShown(isEnabled);
    }
    // Made even for a hidden button or none at all, because spending, rewards and CurrentValue
    // read it.
    DataProvider = GetDataProvider();
    if (View()) {
        View()->Initialize(DataProvider);
    }
}

void BoosterControllerBase::Subscribe() {
    _baseSubscriptions.clear();
    _baseSubscriptions.push_back(
        Services.ViewReceiver->SubscribeBlockUi([this](bool blocked) { BlockUi(blocked); }));
    _baseSubscriptions.push_back(Services.GameEvents->SubscribeGameExit([this] { Unsubscribe(); }));
    // The handler above hears only signals sent from now on, so a block already in force is read
    // from the host.
    BlockUi(Host().IsUiBlocked());
    if (View()) {
        View()->Subscribe([this] { OnClickBase(); });
    }
    OnSubscribe();
}

void BoosterControllerBase::Unsubscribe() {
    _baseSubscriptions.clear();
    // The click handler captures this controller, and the shared button may outlive it, so the
    // handler has to be dropped explicitly.
    if (View()) {
        View()->Unsubscribe();
    }
    OnUnsubscribe();
}

void BoosterControllerBase::UpdateView() {
    if (View()) {
        View()->UpdateView();
    }
}

void BoosterControllerBase::Animate(std::int32_t from, std::int32_t to) {
    if (Animator()) {
        Core::Tasks::Forget(Animator()->Animate(from, to, 0.5f));
    }
}

void BoosterControllerBase::BlockUi(bool blocked) {
    if (!View() || View()->IsLogicEnabled() == !blocked) {
        return;
    }
    View()->SetIsLogicEnabled(!blocked);
    View()->UpdateView();
}

void BoosterControllerBase::OnClickBase() {
    if (Host().IsGameEnding()) {
        return;
    }
    // Not awaited, and sent before OnClick, so it also goes out for a click that the booster then
    // refuses.
    Core::Tasks::Forget(Services.GameEventsInvoker->InvokeBoosterClicked(Type()));
    OnClick();
}

void BoosterControllerWithAdsBase::TryUseForCoinsOrRewarded() {
    if (!DataProvider->IsEnoughCoinsToBuy()) {
        Services.ViewSender->SendBoosterRewardedRequest(Type(), Placement());
        return;
    }
    // The buyer is looked up first: without one nothing could be charged, so the effect must not
    // run.
    if (IBoosterBuyer* buyer = BoosterBuyer(); buyer && UseBooster(true)) {
        buyer->BuyBooster();
    }
}

bool BoosterControllerWithAdsBase::ConsumeBooster(bool usedCoins) {
    // With 0 held UseBooster is not even called. With 2 held and a successful effect the count
    // below becomes 1.
    if (DataProvider->CurrentAmount() < 1 || !UseBooster(usedCoins)) {
        return false;
    }
    IBoosterBuyer* buyer = BoosterBuyer();
    if (!buyer) {
        throw Base::InvalidCastException("The booster's view data cannot hold a count");
    }
    buyer->SetCurrentAmountChangeable(buyer->CurrentAmountChangeable() - 1);
    return true;
}

std::int32_t BoosterControllerWithAdsBase::OnRewarded() {
    IBoosterBuyer* buyer = BoosterBuyer();
    if (!buyer) {
        throw Base::InvalidCastException("The booster's view data cannot hold a count");
    }
    const std::int32_t added = DataProvider->GetAddedCount();
    buyer->SetCurrentAmountChangeable(buyer->CurrentAmountChangeable() + added);
    // The amount is read after the write: 2 held and 3 granted logs 3 and 5, and returns 3.
    Services.Analytics->SendHintAdd(static_cast<std::int32_t>(Type()), added, DataProvider->CurrentAmount(),
                                    "ad");
    UpdateView();
    return added;
}

} // namespace Corvane::Tallyrun::Boosters
