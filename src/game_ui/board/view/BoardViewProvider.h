#pragma once

#include <memory>

namespace Corvane::Tallyrun::Gameplay {
class IGameUiLocker;
class SignalsToGameplay;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

// Carries the running game's view-to-gameplay bus and input lock to the
// board-side windows. One empty instance lives for the whole run; the game
// scene's start fills both. Either may be null between games.
class BoardViewProvider {
public:
    const std::shared_ptr<Gameplay::SignalsToGameplay>& SignalsToGameplay() const {
        return _signalsToGameplay;
    }
    void SetSignalsToGameplay(std::shared_ptr<Gameplay::SignalsToGameplay> value) {
        _signalsToGameplay = std::move(value);
    }
    const std::shared_ptr<Gameplay::IGameUiLocker>& UiLocker() const { return _uiLocker; }
    void SetUiLocker(std::shared_ptr<Gameplay::IGameUiLocker> value) { _uiLocker = std::move(value); }

private:
    std::shared_ptr<Gameplay::SignalsToGameplay> _signalsToGameplay;
    std::shared_ptr<Gameplay::IGameUiLocker> _uiLocker;
};

} // namespace Corvane::Tallyrun::GameUi
