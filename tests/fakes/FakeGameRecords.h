/*
 * Provides test doubles for the game's record managers; those that keep files share one folder
 * object and track one selected game at a time. A test builds a FakeRecordFolder, hands it to the
 * managers, and calls PrepareGame() or PrepareData() before any save, since that sets the path.
 * From then on each manager works on its current record, and List() on the shared folder shows the
 * combined effect on disk. The two small structs at the end use no folder and just return values a
 * test sets.
 */
#pragma once

#include "base/Event.h"
#include "economy/api/IExtraChallengeDataManager.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "records/api/IGameTimeManager.h"
#include "records/api/IStagesDataManager.h"
#include "records/api/IUserProfileManager.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Per-game record managers over a data folder: each selected game's record
// is a file "save/game/<data string>/<id>_<kind>.bin" below the folder, so
// tests can list what a step saved or deleted. Record contents stay in
// memory (the board is written in the board format and read back).
namespace Corvane::Fakes {

using Tallyrun::Gameplay::GameType;

// Deals in paths and file presence; it never reads a file's contents. Construction creates
// nothing, so the root may not exist until the first save.
class FakeRecordFolder {
public:
    explicit FakeRecordFolder(std::filesystem::path root) : _root(std::move(root)) {}
    std::filesystem::path PathOf(GameType type, const std::string& id, const std::string& suffix) const;
    void Touch(const std::filesystem::path& path) const;
    // Every file below the folder, relative and sorted.
    std::vector<std::string> List() const;

private:
    std::filesystem::path _root;
};

// Switching games keeps earlier profiles: each altered profile is stored by path, and selecting
// its game again brings it back if its file still exists.
class FakeGameProfileManager final : public Tallyrun::Data::IGameProfileManager {
public:
    explicit FakeGameProfileManager(std::shared_ptr<FakeRecordFolder> folder) : _folder(std::move(folder)) {}

    void PrepareGame(GameType gameType, const std::string& id) override;
    void SetCurrentGameData(std::shared_ptr<Tallyrun::Gameplay::IGameData> gameData) override {
        _gameData = gameData;
    }
    std::shared_ptr<Tallyrun::Gameplay::IGameData> CurrentGameData() const override { return _gameData; }
    bool Exists() const override;
    void DeleteData(bool keepCache) override;
    std::shared_ptr<const Tallyrun::GameSettings> GameSettings() const override { return Settings; }
    const Tallyrun::Data::GameProfileData& Data() const override { return _data; }
    void Change(const std::function<void(Tallyrun::Data::GameProfileData&)>& change) override;
    Base::Subscription SubscribeAddsLeftChanged(std::function<void()> handler) override {
        return _addsLeftChanged.Subscribe(std::move(handler));
    }

    // Null until a test sets it.
    std::shared_ptr<const Tallyrun::GameSettings> Settings;
    // Goes up when Change() alters the record; a callback that leaves it equal isn't counted.
    int Saves = 0;

private:
    std::shared_ptr<FakeRecordFolder> _folder;
    // Empty until PrepareGame(), which makes Exists() false.
    std::filesystem::path _path;
    std::map<std::filesystem::path, Tallyrun::Data::GameProfileData> _saved;
    Tallyrun::Data::GameProfileData _data;
    // Held apart from the record: neither PrepareGame() nor DeleteData() touches it.
    std::shared_ptr<Tallyrun::Gameplay::IGameData> _gameData;
    Base::Event<> _addsLeftChanged;
};

class FakeStagesDataManager final : public Tallyrun::Data::IStagesDataManager {
public:
    explicit FakeStagesDataManager(std::shared_ptr<FakeRecordFolder> folder) : _folder(std::move(folder)) {}

    void PrepareGame(GameType gameType, const std::string& id) override;
    Tallyrun::Data::StageProfileData Get(int index) const override;
    void Set(int index, const Tallyrun::Data::StageProfileData& record) override;
    void DeleteData(bool keepCache) override;

private:
    std::shared_ptr<FakeRecordFolder> _folder;
    std::filesystem::path _path;
    std::map<std::filesystem::path, std::vector<Tallyrun::Data::StageProfileData>> _saved;
    // Positions are stage indexes. Set() copies the whole list into _saved each time.
    std::vector<Tallyrun::Data::StageProfileData> _stages;
};

// The file here is just a marker: the time isn't stored per game, so Seconds carries over when
// another game is selected and after DeleteData().
class FakeGameTimeManager final : public Tallyrun::Data::IGameTimeManager {
public:
    explicit FakeGameTimeManager(std::shared_ptr<FakeRecordFolder> folder) : _folder(std::move(folder)) {}

    void PrepareGame(GameType gameType, const std::string& id) override;
    float LevelTime() const override { return Seconds; }
    void DeleteData(bool keepCache) override;
    // Writes the selected game's file.
    void Save() const { _folder->Touch(_path); }

    float Seconds = 0;

private:
    std::shared_ptr<FakeRecordFolder> _folder;
    std::filesystem::path _path;
};

class FakeGameModelManager final : public Tallyrun::Data::IGameModelManager {
public:
    explicit FakeGameModelManager(std::shared_ptr<FakeRecordFolder> folder) : _folder(std::move(folder)) {}

    Tallyrun::Gameplay::GameType GameType() const override { return _gameType; }
    const std::string& GameId() const override { return _gameId; }
    // Callers share the live board, so their edits are in the next Save(). PrepareData() makes a
    // new object, and pointers taken earlier keep the old board. Null before a board is prepared
    // or set, and after DeleteData(false).
    std::shared_ptr<Tallyrun::Gameplay::BoardModel> Model() const override { return _model; }
    void PrepareData(Tallyrun::Gameplay::GameType gameType, const std::string& id) override;
    bool Exists(Tallyrun::Gameplay::GameType gameType, const std::string& id) const override;
    void Save() override;
    void SetModel(std::shared_ptr<Tallyrun::Gameplay::BoardModel> model) override;
    void DeleteData(bool keepCache) override;

    // Counts the saves that go ahead, those through SetModel() included; calls that Save() turns
    // away don't count.
    int Saves = 0;

private:
    std::shared_ptr<FakeRecordFolder> _folder;
    Tallyrun::Gameplay::GameType _gameType = Tallyrun::Gameplay::GameType::Default;
    std::string _gameId;
    std::filesystem::path _path;
    std::shared_ptr<Tallyrun::Gameplay::BoardModel> _model;
};

// Counters without a file: what a setter stores is what the matching getter returns, and
// FinishedLevels, which has no setter, is changed through the field.
struct FakeUserProfileManager final : public Tallyrun::Data::IUserProfileManager {
    std::int32_t StartedLevels = 0;
    std::int32_t TotalStartedLevels() const override { return StartedLevels; }
    void SetTotalStartedLevels(std::int32_t value) override { StartedLevels = value; }
    std::int32_t FinishedLevels = 0;
    std::int32_t HintsHeld = 0;
    std::int32_t TotalFinishedLevels() const override { return FinishedLevels; }
    std::int32_t Hints() const override { return HintsHeld; }
    void SetHints(std::int32_t value) override { HintsHeld = value; }
};

struct FakeExtraChallengeDataManager final : public Tallyrun::Economy::IExtraChallengeDataManager {
    bool Bet = false;
    bool HasCurrentBet() const override { return Bet; }
};

} // namespace Corvane::Fakes
