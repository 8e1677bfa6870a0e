/*
 * Keeps one selected game's board in memory and moves it between there and the data provider.
 * PrepareData selects the game and reads its bytes, trying the record format first and the older
 * one second, and falls back to an empty board. Save and SetModel write the board under the key
 * built from the selected type and id, so a game has to be selected before either can store
 * anything. DeleteData ends the selection by clearing the id.
 */
#include "records/game/GameModelManager.h"

#include "base/Exceptions.h"
#include "board/format/BoardDataSerializer.h"
#include "board/records/BoardDataBinary.h"
#include "board/records/BoardDataConverter.h"
#include "core/api/NoGameErrors.h"
#include "core/data/CoreDataValues.h"
#include "core/data/RequiredArgument.h"
#include "records/game/GameRecordKeys.h"
#include "records/save/RecordValues.h"
#include "records/serialization/BinarySerializerFacade.h"

#include <algorithm>
#include <vector>

namespace Corvane::Tallyrun::Data {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Gameplay::BoardCellPtr;
using Gameplay::BoardData;
using Gameplay::BoardDataSerializer;
using Gameplay::BoardModel;
using Gameplay::BoardModelSettings;
using Gameplay::BoardRules;

// Null means "not readable as a record" and sends the caller on to the older format. The bytes
// must not be empty, since front() is undefined then; ReadModel checks that first.
std::shared_ptr<BoardData> FromRecord(const Bytes& bytes) {
    if (bytes.front() != 1) {
        return nullptr;
    }
    auto record = DataSave::BinarySerializerFacade::TryDeserialize<Gameplay::Data::BoardDataBinary>(bytes);
    if (!record) {
        return nullptr;
    }
    return Gameplay::Data::BoardDataConverter::Convert(*record);
}

void ReportUnreadableBoard(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, const std::string& key,
                           const std::string& message) {
    errors.SendGameHandledException("GameModelManager.PrepareData",
                                    Platform::ExceptionReason::converting_exception, key, message);
}

} // namespace

GameModelManager::GameModelManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                   std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : _dataProvider(DataManagement::RequiredArgument(std::move(dataProvider), "dataProvider")),
      _errors(Platform::NoGameErrors::Or(std::move(errors))) {}

std::string GameModelManager::GetDataKey(Gameplay::GameType gameType, const std::string& id) {
    return GameRecordKey(gameType, id, "_data.bin");
}

void GameModelManager::PrepareData(Gameplay::GameType gameType, const std::string& id) {
    const std::string key = GetDataKey(gameType, id);
    _gameType = gameType;
    _gameId = id;
    // A file that is there but gives no board was damaged (the save layer
    // sets such a file aside as it reads it).
    const bool saved = !key.empty() && _dataProvider->HasKey<Bytes>(key);
    _model = ReadModel(key);
    // Also true for an existing key whose bytes are empty, a case ReadModel does not report. The
    // flag keeps its value until the next PrepareData.
    _unreadable = saved && !_model;
    if (!_model) {
        // This board exists only in memory: selecting a game writes nothing until Save or SetModel
        // is called.
        _model = std::make_shared<BoardModel>(9, BoardModelSettings::Default(), BoardRules());
    }
}

std::shared_ptr<BoardModel> GameModelManager::ReadModel(const std::string& key) const {
    if (key.empty()) {
        return nullptr;
    }
    const Bytes bytes = _dataProvider->GetValue<Bytes>(key, Bytes());
    if (bytes.empty()) {
        return nullptr;
    }
    // The try spans both formats and the building of the model, so a standard exception from any
    // of them ends as a report and a null result instead of leaving PrepareData.
    try {
        std::shared_ptr<BoardData> data = FromRecord(bytes);
        // Reached for a different first byte, and also when the byte is 1 but the record could not
        // be deserialized or converted.
        if (!data) {
            // Boards saved before the record format.
            data = BoardDataSerializer::Deserialize(std::span<const std::uint8_t>(bytes));
        }
        if (!data) {
            ReportUnreadableBoard(*_errors, key, "The saved board holds no board");
            return nullptr;
        }
        return std::make_shared<BoardModel>(std::move(data), BoardModelSettings::Default());
    } catch (const std::exception& failure) {
        ReportUnreadableBoard(*_errors, key, failure.what());
        return nullptr;
    }
}

bool GameModelManager::Exists(Gameplay::GameType gameType, const std::string& id) const {
    const std::string key = GetDataKey(gameType, id);
    return !key.empty() && _dataProvider->HasKey<Bytes>(key);
}

void GameModelManager::Save() {
    if (_gameType == Gameplay::GameType::Tutorial || !_model || _gameId.empty()) {
        return;
    }
    _dataProvider->SetValue(GetDataKey(_gameType, _gameId),
                            Gameplay::Data::BoardDataConverter::Convert(_model->GetData()));
}

void GameModelManager::SetModel(std::shared_ptr<Gameplay::BoardModel> model) {
    if (!model) {
        throw Base::ArgumentNullException("model");
    }
    // The model is shared, not copied: later changes through the caller's pointer show here, but
    // reach the provider only with the next Save.
    _model = std::move(model);
    Save();
}

void GameModelManager::DeleteData(bool keepCache) {
    // The key has to be built before the id is cleared below.
    const std::string key = GetDataKey(_gameType, _gameId);
    if (!key.empty()) {
        _dataProvider->Delete<Bytes>(key);
    }
    // Without an id Save does nothing, so a board kept by keepCache cannot bring the deleted file
    // back.
    _gameId.clear();
    if (!keepCache) {
        // Drops only this manager's share; anyone still holding the pointer from Model() keeps the
        // board alive.
        _model.reset();
    }
}

int GameModelManager::NumbersLeft() const {
    if (!_model) {
        return 0;
    }
    return static_cast<int>(std::count_if(_model->Cells().begin(), _model->Cells().end(),
                                          [](const BoardCellPtr& cell) { return !cell->IsClosed(); }));
}

} // namespace Corvane::Tallyrun::Data
