/*
 * Start adds a board rule and subscribes Update, which adds up frame times until the duration has
 * passed and then calls Complete; Clear takes back both. The _started flag tells whether there is
 * anything to take back, so Clear may be called twice or without a Start.
 */
#include "game_ui/board/tutorial/TutorialTest.h"

#include "base/Exceptions.h"
#include "engine/Time.h"
#include "session/api/BoardAllowanceRules.h"
#include "session/api/IBoardAllowance.h"
#include "ui/runtime/IUpdateProvider.h"

namespace Corvane::Tallyrun::GameUi {

TutorialTest::TutorialTest(std::shared_ptr<Gameplay::IBoardAllowance> boardAllowance,
                           Utils::IUpdateProvider& updateProvider)
    : _boardAllowance(std::move(boardAllowance)), _updateProvider(&updateProvider),
      _allowanceRule(std::make_shared<Gameplay::BoardAllowanceRuleDisableUnselecting>()) {
    if (!_boardAllowance) {
        throw Base::ArgumentNullException("boardAllowance");
    }
}

TutorialTest::~TutorialTest() {
    if (_started) {
        // The update method is bound to this object, so the provider must drop it before the
        // object goes.
        _updateProvider->UnsubscribeUpdate(Utils::UpdateMethod::Of<&TutorialTest::Update>(this));
    }
}

void TutorialTest::Start() {
    _started = true;
    _updateProvider->SubscribeUpdate(Utils::UpdateMethod::Of<&TutorialTest::Update>(this));
    _boardAllowance->AddRule(_allowanceRule);
}

void TutorialTest::Update() {
    _timer += Engine::Time::deltaTime();
    // The comparison is strict: a timer at exactly 5.0 waits for one more frame.
    if (_timer > Duration) {
        Complete();
    }
}

void TutorialTest::Clear() {
    // The base class is cleared even when the tutorial was never started.
    TutorialBase::Clear();
    if (!_started) {
        return;
    }
    _started = false;
    _updateProvider->UnsubscribeUpdate(Utils::UpdateMethod::Of<&TutorialTest::Update>(this));
    _boardAllowance->RemoveRule(_allowanceRule);
}

} // namespace Corvane::Tallyrun::GameUi
