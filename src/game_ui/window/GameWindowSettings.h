#pragma once

#include "session/signals/ISignalsToGameplayReceiver.h"
#include "session/signals/ISignalsToGameplaySender.h"
#include "session/signals/ISignalsToViewReceiver.h"
#include "session/signals/ISignalsToViewSender.h"

#include <memory>

namespace Corvane::Engine {
class RectTransform;
}
namespace Corvane::Tallyrun::Gameplay {
class GameUiLocker;
}

namespace Corvane::Tallyrun::GameUi {

// What the game scene hands the game window when it opens it.
struct GameWindowSettings {
    // The scene's view-to-game bus serves as both the sender and the
    // receiver; the game-to-view sides are the project's (from the window's
    // services when the scene leaves them empty).
    GameWindowSettings(std::shared_ptr<Gameplay::ISignalsToGameplaySender> signalsToGameplay,
                       Engine::RectTransform* boardTransform,
                       std::shared_ptr<Gameplay::GameUiLocker> uiLocker,
                       std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> signalsToViewReceiver)
        : SignalsToGameplay(std::move(signalsToGameplay)), BoardTransform(boardTransform),
          UILocker(std::move(uiLocker)), SignalsToViewReceiver(std::move(signalsToViewReceiver)) {}

    std::shared_ptr<Gameplay::ISignalsToGameplaySender> SignalsToGameplay;
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> SignalsReceiver;
    // The board's scroll content; its width sets the score panels' width.
    // Owned by the scene, which outlives the window.
    Engine::RectTransform* BoardTransform = nullptr;
    std::shared_ptr<Gameplay::GameUiLocker> UILocker;
    std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> SignalsToViewReceiver;
    std::shared_ptr<Gameplay::ISignalsToViewSender> SignalsToViewSender;
};

} // namespace Corvane::Tallyrun::GameUi
