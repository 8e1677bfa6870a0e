// Reads arbitrary bytes as the game's saved files are read from disk: one
// key's file of the plain, the compressed and the enciphered data providers
// (as a text, a number and a JSON document), the level statistics kept in
// such a file, the install date of the wrappers' save helper (two copies)
// and a record of the saved-file store with up to three backups. Every read
// gives a value or its default; none may crash, hang or throw past its
// contract (a value of another type than asked is InvalidCastException).
//
// The first byte chooses the reader; the store and the install date split
// the rest into copies at 0xFF 0xFE marks.

#include "FuzzFile.h"
#include "base/Exceptions.h"
#include "core/crypto/AesCryptoProvider.h"
#include "core/data/BinaryFileDataProvider.h"
#include "core/data/CompressedBinaryFileDataProvider.h"
#include "core/data/EncryptedFileDataProvider.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "platform/save/WrapperSaveHelper.h"
#include "records/serialization/BinarySerializerFacade.h"
#include "records/serialization/HighScoresData.h"
#include "records/stats/LevelStatsManager.h"
#include "storage/store/LazyDataWrapper.h"
#include "storage/store/LocalStorage.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Corvane;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const fs::path& Folder() {
    return FuzzScratchFolder("saves");
}

std::vector<std::span<const std::uint8_t>> Copies(std::span<const std::uint8_t> input, std::size_t most) {
    std::vector<std::span<const std::uint8_t>> copies;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < input.size() && copies.size() + 1 < most; ++i) {
        if (input[i] == 0xFF && input[i + 1] == 0xFE) {
            copies.push_back(input.subspan(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    copies.push_back(input.subspan(start));
    return copies;
}

// A stored value of another type is the documented InvalidCastException.
template <class T> void ReadAs(const DataManagement::IDataProvider& provider, T fallback) {
    try {
        (void)provider.GetValue<T>("key", std::move(fallback));
    } catch (const Base::InvalidCastException&) {
    }
}

void ReadEveryKind(const DataManagement::IDataProvider& provider) {
    ReadAs<std::string>(provider, "");
    ReadAs<std::int32_t>(provider, 0);
    ReadAs<nlohmann::json>(provider, nlohmann::json::object());
}

template <class Provider>
void ThroughProvider(const Provider& provider, std::span<const std::uint8_t> input) {
    const auto path = provider.GetPath("key");
    if (!path) {
        __builtin_trap();
    }
    WriteFuzzBytes(*path, input);
    ReadEveryKind(provider);
}

void LevelStats(std::span<const std::uint8_t> input) {
    auto provider = std::make_shared<DataManagement::BinaryFileDataProvider>((Folder() / "stats").string());
    WriteFuzzBytes(*provider->GetPath(Tallyrun::Data::LevelStatsManager::SessionStatsKey), input);
    Tallyrun::Data::LevelStatsManager stats(
        provider, [] { return Core::DateTime(2026, 12, 27, 20, 0, 0, Core::DateTimeKind::Utc); });
    (void)stats.RecordsCount();
    (void)stats.GetMinDate();
    (void)stats.CountGames(Core::DateTime(2026, 12, 27, Core::DateTimeKind::Utc));
    (void)stats.GetGamesPerDayForWholeLastDays(7, false, true);
}

void InstallDate(std::span<const std::uint8_t> input) {
    Platform::WrapperSaveHelper helper(1);
    const fs::path folder = helper.GetDirectory("install_date");
    fs::remove_all(folder);
    const auto copies = Copies(input, 2);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        WriteFuzzBytes(folder / (std::to_string(i) + ".bytes"), copies[i]);
    }
    (void)helper.TryToReadDate("install_date");
}

// The store's wrapper of a real record, decoded by the game's facade.
class ScoresWrapper final : public LocalDataStorage::LazyDataWrapper<Tallyrun::HighScores::HighScoresData> {
protected:
    using Record = Tallyrun::HighScores::HighScoresData;
    using Facade = Tallyrun::DataSave::BinarySerializerFacade;
    std::shared_ptr<Record> Create() override { return std::make_shared<Record>(); }
    std::shared_ptr<Record> TryDeserialize(std::span<const std::uint8_t> bytes) override {
        auto read = Facade::TryDeserializeGenericStatic<Record>(bytes);
        return read ? std::make_shared<Record>(std::move(*read)) : nullptr;
    }
    Bytes Serialize(const Record& data) override { return Facade::TrySerialize(data).ValueOr(Bytes{}); }
    void ValidateDataAfterRead(std::shared_ptr<Record>&) override {}
};

void Store(std::span<const std::uint8_t> input) {
    const fs::path folder = Folder() / "store";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto copies = Copies(input, 3);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        WriteFuzzBytes(folder / ("scores_back0" + std::to_string(i)), copies[i]);
    }
    LocalDataStorage::LocalStorageEnvironment environment;
    environment.PersistentDataPath = Folder().string();
    LocalDataStorage::LocalStorage store(LocalDataStorage::LocalStorageConfig::Create(2),
                                         std::move(environment));
    const auto wrapper = store.CreateDataWrapper<ScoresWrapper>(folder.string(), "scores");
    if (!wrapper->Data()) {
        __builtin_trap(); // a record, read or made anew, always
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Core::InstalledRuntime runtime;
    fs::create_directories(Folder());
    Utils::ApplicationUtils::SetPersistentDirectory((Folder() / "persistent").string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    static const auto json = std::make_shared<Json::LibraryJsonProvider>();
    static const auto crypto =
        std::make_shared<Crypto::AesCryptoProvider>("fuzz password", Bytes{1, 2, 3, 4, 5, 6, 7, 8});
    switch (data[0] % 6) {
    case 0:
        ThroughProvider(DataManagement::BinaryFileDataProvider((Folder() / "plain").string()), input);
        break;
    case 1:
        ThroughProvider(DataManagement::CompressedBinaryFileDataProvider((Folder() / "compressed").string()),
                        input);
        break;
    case 2:
        ThroughProvider(DataManagement::EncryptedFileDataProvider(
                            json, crypto, (Folder() / "enciphered").string(), "bytes"),
                        input);
        break;
    case 3:
        LevelStats(input);
        break;
    case 4:
        InstallDate(input);
        break;
    case 5:
        Store(input);
        break;
    }
    // What the readers posted to the main thread (reports) runs here, as a
    // frame would run it.
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
    return 0;
}
