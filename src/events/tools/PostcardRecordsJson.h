#pragma once

#include "events/tools/HolidayRecordsJson.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The postcard module's containers as JSON. Its payload types overlap the
// other modules', so a file is the postcard's when its description block is
// exactly one the postcard writes, or when it lies under the postcard's
// module folder.
namespace Corvane::Tallyrun::Events::Tools {

struct PostcardDump {
    std::optional<DumpedRecord> Record; // none: Error says why the reader refused it
    std::string Error;
};

// None when the file is not the postcard's.
std::optional<PostcardDump> DumpPostcardRecord(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace Corvane::Tallyrun::Events::Tools
