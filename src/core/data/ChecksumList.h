#pragma once

#include "core/data/AtomicFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Beside a saved file NAME, ".NAME.crc32c": the CRC-32C of its content, one
// hexadecimal line each (the last written, and the one before while the
// write may be under way). The file's bytes stay as they are; a file with no
// list (saved before lists were kept) reads as it is and gets one at its
// next save, while a list that is there but empty or unusable fails the
// check, so that losing it never switches the check off.
namespace Corvane::DataManagement::ChecksumList {

inline constexpr const char* Suffix = ".crc32c";

std::filesystem::path PathOf(const std::filesystem::path& file);

// The sums the file's content may have; none when no list is kept, an empty
// list when the one there does not read.
std::optional<std::vector<std::uint32_t>> Read(const std::filesystem::path& file);
std::string Text(std::span<const std::uint32_t> sums);

// True when no list is kept or the content's sum is on it.
bool Matches(const std::filesystem::path& file, std::span<const std::uint8_t> content);

// Replaces the list, naming `bytes` and the content now at `file` when that
// checks (read up to `maxCurrentBytes`), then `file` with `bytes`, both
// through AtomicFile with `options`: a kill between the two leaves a file
// that still checks. Throws what AtomicFile throws.
void WriteWithList(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                   const AtomicFile::WriteOptions& options, std::size_t maxCurrentBytes);
// The same for a caller that has read the content now at `file`:
// `currentSum` is its sum when it checks, else none.
void WriteWithList(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                   const AtomicFile::WriteOptions& options, std::optional<std::uint32_t> currentSum);

// Removes the list, ignoring errors.
void Remove(const std::filesystem::path& file);

// Removes the lists in `folder` and below whose file is missing (a kill
// between a list and its file, or a file that was never written) and
// returns how many went. For a start-up, before any write can be under way;
// errors are skipped.
int RemoveOrphans(const std::filesystem::path& folder);

} // namespace Corvane::DataManagement::ChecksumList
