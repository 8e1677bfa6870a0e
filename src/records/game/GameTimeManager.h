#pragma once

#include "base/Event.h"
#include "records/api/IGameTimeManager.h"
#include "records/save/DataManagerBase.h"
#include "records/serialization/GameTimeData.h"
#include "session/api/platform/AdState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Data {

// The play times of the selected game ("save/game/<mode>/<id>_time.bin"),
// in whole seconds. They change every second but are written only when
// LevelTime or LevelTimeOnBoard reaches a multiple of 30, and at the moments
// the game may stop: quitting, losing focus, an advert shown, another game
// selected.
class GameTimeManager final : public IGameTimeManager,
                              public DataSave::DataManagerBase<GameData::GameTimeData> {
public:
    // The platform notifications that save unsaved times; each may be null.
    struct Notifications {
        Base::Event<>* ApplicationQuitting = nullptr;
        // False when the app loses focus.
        Base::Event<bool>* FocusChanged = nullptr;
        Base::Event<Platform::AdState>* InterstitialStateChanged = nullptr;
        Base::Event<Platform::AdState>* RewardedStateChanged = nullptr;
    };

    GameTimeManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider, Notifications notifications);

    // Saves the previous game's unsaved times, then loads this game's.
    void PrepareGame(Gameplay::GameType gameType, const std::string& id) override;
    void DeleteData(bool keepCache) override { DataManagerBase::DeleteData(keepCache); }
    float LevelTime() const override { return static_cast<float>(Times().LevelTime); }

    // Adds to LevelTime, LevelTimeClear, LevelTimeAdd and LevelTimeAction;
    // saves when the new LevelTime is a multiple of 30.
    void AddSeconds(std::int32_t seconds);
    // Adds to LevelTimeOnBoard and TimeOnMatch and raises ChangeTimeOnBoard;
    // saves when the new LevelTimeOnBoard is a multiple of 30.
    void AddSecondsBoard(std::int32_t seconds);
    void SaveDataIfDirty();
    // The new LevelTimeOnBoard.
    Base::Event<std::int32_t> ChangeTimeOnBoard;

    const GameData::GameTimeData& Times() const;
    // Each stores and saves when the value differs.
    void SetLevelTimeClear(std::int32_t value);
    void SetLevelTimeAdd(std::int32_t value);
    void SetLevelTimeAction(std::int32_t value);
    void SetTimeOnMatch(std::int32_t value);
    void SetLevelTime(std::int32_t value);
    void SetLevelTimeOnBoard(std::int32_t value);

protected:
    std::string DataKey() const override;
    void OnDefaultDataCreated() override {}
    void OnDataDeleted() override { _id.clear(); }

private:
    std::string _mode;
    std::string _id;
    bool _isDirty = false;
    bool _isBoardDirty = false;
    std::vector<Base::Subscription> _subscriptions;
    Base::Subscription _quitting;
};

} // namespace Corvane::Tallyrun::Data
