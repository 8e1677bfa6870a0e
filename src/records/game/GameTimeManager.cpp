/*
 * Counts play time in memory and limits how often it is written. The two Add methods raise the
 * counters and mark them dirty, and SaveDataIfDirty writes them on a 30-second mark or when a
 * subscribed notification arrives. PrepareGame flushes the old game's times before it switches the
 * key.
 */
#include "records/game/GameTimeManager.h"

#include "records/game/GameRecordKeys.h"
#include "records/save/RecordValues.h"

namespace Corvane::Tallyrun::Data {

GameTimeManager::GameTimeManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                 Notifications notifications)
    : DataManagerBase(std::move(dataProvider)) {
    if (notifications.ApplicationQuitting) {
        _quitting = notifications.ApplicationQuitting->Subscribe([this] {
            _quitting = {};
            SaveDataIfDirty();
        });
    }
    if (notifications.FocusChanged) {
        _subscriptions.push_back(notifications.FocusChanged->Subscribe([this](bool hasFocus) {
            if (!hasFocus) {
                SaveDataIfDirty();
            }
        }));
    }
    // Both advert kinds get the same handler, and only the shown state saves.
    for (auto* adverts : {notifications.InterstitialStateChanged, notifications.RewardedStateChanged}) {
        if (adverts) {
            _subscriptions.push_back(adverts->Subscribe([this](Platform::AdState state) {
                if (state == Platform::AdState::shown) {
                    SaveDataIfDirty();
                }
            }));
        }
    }
}

std::string GameTimeManager::DataKey() const {
    return GameRecordKey(_mode, _id, "_time.bin");
}

void GameTimeManager::PrepareGame(Gameplay::GameType gameType, const std::string& id) {
    // Must come before the key changes, or the previous game's times would be written under the
    // new game's key.
    SaveDataIfDirty();
    _mode = Gameplay::GameTypeExtensions::ToDataString(gameType);
    _id = id;
    LoadData();
}

const GameData::GameTimeData& GameTimeManager::Times() const {
    static const GameData::GameTimeData empty;
    const auto& data = Data();
    return data ? *data : empty;
}

void GameTimeManager::SetLevelTimeClear(std::int32_t value) {
    SetField(MutableData().LevelTimeClear, value);
}
void GameTimeManager::SetLevelTimeAdd(std::int32_t value) {
    SetField(MutableData().LevelTimeAdd, value);
}
void GameTimeManager::SetLevelTimeAction(std::int32_t value) {
    SetField(MutableData().LevelTimeAction, value);
}
void GameTimeManager::SetTimeOnMatch(std::int32_t value) {
    SetField(MutableData().TimeOnMatch, value);
}
void GameTimeManager::SetLevelTime(std::int32_t value) {
    SetField(MutableData().LevelTime, value);
}
void GameTimeManager::SetLevelTimeOnBoard(std::int32_t value) {
    SetField(MutableData().LevelTimeOnBoard, value);
}

void GameTimeManager::AddSeconds(std::int32_t seconds) {
    auto& data = MutableData();
    data.LevelTime += seconds;
    data.LevelTimeClear += seconds;
    data.LevelTimeAdd += seconds;
    data.LevelTimeAction += seconds;
    // Set before the check below, since SaveDataIfDirty returns at once when neither flag is set.
    // A LevelTime of 29 plus 1 second gives 30, and 30 % 30 is 0, so it saves.
    _isDirty = true;
    if (data.LevelTime % 30 == 0) {
        SaveDataIfDirty();
    }
}

void GameTimeManager::AddSecondsBoard(std::int32_t seconds) {
    auto& data = MutableData();
    data.LevelTimeOnBoard += seconds;
    data.TimeOnMatch += seconds;
    // Listeners get the new total before any write of it.
    ChangeTimeOnBoard.Invoke(data.LevelTimeOnBoard);
    _isBoardDirty = true;
    if (data.LevelTimeOnBoard % 30 == 0) {
        SaveDataIfDirty();
    }
}

void GameTimeManager::SaveDataIfDirty() {
    if (!_isDirty && !_isBoardDirty) {
        return;
    }
    // Both groups of times live in one record, so one write covers both flags. They are cleared
    // afterwards, so they stay set if SaveData throws.
    SaveData();
    _isDirty = false;
    _isBoardDirty = false;
}

} // namespace Corvane::Tallyrun::Data
