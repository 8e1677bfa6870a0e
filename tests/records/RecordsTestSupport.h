#pragma once

#include "core/data/AtomicFile.h"
#include "fakes/RecordingGameErrors.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DataProvider.h"
#include "records/save/IStorageInfoProvider.h"
#include "records/save/JsonProviderTallyrun.h"
#include "records/save/SaveFailures.h"
#include "records/save/SaveWriteQueue.h"
#include "support/TempFiles.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {

using Bytes = std::vector<std::uint8_t>;

// "01 05 00" -> {0x01, 0x05, 0x00}; blanks are ignored.
Bytes Hex(const std::string& text);
std::string ToHex(const Bytes& bytes);

// A package of one resource `name` holding `text`.
Bytes PackageOf(const std::string& name, const std::string& text);
// Runs the main-thread dispatcher until `task` is done (at most `frames`
// drains) and returns the number of drains it took.
int RunFrames(const std::function<bool()>& done, int frames = 1000);

// Both save stacks as start-up builds them, over a fresh folder, with a
// recording error sender installed: each disk is queued over the safe
// decorator over the files; both stacks share one writer queue.
struct SaveStacks {
    explicit SaveStacks(DataManagement::AtomicFile::WriteOptions writeOptions = {},
                        std::shared_ptr<const DataSave::IStorageInfoProvider> storageInfo = nullptr);
    ~SaveStacks();

    // Every file directly or below the folder, relative, sorted; the
    // checksum lists the store keeps beside them are left out.
    std::vector<std::string> Files() const;
    std::filesystem::path Path(const std::string& key) const { return Dir / key; }

    Tests::TempDirectory Dir;
    Fakes::ScopedRecordingGameErrors Errors;
    // Told every failed write of both stacks.
    std::shared_ptr<DataSave::SaveFailures> Failures = std::make_shared<DataSave::SaveFailures>();
    std::shared_ptr<DataSave::SaveWriteQueue> Queue;
    std::shared_ptr<DataSave::JsonProviderTallyrun> Json;
    std::shared_ptr<DataSave::DataProvider<std::string>> Text;
    std::shared_ptr<DataSave::DataProvider<Bytes>> Binary;
    std::shared_ptr<DataSave::BackupDataProvider<Bytes>> BinaryBackup;
};

} // namespace Corvane::Tallyrun::Testing
