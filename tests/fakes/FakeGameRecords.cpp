/*
 * Carries out the saving, loading and deleting of per-game records. A prepare call picks the file
 * that later calls work on, with FakeRecordFolder building its path. Profile and stage records
 * live in maps keyed by that path, and their file only marks that the record exists; the board is
 * really written out and read back. Deleting removes the file, and keepCache decides whether the
 * profile, stages or board in hand survive.
 */
#include "fakes/FakeGameRecords.h"

#include "base/Exceptions.h"
#include "board/format/BoardDataSerializer.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Corvane::Fakes {

using namespace Tallyrun;
using namespace Tallyrun::Gameplay;

std::filesystem::path FakeRecordFolder::PathOf(Gameplay::GameType type, const std::string& id,
                                               const std::string& suffix) const {
    return _root / "save" / "game" / GameTypeExtensions::ToDataString(type) / (id + suffix);
}

void FakeRecordFolder::Touch(const std::filesystem::path& path) const {
    if (path.empty()) {
        return;
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "record";
}

std::vector<std::string> FakeRecordFolder::List() const {
    std::vector<std::string> files;
    if (!std::filesystem::exists(_root)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_root)) {
        if (entry.is_regular_file()) {
            // Forward slashes on every platform let tests compare plain strings.
            files.push_back(std::filesystem::relative(entry.path(), _root).generic_string());
        }
    }
    // Directory iteration has no fixed order.
    std::sort(files.begin(), files.end());
    return files;
}

void FakeGameProfileManager::PrepareGame(Gameplay::GameType gameType, const std::string& id) {
    _path = _folder->PathOf(gameType, id, "_profile.bin");
    const auto it = _saved.find(_path);
    // The kept copy counts only while its file is there, so removing the file from disk resets the
    // game to a default record.
    _data = it != _saved.end() && std::filesystem::exists(_path) ? it->second : Data::GameProfileData();
}

bool FakeGameProfileManager::Exists() const {
    return !_path.empty() && std::filesystem::exists(_path);
}

void FakeGameProfileManager::DeleteData(bool keepCache) {
    std::filesystem::remove(_path);
    _saved.erase(_path);
    // The path stays selected either way, so a later Change() that alters the record makes the
    // file again.
    if (!keepCache) {
        _data = {};
    }
}

void FakeGameProfileManager::Change(const std::function<void(Data::GameProfileData&)>& change) {
    // Working on a copy allows the comparison below, and leaves the record as it was if the
    // callback throws.
    Data::GameProfileData next = _data;
    change(next);
    if (next == _data) {
        return;
    }
    // Must be worked out before _data is replaced, or the two counts would be equal.
    const bool addsMoved = next.AddsLeft() != _data.AddsLeft();
    _data = next;
    _saved[_path] = _data;
    _folder->Touch(_path);
    ++Saves;
    if (addsMoved) {
        // Raised last, so handlers see the new data with the file in place.
        _addsLeftChanged.Invoke();
    }
}

void FakeStagesDataManager::PrepareGame(Gameplay::GameType gameType, const std::string& id) {
    _path = _folder->PathOf(gameType, id, "_stages.bin");
    const auto it = _saved.find(_path);
    _stages = it != _saved.end() && std::filesystem::exists(_path) ? it->second
                                                                   : std::vector<Data::StageProfileData>();
}

Data::StageProfileData FakeStagesDataManager::Get(int index) const {
    if (index < 0) {
        throw Base::ArgumentException("stageIdx can not be negative", "stageIdx");
    }
    // Reading past the end gives a default record without growing the list.
    return static_cast<std::size_t>(index) < _stages.size() ? _stages[static_cast<std::size_t>(index)]
                                                            : Data::StageProfileData();
}

void FakeStagesDataManager::Set(int index, const Data::StageProfileData& record) {
    if (index < 0) {
        throw Base::ArgumentException("stageIdx can not be negative", "stageIdx");
    }
    if (_stages.size() <= static_cast<std::size_t>(index)) {
        // Gaps are filled with default records: setting index 3 when one record exists grows the
        // list to 4, leaving 1 and 2 at defaults.
        _stages.resize(static_cast<std::size_t>(index) + 1);
    }
    _stages[static_cast<std::size_t>(index)] = record;
    _saved[_path] = _stages;
    _folder->Touch(_path);
}

void FakeStagesDataManager::DeleteData(bool keepCache) {
    std::filesystem::remove(_path);
    _saved.erase(_path);
    if (!keepCache) {
        _stages.clear();
    }
}

void FakeGameTimeManager::PrepareGame(Gameplay::GameType gameType, const std::string& id) {
    _path = _folder->PathOf(gameType, id, "_time.bin");
}

void FakeGameTimeManager::DeleteData(bool) {
    std::filesystem::remove(_path);
}

void FakeGameModelManager::PrepareData(Gameplay::GameType gameType, const std::string& id) {
    _gameType = gameType;
    _gameId = id;
    _path = _folder->PathOf(gameType, id, "_data.bin");
    std::ifstream in(_path, std::ios::binary);
    if (in) {
        // The extra parentheses stop this from being read as a function declaration.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        _model = std::make_shared<BoardModel>(
            BoardDataSerializer::Deserialize(std::span<const std::uint8_t>(bytes)),
            BoardModelSettings::Default());
    } else {
        // This new board is held in memory alone until Save() or SetModel() writes it.
        _model = std::make_shared<BoardModel>(9, BoardModelSettings::Default(), BoardRules());
    }
}

bool FakeGameModelManager::Exists(Gameplay::GameType gameType, const std::string& id) const {
    return std::filesystem::exists(_folder->PathOf(gameType, id, "_data.bin"));
}

void FakeGameModelManager::Save() {
    // Tutorial boards are never written, nor is anything before PrepareData() has given an id.
    if (_gameType == Gameplay::GameType::Tutorial || !_model || _gameId.empty()) {
        return;
    }
    std::filesystem::create_directories(_path.parent_path());
    const auto bytes = BoardDataSerializer::Serialize(_model->GetData());
    std::ofstream(_path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ++Saves;
}

void FakeGameModelManager::SetModel(std::shared_ptr<BoardModel> model) {
    if (!model) {
        throw Base::ArgumentNullException("model");
    }
    _model = std::move(model);
    // The new board is saved at once under the game already selected; for a tutorial it is
    // replaced in memory but no file appears.
    Save();
}

void FakeGameModelManager::DeleteData(bool keepCache) {
    std::filesystem::remove(_path);
    if (!keepCache) {
        _model.reset();
    }
}

} // namespace Corvane::Fakes
