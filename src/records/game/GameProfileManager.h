#pragma once

#include "records/api/IGameProfileManager.h"
#include "records/game/MainWindowArgs.h"
#include "records/save/DataManagerBaseWithNotify.h"
#include "records/settings/GameBalanceLoader.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Data {

// The saved profile of the selected game ("save/game/<mode>/<id>_profile.bin")
// and the unsaved values of the running game: its game data, the menu's
// next arguments, the games started in this run and the balance in force.
// Every changed field is announced by its name ("UserScore", ...) and the
// whole record saved; a change of MaxAddsAllowed, StageBonusAdds or
// StageAddsUsed (asked for, even when equal), or any change that moves the
// adds left, also announces "AddsLeft".
// After DeleteData the key is forgotten: the record stays readable and
// changes are no longer written.
class GameProfileManager final : public IGameProfileManager,
                                 public DataSave::DataManagerBaseWithNotify<GameProfileData> {
public:
    GameProfileManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                       std::shared_ptr<const GameBalanceLoader> balanceLoader);

    void PrepareGame(Gameplay::GameType gameType, const std::string& id) override;
    void SetCurrentGameData(std::shared_ptr<Gameplay::IGameData> gameData) override {
        _currentGameData = std::move(gameData);
    }
    std::shared_ptr<Gameplay::IGameData> CurrentGameData() const override { return _currentGameData; }
    bool Exists() const override;
    void DeleteData(bool keepCache) override;
    std::shared_ptr<const Tallyrun::GameSettings> GameSettings() const override { return _gameSettings; }
    void SetGameSettings(std::shared_ptr<const Tallyrun::GameSettings> settings) {
        _gameSettings = std::move(settings);
    }
    // The balance of the installed package `name`.
    void LoadGameBalance(const std::string& name);

    const GameProfileData& Data() const override;
    // Raises each changed field's name, then "AddsLeft" when the adds left moved.
    void Change(const std::function<void(GameProfileData&)>& change) override;
    Base::Subscription SubscribeAddsLeftChanged(std::function<void()> handler) override;
    bool SavedProfileWasUnreadable() const override { return _unreadable; }
    // One field's setter: `Set(&GameProfileData::UserScore, 10)`.
    template <class F> void Set(F GameProfileData::*field, const F& value) {
        Apply([&](GameProfileData& data) { data.*field = value; }, IsAddsField(field));
    }
    std::int32_t AddsLeft() const { return Data().AddsLeft(); }

    const std::shared_ptr<MainWindowArgs>& GetMainWindowArgs() const { return _mainWindowArgs; }
    void SetMainWindowArgs(std::shared_ptr<MainWindowArgs> args) { _mainWindowArgs = std::move(args); }
    void ClearMainWindowArgs() { _mainWindowArgs.reset(); }
    std::int32_t PlayTimesInCurrentSession = 0;

protected:
    std::string DataKey() const override;
    void OnDefaultDataCreated() override { _madeFresh = true; }
    void OnDataDeleted() override;

private:
    bool _madeFresh = false;
    bool _unreadable = false;
    // The three setters that make up the adds left announce "AddsLeft" even
    // when equal; any other change announces it when the adds left moved.
    template <class F> static bool IsAddsField(F GameProfileData::*field) {
        if constexpr (std::is_same_v<F, std::int32_t>) {
            return field == &GameProfileData::MaxAddsAllowed || field == &GameProfileData::StageBonusAdds ||
                   field == &GameProfileData::StageAddsUsed;
        } else {
            return false;
        }
    }
    void Apply(const std::function<void(GameProfileData&)>& change, bool announceAddsLeft);

    const std::shared_ptr<const GameBalanceLoader> _balanceLoader;
    std::string _mode;
    std::string _id;
    std::shared_ptr<Gameplay::IGameData> _currentGameData;
    std::shared_ptr<MainWindowArgs> _mainWindowArgs;
    std::shared_ptr<const Tallyrun::GameSettings> _gameSettings;
};

} // namespace Corvane::Tallyrun::Data
