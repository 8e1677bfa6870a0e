#pragma once

#include "storage/packages/CvrContentData.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::CVR {

// What the packing tool does with a content folder and its listing: one
// resource per listed entry, named by HashValue::Hash of the entry's name and
// holding the file at folder + the entry's path; one category header per
// listed category (hash of its folder text, its count). A compressed package
// stores each resource as a gzip member of its own.
namespace CvrFolderPacker {

// `listingText`, when given, is packed for the listing's own entry
// ("/cvr_content.json" at the top of the folder) instead of reading it
// from the folder, so a listing made in memory needs no file in the
// content folder. Throws InvalidOperationException with a message naming
// the entry when a listed file is missing or outside the folder, two
// entries share a hash, or a count or size does not fit the format (a
// resource or the data area of at most 4 GiB); IOException for read errors.
// Everything is checked before a byte is written.
std::vector<std::uint8_t> Pack(const std::filesystem::path& folder, const CvrContentData& listing,
                               const std::optional<std::string>& listingText, bool compress);

// Pack straight into the package file `output`, written through AtomicFile
// (the old file stays until the new one is whole): each file is streamed in
// pieces, so memory stays the same whatever the sizes. The same bytes as
// Pack. Returns the package's size.
std::uint64_t PackToFile(const std::filesystem::path& folder, const CvrContentData& listing,
                         const std::optional<std::string>& listingText, bool compress,
                         const std::filesystem::path& output);
} // namespace CvrFolderPacker

} // namespace Corvane::CVR
