#pragma once

#include "tools/events/book_story/BookRecordsJson.h"

#include <optional>
#include <span>
#include <string>

// The croco quest module's containers as JSON. Its payload types are those
// of the holiday and the book, so a file is the croco module's when its
// description block is exactly one the module writes, or when it lies under
// the module's folder.
namespace Corvane::Tallyrun::Events::Tools {

// None when the file is not the croco module's; a dump without Record
// tells why the reader refused it.
std::optional<BookDump> DumpCrocoRecord(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace Corvane::Tallyrun::Events::Tools
