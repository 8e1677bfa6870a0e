/*
 * Ties the stage bonus to the game scene: it feeds game events to the bonus controller and opens
 * the choose-bonus window when that controller has an offer. Wire loads the saved bonuses, hands
 * the controller the game window's parts and subscribes to the events; Unwire drops the
 * subscriptions and releases those parts. Two events lead to the window, the game view being shown
 * and the end of the add-cells animation, and both go through ShowChooseBonus to Open. Without a
 * controller, windows and parameters every one of these paths ends early.
 */
#include "app/game_scene/ChooseBonusHooks.h"

#include "core/api/ILocalizationController.h"
#include "economy/boosters/IBoosterButtonAnimator.h"
#include "game_ui/window/GameWindowController.h"
#include "game_ui/window/GameWindowView.h"
#include "game_ui/window/bonus/ChooseBonusWindowController.h"
#include "platform/api/NoRewardedAdverts.h"
#include "session/api/IGameEvents.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/bonus/BonusModificatorController.h"
#include "session/input/GameUiLocker.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace Bonus = Gameplay::ChooseBonus;

ChooseBonusHooks::ChooseBonusHooks(Services services) : _services(std::move(services)) {
    if (!_services.Rewarded) {
        _services.Rewarded = std::make_shared<Platform::NoRewardedAdverts>();
    }
    // "choose_bonus_enabled" is the controller's to read at each field
    // clear: a game started with it off still shows the bonuses saved before.
    _enabled = IsEnabled(_services.Controller.get(), _services.Windows, _services.Params.get());
    // The visuals are read from the assets just when the bonus can be shown, so a game without it
    // doesn't need those files.
    if (HasBonus()) {
        _visuals = Bonus::LoadBonusModificatorVisuals(_services.Assets.string());
    }
    _l10n = _services.Localization;
}

// With no window on top the cast gets null and gives null, so the answer is false.
bool ChooseBonusHooks::IsGameWindowOnTop() const {
    return _services.Windows &&
           dynamic_cast<GameWindowController*>(_services.Windows->GetTop().get()) != nullptr;
}

// On the early return _stageClearCount stays empty, and ShowChooseBonus takes that as not wired.
void ChooseBonusHooks::Wire(GameWindowView* window, std::function<std::int32_t()> stageClearCount) {
    if (!HasBonus() || !_l10n) {
        return;
    }
    _stageClearCount = std::move(stageClearCount);
    Bonus::ChooseBonusController& controller = *_services.Controller;
    // Loaded before the parts are set up and the events subscribed, so neither meets a controller
    // without its saved bonuses.
    controller.LoadSaveData();
    std::shared_ptr<Bonus::IBonusModificatorTagContainerView> bar;
    std::shared_ptr<Boosters::IBoosterAnimationController> adds;
    std::shared_ptr<Boosters::IBoosterAnimationController> hints;
    std::shared_ptr<Coins::IAnimatedCoinsValueProvider> coins;
    // Without a window the controller is set up with null parts, yet the events below are still
    // subscribed.
    if (window) {
        _bar = window->BonusTagContainerView();
        if (auto* tags = _bar.Get()) {
            // The flag is read again at every call, so a changed parameter shows without binding
            // the bar anew.
            tags->Bind(_visuals, _services.Catalog, *_l10n, [params = _services.Params] {
                return params && params->GetChooseBonusShowCommonTagsEnabled();
            });
            bar = Bonus::LiveTagContainer(tags);
        }
        adds = window->AddsAnimationController();
        hints = window->HintAnimationController();
        coins = window->AnimatedCoinsValueProvider();
    }
    controller.SetupChooseBonus(std::move(bar), std::move(coins), std::move(adds), std::move(hints),
                                _services.Locker);
    if (_services.ViewReceiver) {
        _gameViewShowed = _services.ViewReceiver->SubscribeGameViewShowed([this] { ShowChooseBonus(); });
        _addCellsShown = _services.ViewReceiver->SubscribeAddCellsAnimationShown(
            [this](Gameplay::CellsAddedEventData data) { ShowChooseBonusAtStageClear(data); });
    }
    if (_services.GameEvents) {
        // This callback shares the controller and doesn't use `this`, unlike the two above, which
        // need this object alive while they are subscribed.
        _match = _services.GameEvents->SubscribeMatch(
            [controller = _services.Controller](Core::Tasks::CancellationToken token,
                                                Gameplay::MatchEventData data) {
                return controller->OnMatch(token, data);
            });
    }
}

// The subscriptions go first, including a wait for the game window that may still be open, so no
// event reaches the controller after its scene parts are released.
void ChooseBonusHooks::Unwire() {
    _gameViewShowed = {};
    _addCellsShown = {};
    _windowOpened = {};
    _match = {};
    if (HasBonus()) {
        _services.Controller->ReleaseSceneParts();
    }
}

void ChooseBonusHooks::ShowChooseBonus() {
    if (!HasBonus() || !_stageClearCount) {
        return;
    }
    // An empty answer means there is nothing to offer for this count, and no window opens.
    if (const auto settings = _services.Controller->TryShowChooseBonusWindow(_stageClearCount())) {
        Open(*settings);
    }
}

void ChooseBonusHooks::ShowChooseBonusAtStageClear(const Gameplay::CellsAddedEventData& data) {
    // Events with OldCells set are passed over, as are all of them while the animation flag is
    // off.
    if (!_services.Params || !_services.Params->GetChooseBonusAnimationEnabled() || data.OldCells) {
        return;
    }
    if (IsGameWindowOnTop()) {
        ShowChooseBonus();
        return;
    }
    // Once, when the game window next comes back on top.
    _windowOpened =
        _services.Windows->OpenWindow().Subscribe([this](const VaneUI::WindowControllerPtr& opened) {
            // Other windows leave the wait in place. A second stage clear during the wait replaces
            // the subscription instead of adding one, so the bonus is still shown once.
            if (dynamic_cast<GameWindowController*>(opened.get())) {
                _windowOpened = {};
                ShowChooseBonus();
            }
        });
}

// Public, so it repeats the checks of Wire; past them Windows and _l10n can be used without a
// test.
void ChooseBonusHooks::Open(const Bonus::ChooseBonusWindowSettings& settings) {
    if (!HasBonus() || !_l10n) {
        return;
    }
    Bonus::ChooseBonusWindowArgs args;
    args.Offers = settings.Offers;
    args.Catalog = settings.Catalog;
    args.Manager = settings.Manager;
    args.TagsContainerView = _bar;
    args.ExecuteBonus = settings.ExecuteBonus;
    // The factory copies the shared pointers instead of `this`, and every call makes a new
    // controller for the caller to own.
    args.CreateCardController =
        [rewarded = _services.Rewarded,
         params = _services.Params]() -> std::unique_ptr<Bonus::IBonusModificatorController> {
        return std::make_unique<Bonus::BonusModificatorController>(rewarded, params);
    };
    // The window gets plain pointers to this object's visuals and localization, so these hooks
    // must outlive an open window.
    args.Visuals = &_visuals;
    args.L10n = _l10n.get();
    args.Params = _services.Params;
    args.Analytics = _services.Analytics;
    _services.Windows->Open<Bonus::ChooseBonusWindowController>(args, true);
}

} // namespace Corvane::Tallyrun::GameUi
