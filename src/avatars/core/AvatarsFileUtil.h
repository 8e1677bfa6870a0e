#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::DataSave {
template <class T> class IDiskOperations;
}

// The module's file operations for "ModuleData" and the saved catalogs,
// reporting each failure as the module's handled exception with the file
// name as source.
namespace Corvane::Avatars::AvatarsFileUtil {

using Disk = Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>;

// The file's bytes as saved, or none: missing (silent), empty ("no_data"),
// unreadable ("read_exception") or not what was saved ("parse_error"); the
// last two are set aside as "<file>.corrupt".
std::optional<std::vector<std::uint8_t>> ReadAllBytes(Disk& disk, const std::filesystem::path& folder,
                                                      std::string_view fileName);
// Hands the bytes to the disk, after making the folder.
void WriteFile(Disk& disk, const std::filesystem::path& folder, std::string_view fileName,
               std::vector<std::uint8_t> bytes);
// Keeps an unusable file as "<file>.corrupt".
void SetAside(Disk& disk, const std::filesystem::path& folder, std::string_view fileName);
// The folder exists or was made; else reported ("com.corvane.avatars",
// "write_exception", "Can't create module directory").
bool CheckDirectory(const std::filesystem::path& folder);

} // namespace Corvane::Avatars::AvatarsFileUtil
