#pragma once

#include "base/Subscription.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Platform {
class IGameAnalyticsSender;
}
namespace Corvane::Tallyrun::Gameplay {
class IGameEvents;
}
namespace Corvane::Tallyrun::Gameplay::CountingDigits {
class DigitCountingDataManager;
class IBoardDigitCounter;
class IBoardDigitCounterActivation;
} // namespace Corvane::Tallyrun::Gameplay::CountingDigits

namespace Corvane::Tallyrun::GameUi {

class DigitsPanelView;
class GameWindowController;

// Attaches the digits panel of each game window that opens (or comes back
// on top) to the digit counter, when the panel is on for this player, and
// lets it go when the window closes; when the window swaps its view for a
// new orientation, the new view's panel takes over. Shows the onboarding
// hint once per installation. One for the process; main thread only.
class DigitsPanelController {
public:
    struct Services {
        std::shared_ptr<Platform::IGameAnalyticsSender> AnalyticsSender;
        std::shared_ptr<Gameplay::CountingDigits::DigitCountingDataManager> DigitCountingData;
        std::shared_ptr<Gameplay::CountingDigits::IBoardDigitCounter> BoardDigitCounter;
        std::shared_ptr<Gameplay::CountingDigits::IBoardDigitCounterActivation> Activation;
        std::shared_ptr<Gameplay::IGameEvents> GameEvents;
    };

    // Every service is required (ArgumentNullException naming it).
    explicit DigitsPanelController(Services services);
    DigitsPanelController(const DigitsPanelController&) = delete;
    DigitsPanelController& operator=(const DigitsPanelController&) = delete;
    ~DigitsPanelController() { Dispose(); }

    void Dispose();
    // What the window events do, by the panel of the window concerned (null
    // for a window that is not a game window).
    void OnGameWindowOpened(DigitsPanelView* panel);
    void OnGameWindowClosed(DigitsPanelView* panel);
    // The open game window now shows `panel` (its new view's): the panel
    // shows the counter's digits and gets what follows.
    void OnGameWindowViewChanged(DigitsPanelView* panel);
    bool IsAttached() const { return !_subscriptions.empty(); }

private:
    void TryShowOnboarding();
    void Subscribe();

    Services _services;
    DigitsPanelView* _digitsPanelView = nullptr;
    bool _isDigitCountingPanelActivated = false;
    std::vector<Base::Subscription> _subscriptions;
    Base::Subscription _windowOpened;
    Base::Subscription _windowClosed;
    Base::Subscription _orientationChanged;
    std::weak_ptr<GameWindowController> _gameWindow;
};

} // namespace Corvane::Tallyrun::GameUi
