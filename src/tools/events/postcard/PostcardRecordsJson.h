#pragma once

#include "tools/events/ModuleRecordDump.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The postcard module's containers as JSON, told apart from the other
// modules' by their description block or the folder
// "com.corvane.events.postcard".
namespace Corvane::Tallyrun::Events::Tools {

using PostcardDump = ModuleDump;

// None when the file is not the postcard's.
std::optional<PostcardDump> DumpPostcardRecord(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace Corvane::Tallyrun::Events::Tools
