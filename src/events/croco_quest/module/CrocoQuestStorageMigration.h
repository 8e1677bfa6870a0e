#pragma once

#include "events/framework/common/CommonEventBinaryFilesProvider.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

// The one-time move of the module's records out of the saved-file store's
// rotating copies ("<name>_back00" and on, beside the plain path) to the
// plain paths the module's providers read. A record is moved by copying its
// newest copy that decodes to the plain path, through the files provider's
// crash-safe write, and reading the plain file back; only when every record
// moved is the marker "local_storage_migrated" written, and only after the
// marker are the copies removed. A failure at any step is reported (source
// "local_storage_migrated") and leaves the copies and no marker, so the next
// start tries again. A record whose plain file already exists is not copied
// again: that file holds the migrated record or a later one. Run before the
// providers open their files. Main thread.
namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestStorageMigration {

// Whether `bytes` decode as the record.
using Decodes = std::function<bool(std::span<const std::uint8_t> bytes)>;

// "common_data" and "finish_data", once per data folder: nothing when the
// marker exists.
void DoMigrationToLocalStorage(Core::CommonEventBinaryFilesProvider& files);

// One record at `plainPath` (relative to the module directory); true when
// there was nothing to move or it moved and reads back. Without a marker:
// each event's progress file moves when its event is created.
bool MigrateRecord(Core::CommonEventBinaryFilesProvider& files, std::string_view plainPath,
                   const Decodes& decodes);

// Removes every copy of the record; false, reported, when one stays.
bool RemoveCopies(Core::CommonEventBinaryFilesProvider& files, std::string_view plainPath);

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestStorageMigration
