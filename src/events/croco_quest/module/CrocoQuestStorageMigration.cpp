/*
 * Moves records from rotating copies to plain files, keeping all its state on disk.
 * DoMigrationToLocalStorage runs MigrateRecord over both records, writes the marker, then calls
 * RemoveCopies; the copies go last because until then they are the only fallback. MigrateRecord
 * and RemoveCopies each scan the folder anew through CopiesNewestFirst, and neither looks at the
 * marker, so they also work for a single record.
 */
#include "events/croco_quest/module/CrocoQuestStorageMigration.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/records/CrocoQuestCommonData.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestFinishData.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "storage/store/BackupNaming.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestStorageMigration {
namespace {

namespace fs = std::filesystem;
using Core::Analytics::ExceptionReason;

// Both the marker's file name and the source name in reports. Under another name, folders that
// were already moved would go through the migration again.
constexpr std::string_view Marker = "local_storage_migrated";

void Report(ExceptionReason reason, std::string_view message) {
    CrocoQuestAnalytics::HandledException(Marker, {}, CrocoQuestAnalytics::MessageSubstring(message), reason);
}

// The record's copies, relative to the module directory, newest first: the
// store gives every new copy a later modification time than the one before.
std::vector<std::string> CopiesNewestFirst(const Core::CommonEventBinaryFilesProvider& files,
                                           std::string_view plainPath) {
    const fs::path plain(plainPath);
    const std::string name = plain.filename().string();
    const fs::path folder =
        Core::PathFilesUtils::GetRootDirectorySyncable(files.ModuleDirectory()) / plain.parent_path();
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code error;
    // A folder that does not exist sets the error and the loop never runs, so the record counts as
    // having no copies.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        std::error_code timeError;
        if (LocalDataStorage::BackupNaming::TryParseIndex(candidate, name) &&
            it->is_regular_file(timeError)) {
            // The path is rebuilt relative to the module directory, as the files provider expects:
            // "progresses/7" gives "progresses/7_back00". A modification time that cannot be read
            // comes back as the minimum, which sorts that copy last.
            found.emplace_back(it->last_write_time(timeError),
                               (plain.parent_path() / candidate).generic_string());
        }
    }
    // Pairs compare by time first and by path on a tie, so of two copies with equal times
    // "_back01" is tried before "_back00".
    std::ranges::sort(found, std::greater<>{});
    std::vector<std::string> copies;
    for (auto& [time, path] : found) {
        copies.push_back(std::move(path));
    }
    return copies;
}

// The returned function keeps a reference to the facade, which must outlive it.
template <class T> Decodes DecodesAs(const Serialization::SerializationFacade& facade) {
    return [&facade](std::span<const std::uint8_t> bytes) {
        return static_cast<bool>(facade.TryDeserialize<T>(Serialization::ReadBuffer(bytes)));
    };
}

} // namespace

bool MigrateRecord(Core::CommonEventBinaryFilesProvider& files, std::string_view plainPath,
                   const Decodes& decodes) {
    const std::vector<std::string> copies = CopiesNewestFirst(files, plainPath);
    // No copies also counts as moved, so a fresh data folder gets its marker on the first start
    // and is not scanned again.
    if (copies.empty() || files.IsFileExistsSyncable(plainPath)) {
        return true;
    }
    std::optional<Core::PathFilesUtils::Bytes> bytes;
    // A copy that cannot be read or decoded is passed over for the next older one: with three
    // copies and a truncated newest, the second is used if it decodes.
    for (const std::string& copy : copies) {
        if (auto read = files.TryGetFileBytesSyncable(copy); read && decodes(*read)) {
            bytes = std::move(*read);
            break;
        }
    }
    if (!bytes) {
        Report(ExceptionReason::parse_error, "no copy of " + std::string(plainPath) + " reads");
        return false;
    }
    if (const auto saved = files.TrySaveFileSyncable(plainPath, *bytes); !saved) {
        Report(ExceptionReason::write_exception, saved.Error().message);
        return false;
    }
    // A successful save is not enough, since the copies may be deleted on the strength of this
    // result: the file must return the same bytes.
    const auto written = files.TryGetFileBytesSyncable(plainPath);
    if (!written || *written != *bytes || !decodes(*written)) {
        Report(ExceptionReason::read_exception, std::string(plainPath) + " does not read back");
        // The copies stay, and the next start copies again over what this
        // write left (it never got a chance to be read).
        (void)files.TryRemoveFileSyncable(plainPath);
        return false;
    }
    return true;
}

// A copy that cannot be removed does not stop the removal of the rest.
bool RemoveCopies(Core::CommonEventBinaryFilesProvider& files, std::string_view plainPath) {
    bool removed = true;
    for (const std::string& copy : CopiesNewestFirst(files, plainPath)) {
        if (const auto gone = files.TryRemoveFileSyncable(copy); !gone) {
            Report(ExceptionReason::write_exception, gone.Error().message);
            removed = false;
        }
    }
    return removed;
}

void DoMigrationToLocalStorage(Core::CommonEventBinaryFilesProvider& files) {
    if (files.IsFileExistsSyncable(Marker)) {
        return;
    }
    const std::array<std::pair<std::string_view, Decodes>, 2> records = {{
        {Constants::Path::CommonData, DecodesAs<CrocoQuestCommonData>(CrocoQuestCommonDataSerializer())},
        {Constants::Path::FinishData, DecodesAs<CrocoQuestFinishData>(CrocoQuestCommonDataSerializer())},
    }};
    bool moved = true;
    for (const auto& [path, decodes] : records) {
        // The call stands before "&& moved" so that the second record is still tried after the
        // first one failed; the other way round, short-circuiting would skip it.
        moved = MigrateRecord(files, path, decodes) && moved;
    }
    if (!moved) {
        return;
    }
    // The marker has no content; only its existence is checked.
    if (const auto marked = files.TrySaveFileSyncable(Marker, {}); !marked) {
        Report(ExceptionReason::write_exception, marked.Error().message);
        return;
    }
    // The marker keeps even when a copy cannot go: copying a stale copy over
    // a plain file that has been played on since would lose that play.
    for (const auto& [path, decodes] : records) {
        RemoveCopies(files, path);
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestStorageMigration
