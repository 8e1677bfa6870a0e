#pragma once

#include "economy/api/IBoosterFacade.h"
#include "economy/api/IGameWindowBoosters.h"
#include "economy/boosters/BoosterServices.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Boosters {
class AddBoosterController;
class BoosterControllerBase;
class HammerBoosterController;
class HintBoosterController;
} // namespace Corvane::Tallyrun::Boosters

namespace Corvane::Tallyrun::Boosters {

// The three buttons of one game window and their shared state. Made once
// per game scene; the game controller hands over the running game's host,
// the game window its buttons, and the rewarded flow
// of the game window reports back through OnRewardCompleted and
// OnRewardDone. Main thread only.
class BoosterFacade final : public IBoosterFacade, public IGameWindowBoosters {
public:
    explicit BoosterFacade(BoosterServices services);

    std::optional<BoosterType> ActiveBooster() const override { return _activeBooster; }
    void SetActiveBooster(std::optional<BoosterType> booster) { _activeBooster = booster; }

    void Init(Buttons buttons, std::function<HandState()> getOnboardingState) override;
    void AttachHost(Gameplay::IBoosterHost* host) override;
    // The hint counter animates the grant while the game window is open.
    void TryAddBonusHints() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void HammerDeactivate() override;
    void OnEndGame(bool isWin) override;

    // A type without a rewardable controller throws
    // ArgumentOutOfRangeException("boosterType").
    void OnRewardCompleted(BoosterType type) override;
    void OnRewardDone(BoosterType type) override;

    HintBoosterController& Hint() { return *_hint; }
    HammerBoosterController& Hammer() { return *_hammer; }
    AddBoosterController& Add() { return *_add; }
    const std::shared_ptr<HammerBoosterController>& HammerController() const { return _hammer; }

private:
    BoosterControllerBase* Find(BoosterType type) const;

    const BoosterServices _services;
    std::optional<BoosterType> _activeBooster;
    std::shared_ptr<AddBoosterController> _add;
    std::shared_ptr<HintBoosterController> _hint;
    std::shared_ptr<HammerBoosterController> _hammer;
    std::int32_t _latestRewardAmount = 0;
    bool _isBoosterApplied = false;
    bool _isSubscribed = false;
};

} // namespace Corvane::Tallyrun::Boosters
