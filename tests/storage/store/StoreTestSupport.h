#pragma once

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "fakes/RecordingAnalytics.h"
#include "storage/store/LazyDataWrapper.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage::Testing {

using Corvane::Tests::Bytes;
using Corvane::Tests::ReadFileBytes;
using Corvane::Tests::TempDirectory;
using Corvane::Tests::ToBytes;
using Corvane::Tests::ToText;
using Corvane::Tests::WriteFileBytes;

// Sets a file's modification time, in whole seconds since the epoch.
void SetWriteTime(const std::filesystem::path& path, std::int64_t seconds);

// Runs the main-thread queue until nothing is left in it.
void DrainMainThread();

// One store report as the analytics builder received it.
struct StoreReport {
    std::string Reason;
    std::optional<std::string> Source;
    std::optional<std::string> Message;
};

// A short record with its own check, so that torn or foreign bytes never
// decode: "NOTE", the text's length (4 bytes), the text, a 4-byte FNV-1a
// hash of the text.
struct Note {
    std::string Text;
    int Validations = 0;
};
Bytes EncodeNote(const std::string& text);
std::optional<std::string> DecodeNote(std::span<const std::uint8_t> bytes);

// Copy contents that NoteWrapper decodes as no record and as a
// thrown error.
// A folder's names less the copies' checksum lists, for checks that are
// about the copies themselves.
inline std::vector<std::string> WithoutLists(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& name) { return name.ends_with(".crc32c"); });
    return names;
}

inline constexpr const char* NoRecordBytes = "no record";
inline constexpr const char* ThrowingBytes = "throws";

// A wrapper for Note that records what the store asked of it.
class NoteWrapper : public LazyDataWrapper<Note> {
public:
    int Creates = 0;
    int WriteFailures = 0;
    std::optional<ReadFailureReason> ReadFailedReason;
    bool ThrowOnSerialize = false;
    bool EmptyOnSerialize = false;

    const std::shared_ptr<IO>& GetIOForTest() const { return GetIO(); }

protected:
    std::shared_ptr<Note> Create() override;
    std::shared_ptr<Note> TryDeserialize(std::span<const std::uint8_t> bytes) override;
    Bytes Serialize(const Note& data) override;
    void ValidateDataAfterRead(std::shared_ptr<Note>& data) override;
    std::shared_ptr<Note> OnReadFailed(const DeserializationResult<Note>& failedResult) override;
    void OnWriteFailed(const WriteResult& failedResult) override;
};

// Every store test: a temporary folder as the data folder, a recording
// analytics pool and fresh per-process report limits; the main-thread queue
// is empty before and after.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A store over the temporary folder.
    std::unique_ptr<LocalStorage> MakeStore(int backupsToKeep,
                                            LocalStorageEnvironment environment = {}) const;
    // The store reports sent so far (drains the main-thread queue first).
    std::vector<StoreReport> Reports() const;
    std::vector<std::string> ReportReasons() const;
    void ClearReports() const;

    TempDirectory _dir;
    std::unique_ptr<Fakes::ScopedRecordingAnalytics> _analytics;
};

} // namespace Corvane::LocalDataStorage::Testing
