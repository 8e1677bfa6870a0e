#pragma once

#include "base/Result.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// Event packages built from readable folders.
namespace Corvane::Tallyrun::Events::Tools {

enum class PackageKind { Banner, Resources, Levels };

enum class PackFailure {
    BadSource,  // a file the kind does not take, a bad name or content
    NotWritten, // the bytes could not be made
    Refused     // a record that reads but fails its module's check
};

// The package of every file under `folder`, named by its path from the
// folder without its extension ("sprites/item_1"), with a content listing
// that names them. Banner and Resources take JSON and PNG files as they
// are; Levels takes, at its top, "balance[_V].json" and
// "segment{S}.json" / "segment_{V}_{S}.json" as the holiday module's
// records, "variants_table.json" (an object of variant index to variant)
// and "levels.json" as the level pack's levels. A record its module's game
// would refuse (a postcard balance failing its check) is Refused with the
// game's text. The message names the file.
Base::Result<std::vector<std::uint8_t>, PackFailure> PackFolder(const std::filesystem::path& folder,
                                                                PackageKind kind);

} // namespace Corvane::Tallyrun::Events::Tools
