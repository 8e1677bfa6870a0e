#pragma once

#include "tools/events/ModuleRecordDump.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The book story module's containers as JSON. The book and the holiday use
// the same payload types, so a file is the book's when its description
// block is exactly one the book writes, or when it lies under the book's
// module folder.
namespace Corvane::Tallyrun::Events::Tools {

using BookDump = ModuleDump;

// None when the file is not the book's.
std::optional<BookDump> DumpBookRecord(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace Corvane::Tallyrun::Events::Tools
