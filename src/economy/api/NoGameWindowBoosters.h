#pragma once

#include "economy/api/IGameWindowBoosters.h"

namespace Corvane::Tallyrun::Boosters {

// A game window without booster buttons: nothing to wire or reward.
class NoGameWindowBoosters final : public IGameWindowBoosters {
public:
    void Init(Buttons, std::function<HandState()>) override {}
    void Subscribe() override {}
    void Unsubscribe() override {}
    void HammerDeactivate() override {}
    void OnEndGame(bool) override {}
    void OnRewardCompleted(BoosterType) override {}
    void OnRewardDone(BoosterType) override {}
};

} // namespace Corvane::Tallyrun::Boosters
