#pragma once

#include "session/api/ISignalsToGameplayReceiver.h"
#include "session/api/ISignalsToGameplaySender.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/ISignalsToViewSender.h"

#include <memory>

namespace Corvane::Engine {
class RectTransform;
}
namespace Corvane::Tallyrun::Gameplay {
class IGameUiLocker;
}

namespace Corvane::Tallyrun::GameUi {

// What the game scene hands the game window when it opens it.
struct GameWindowSettings {
    // The scene's view-to-game bus serves as both the sender and the
    // receiver; the game-to-view sides are the project's (from the window's
    // services when the scene leaves them empty).
    GameWindowSettings(std::shared_ptr<Gameplay::ISignalsToGameplaySender> signalsToGameplay,
                       Engine::RectTransform* boardTransform,
                       std::shared_ptr<Gameplay::IGameUiLocker> uiLocker,
                       std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> signalsToViewReceiver)
        : SignalsToGameplay(std::move(signalsToGameplay)), BoardTransform(boardTransform),
          UILocker(std::move(uiLocker)), SignalsToViewReceiver(std::move(signalsToViewReceiver)) {}

    std::shared_ptr<Gameplay::ISignalsToGameplaySender> SignalsToGameplay;
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> SignalsReceiver;
    // The board's scroll content; its width sets the score panels' width.
    // Owned by the scene, which outlives the window.
    Engine::RectTransform* BoardTransform = nullptr;
    std::shared_ptr<Gameplay::IGameUiLocker> UILocker;
    std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> SignalsToViewReceiver;
    std::shared_ptr<Gameplay::ISignalsToViewSender> SignalsToViewSender;
};

} // namespace Corvane::Tallyrun::GameUi
