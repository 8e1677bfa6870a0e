/*
 * Gives the store tests a small record format that checks itself, a wrapper that can be made to
 * fail on demand, and a fixture over a temporary folder. NoteWrapper puts EncodeNote and
 * DecodeNote behind the wrapper's hooks and notes which hooks ran. Reports can still be waiting on
 * the main-thread queue, so the fixture drains it before reading or clearing what the recorder
 * holds.
 */
#include "StoreTestSupport.h"

#include "storage/store/AnalyticEvents.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>

namespace Corvane::LocalDataStorage::Testing {
namespace fs = std::filesystem;

void SetWriteTime(const fs::path& path, std::int64_t seconds) {
    // The first entry is the access time, which UTIME_OMIT leaves as it was; the second is the
    // modification time.
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

void DrainMainThread() {
    // The count is read again after each pass, so work queued by a task that has just run is run
    // too.
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
}

namespace {
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps bytes above 0x7F from being sign-extended into the upper bits of the
        // hash. Empty text gives the starting value unchanged.
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return hash;
}

void PutU32(Bytes& bytes, std::uint32_t value) {
    // The lowest byte goes first, whatever the machine's own order: 258 is stored as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Reads back what PutU32 wrote. The caller must have made sure that four bytes exist from `at` on.
std::uint32_t GetU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    }
    return value;
}
} // namespace

// The text "hi" gives 14 bytes: the tag at 0, the length 2 at 4, the text at 8 and the hash at 10.
Bytes EncodeNote(const std::string& text) {
    Bytes bytes = ToBytes("NOTE");
    PutU32(bytes, static_cast<std::uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    PutU32(bytes, Fnv1a(text));
    return bytes;
}

std::optional<std::string> DecodeNote(std::span<const std::uint8_t> bytes) {
    // Tag, length and hash take 12 bytes, the size of a note with empty text; fewer would put the
    // reads below out of range.
    if (bytes.size() < 12 || ToText(bytes.first(4)) != "NOTE") {
        return std::nullopt;
    }
    const std::size_t length = GetU32(bytes, 4);
    // The length comes from the bytes themselves, so it is compared before it is used to cut out
    // the text. Both a shortened note and one with extra bytes at the end are refused.
    if (bytes.size() != 12 + length) {
        return std::nullopt;
    }
    std::string text = ToText(bytes.subspan(8, length));
    if (GetU32(bytes, 8 + length) != Fnv1a(text)) {
        return std::nullopt;
    }
    return text;
}

std::shared_ptr<Note> NoteWrapper::Create() {
    ++Creates;
    return std::make_shared<Note>();
}

std::shared_ptr<Note> NoteWrapper::TryDeserialize(std::span<const std::uint8_t> bytes) {
    // Two stand-ins for decoders that fail without a decoding error of the
    // note's own: one gives no record, one throws.
    if (ToText(bytes) == NoRecordBytes) {
        return nullptr;
    }
    if (ToText(bytes) == ThrowingBytes) {
        throw std::runtime_error("the decoder failed");
    }
    std::optional<std::string> text = DecodeNote(bytes);
    if (!text) {
        return nullptr;
    }
    return std::make_shared<Note>(Note{std::move(*text)});
}

Bytes NoteWrapper::Serialize(const Note& data) {
    // Throwing wins when both switches are set.
    if (ThrowOnSerialize) {
        throw std::runtime_error("the note cannot be encoded");
    }
    return EmptyOnSerialize ? Bytes{} : EncodeNote(data.Text);
}

void NoteWrapper::ValidateDataAfterRead(std::shared_ptr<Note>& data) {
    // The count lives in the record and not in the wrapper, so it starts at zero with each newly
    // decoded note.
    ++data->Validations;
}

std::shared_ptr<Note> NoteWrapper::OnReadFailed(const DeserializationResult<Note>& failedResult) {
    ReadFailedReason = failedResult.FailureReason();
    // The reason is only noted; what the read gives in the end is still the base class's choice.
    return LazyDataWrapper<Note>::OnReadFailed(failedResult);
}

void NoteWrapper::OnWriteFailed(const WriteResult&) {
    ++WriteFailures;
}

void StoreTest::SetUp() {
    // Work left from before runs while this test's recorder does not exist yet, so its events are
    // not counted here.
    DrainMainThread();
    _analytics = std::make_unique<Fakes::ScopedRecordingAnalytics>();
}

void StoreTest::TearDown() {
    // Drained while the recorder is still in place, so late reports reach it; the check at the end
    // also catches work queued by its removal.
    DrainMainThread();
    _analytics.reset();
    EXPECT_EQ(Core::GamehostMainThreadDispatcher::PendingCount(), 0u);
}

std::unique_ptr<LocalStorage> StoreTest::MakeStore(int backupsToKeep,
                                                   LocalStorageEnvironment environment) const {
    if (environment.PersistentDataPath.empty()) {
        environment.PersistentDataPath = _dir.Path().string();
    }
    return std::make_unique<LocalStorage>(LocalStorageConfig::Create(backupsToKeep), std::move(environment));
}

std::vector<StoreReport> StoreTest::Reports() const {
    DrainMainThread();
    std::vector<StoreReport> reports;
    for (const Fakes::RecordedEvent& event : (*_analytics)->EventsNamed(AnalyticEvents::EventName)) {
        if (event.Param("module") == std::string(AnalyticEvents::ModuleName)) {
            // A missing reason becomes empty text, while a missing source or message stays absent,
            // so tests can tell absent from empty.
            reports.push_back(StoreReport{event.Param("reason").value_or(""), event.Param("source"),
                                          event.Param("message")});
        }
    }
    return reports;
}

std::vector<std::string> StoreTest::ReportReasons() const {
    std::vector<std::string> reasons;
    for (const StoreReport& report : Reports()) {
        reasons.push_back(report.Reason);
    }
    return reasons;
}

void StoreTest::ClearReports() const {
    // Without draining first, a report still queued would arrive after the clearing and be counted
    // with the next ones.
    DrainMainThread();
    (*_analytics)->Clear();
}

} // namespace Corvane::LocalDataStorage::Testing
