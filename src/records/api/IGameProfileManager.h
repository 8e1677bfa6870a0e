#pragma once

#include "base/Subscription.h"
#include "records/api/GameProfileData.h"
#include "records/balance/GameSettings.h"
#include "session/api/GameType.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Gameplay {
class IGameData;
}

namespace Corvane::Tallyrun::Data {

// The saved profile of the selected game ("save/game/" + data string + "/" +
// id + "_profile.bin"). Every change saves the whole record at once.
class IGameProfileManager {
public:
    virtual ~IGameProfileManager() = default;

    // Selects and loads the game's record (a new one when it has none).
    virtual void PrepareGame(Gameplay::GameType gameType, const std::string& id) = 0;
    virtual void SetCurrentGameData(std::shared_ptr<Gameplay::IGameData> gameData) = 0;
    // May be null.
    virtual std::shared_ptr<Gameplay::IGameData> CurrentGameData() const = 0;
    // The selected game has a saved record.
    virtual bool Exists() const = 0;
    // Deletes the file; with keepCache the record stays readable in memory.
    virtual void DeleteData(bool keepCache) = 0;
    // The game balance; null when none is loaded.
    virtual std::shared_ptr<const Tallyrun::GameSettings> GameSettings() const = 0;

    virtual const GameProfileData& Data() const = 0;
    // Applies `change` to the record and saves it when anything changed.
    virtual void Change(const std::function<void(GameProfileData&)>& change) = 0;
    // Called after every change that moves AddsLeft(), whichever field moved it.
    [[nodiscard]] virtual Base::Subscription SubscribeAddsLeftChanged(std::function<void()> handler) = 0;
    // The last PrepareGame found a saved record it could not read: the record
    // is then a new one.
    virtual bool SavedProfileWasUnreadable() const { return false; }
};

} // namespace Corvane::Tallyrun::Data
