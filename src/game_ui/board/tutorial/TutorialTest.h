#pragma once

#include "game_ui/board/tutorial/TutorialBase.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {
class BoardAllowanceRuleBase;
class IBoardAllowance;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Utils {
class IUpdateProvider;
}

namespace Corvane::Tallyrun::GameUi {

// A minimal tutorial: forbids unselecting and completes itself after five
// seconds. Nothing in the game makes one; it shows the tutorial contract at
// its smallest. The allowance and the update provider must outlive it.
class TutorialTest final : public TutorialBase {
public:
    static constexpr float Duration = 5.0f;

    TutorialTest(std::shared_ptr<Gameplay::IBoardAllowance> boardAllowance,
                 Utils::IUpdateProvider& updateProvider);
    ~TutorialTest() override;

    void Start() override;
    void Clear() override;

protected:
    void OnComplete() override {}

private:
    void Update();

    std::shared_ptr<Gameplay::IBoardAllowance> _boardAllowance;
    Utils::IUpdateProvider* _updateProvider;
    std::shared_ptr<const Gameplay::BoardAllowanceRuleBase> _allowanceRule;
    float _timer = 0;
    bool _started = false;
};

} // namespace Corvane::Tallyrun::GameUi
