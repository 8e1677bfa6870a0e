#pragma once

#include "board/model/BoardModel.h"
#include "session/api/GameType.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Data {

// The saved board of the selected game (id + "_data.bin").
class IGameModelManager {
public:
    virtual ~IGameModelManager() = default;

    virtual Gameplay::GameType GameType() const = 0;
    virtual const std::string& GameId() const = 0;
    // The loaded board; an empty 9-wide board when the game has none saved.
    virtual std::shared_ptr<Gameplay::BoardModel> Model() const = 0;
    virtual void PrepareData(Gameplay::GameType gameType, const std::string& id) = 0;
    virtual bool Exists(Gameplay::GameType gameType, const std::string& id) const = 0;
    // Writes the board; nothing for the tutorial, without a board or an id.
    virtual void Save() = 0;
    // Stores and saves; null throws ArgumentNullException("model").
    virtual void SetModel(std::shared_ptr<Gameplay::BoardModel> model) = 0;
    virtual void DeleteData(bool keepCache) = 0;
    // The last PrepareData found a saved board it could not read (damaged or
    // unreadable): the board is then the empty one.
    virtual bool SavedBoardWasUnreadable() const { return false; }
};

} // namespace Corvane::Tallyrun::Data
