#pragma once

#include "core/api/IVaneAppController.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "core/tasks/TaskCompletionSource.h"
#include "economy/api/IAnimatedCoinsValueProvider.h"
#include "economy/api/IBoosterAnimationController.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "records/api/IUserProfileManager.h"
#include "session/api/GameEventData.h"
#include "session/api/IBoardDigitCounter.h"
#include "session/api/IBonusModificatorTagContainerView.h"
#include "session/api/IChooseBonusState.h"
#include "session/api/IGameEventsInvoker.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/bonus/BonusModificatorManager.h"
#include "session/bonus/IChooseBonusOffer.h"
#include "session/input/GameUiLocker.h"
#include "session/scoring/IScoreMultiplierSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// What the choose-bonus window opens with.
struct ChooseBonusWindowSettings {
    // Exactly three.
    std::vector<BonusModificatorData> Offers;
    std::shared_ptr<const BonusModificatorCatalog> Catalog;
    std::shared_ptr<BonusModificatorManager> Manager;
    std::shared_ptr<IBonusModificatorTagContainerView> TagContainerView;
    // Applies the picked bonuses (animated or not) once the window hides.
    std::function<void(bool)> ExecuteBonus;
};

// The stage bonus of the default game: decides when an offer is due, builds
// the window's settings, applies the held bonuses to the running game,
// answers the score multiplier and the analytics texts, and drops a finished
// stage's bonuses. One for the whole run; main thread only.
class ChooseBonusController final : public IChooseBonusOffer {
public:
    struct Services {
        std::shared_ptr<BonusModificatorManager> Manager;
        std::shared_ptr<const BonusModificatorCatalog> Catalog;
        std::shared_ptr<Data::IGameProfileManager> GameProfileManager;
        std::shared_ptr<Data::IUserProfileManager> UserProfileManager;
        std::shared_ptr<ISignalsToViewSender> SignalsToViewSender;
        std::shared_ptr<Tallyrun::Coins::ICoinsFacade> CoinsFacade;
        std::shared_ptr<const Economy::IExtendedParamsProvider> ExtendedParamsProvider;
        std::shared_ptr<const Platform::IVaneAppController> VaneAppController;
        std::shared_ptr<Data::IGameModelManager> GameModelManager;
        std::shared_ptr<IGameEventsInvoker> GameEventsInvoker;
        std::shared_ptr<CountingDigits::IBoardDigitCounter> BoardDigitCounter;
        // May be null until SetupChooseBonus gives one.
        std::shared_ptr<Gameplay::GameUiLocker> UiLocker;
    };

    // A missing service (other than the locker) throws ArgumentNullException naming it.
    explicit ChooseBonusController(Services services);
    ChooseBonusController(const ChooseBonusController&) = delete;
    ChooseBonusController& operator=(const ChooseBonusController&) = delete;

    // Binds the game window's parts for a game scene and shows the held
    // bonuses' tags. Any part may be null: its effect then happens without
    // animation.
    void
    SetupChooseBonus(std::shared_ptr<IBonusModificatorTagContainerView> bonusTagContainerView,
                     std::shared_ptr<Tallyrun::Coins::IAnimatedCoinsValueProvider> animatedCoinsValueProvider,
                     std::shared_ptr<Boosters::IBoosterAnimationController> addsAnimationController,
                     std::shared_ptr<Boosters::IBoosterAnimationController> hintsAnimationController,
                     std::shared_ptr<GameUiLocker> gameUiLocker);
    // Lets go of the parts SetupChooseBonus bound: this controller outlives
    // every game scene, and holding them kept each ended scene alive.
    void ReleaseSceneParts();
    void LoadSaveData() { _services.Manager->LoadSaveData(); }
    void DeleteSaveData() override { _services.Manager->DeleteSaveData(); }

    // The game scene's Match handler in the default game.
    Core::Tasks::Task<> OnMatch(Core::Tasks::CancellationToken token, const MatchEventData& data);
    // A match cleared the field: the next stage's offer becomes due.
    void NewStageStarted() override { _services.Manager->SetIsStageGranted(false); }

    // The window's settings when an offer of three is due after `stageNum`
    // field clears. With fewer than three offers the stage counts as granted
    // and the held bonuses are applied at once; none is returned.
    std::optional<ChooseBonusWindowSettings> TryShowChooseBonusWindow(std::int32_t stageNum) override;
    // Completes when the next application of bonuses ends.
    Core::Tasks::Task<bool> WaitForBonusWindowEnd() const override {
        return _windowTaskCompletionSource.GetTask();
    }

    bool IsStageGranted() const override {
        return _services.Manager->IsDataExist() && _services.Manager->IsStageGranted();
    }
    bool HasNotGrantedBonuses() const override {
        return !_services.Manager->GetBonusModificatorList(true).empty();
    }
    void ApplyNotGrantedBonuses() override { ShowAllBonusesAsync(false); }
    // Applies the held bonuses not granted yet, each kind once, with the
    // board input locked meanwhile. Fire and forget: a failure is reported,
    // and the input is unlocked and waiters released either way.
    void ShowAllBonusesAsync(bool animated);

    // 1 outside the default game, else the held Score bonuses' product.
    std::int32_t GetScoreMultiplier() const override;
    // The held bonuses as analytics text: "Permanent" for a permanent one,
    // then its variant's name (the enhanced one with `rewarded`), joined
    // with ","; none when no bonus qualifies.
    std::optional<std::string> TryGetBonuses(bool rewarded) const;

private:
    static Core::Tasks::Task<> ApplyAll(ChooseBonusController* self, bool animated);
    Core::Tasks::Task<> AddExtraHints(std::int32_t count, bool animated);
    Core::Tasks::Task<> AddExtraPluses(std::int32_t count, bool animated);
    Core::Tasks::Task<> AddCoins(std::int32_t count, bool animated);
    Core::Tasks::Task<> RemoveNumbers(const std::set<std::uint8_t>& digits, bool animated);
    Core::Tasks::Task<> RemoveRows(const std::vector<std::int32_t>& rows, bool animated);
    std::shared_ptr<GameUiLocker> Locker() const { return _services.UiLocker; }

    Services _services;
    // The locker the composition gave, put back when a scene lets go.
    std::shared_ptr<GameUiLocker> _composedLocker;
    std::shared_ptr<IBonusModificatorTagContainerView> _bonusTagContainerView;
    std::shared_ptr<Tallyrun::Coins::IAnimatedCoinsValueProvider> _animatedCoinsValueProvider;
    std::shared_ptr<Boosters::IBoosterAnimationController> _addsAnimationController;
    std::shared_ptr<Boosters::IBoosterAnimationController> _hintsAnimationController;
    Core::Tasks::TaskCompletionSource<bool> _windowTaskCompletionSource;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
