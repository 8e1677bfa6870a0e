#pragma once

#include <memory>

namespace Corvane::Tallyrun::Gameplay {
class ISignalsToGameplaySender;
class ISignalsToViewReceiver;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

// What the game scene hands the tutorial window when it opens it.
struct TutorialWindowSettings {
    // The scene's view-to-gameplay bus. The receiver of the game's view
    // signals is the window's services' when left empty.
    explicit TutorialWindowSettings(
        std::shared_ptr<Gameplay::ISignalsToGameplaySender> signalsToGameplay,
        std::shared_ptr<Gameplay::ISignalsToViewReceiver> signalsReceiver = nullptr)
        : SignalsToGameplay(std::move(signalsToGameplay)), SignalsReceiver(std::move(signalsReceiver)) {}

    std::shared_ptr<Gameplay::ISignalsToGameplaySender> SignalsToGameplay;
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> SignalsReceiver;
};

} // namespace Corvane::Tallyrun::GameUi
