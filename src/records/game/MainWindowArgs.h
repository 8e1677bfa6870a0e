#pragma once

#include "session/api/GameType.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {
class IGameData;
}

namespace Corvane::Tallyrun::Data {

// What the next menu scene opens: the game the player comes from, its data
// (may be null) and whether the player left with the back action.
class MainWindowArgs {
public:
    MainWindowArgs(Gameplay::GameType gameType, bool isBackFromGameScreen,
                   std::shared_ptr<Gameplay::IGameData> gameData)
        : _gameType(gameType), _isBackFromGameScreen(isBackFromGameScreen), _gameData(std::move(gameData)) {}

    Gameplay::GameType GameType() const { return _gameType; }
    const std::shared_ptr<Gameplay::IGameData>& GameData() const { return _gameData; }
    bool IsBackFromGameScreen() const { return _isBackFromGameScreen; }

private:
    Gameplay::GameType _gameType;
    bool _isBackFromGameScreen;
    std::shared_ptr<Gameplay::IGameData> _gameData;
};

} // namespace Corvane::Tallyrun::Data
