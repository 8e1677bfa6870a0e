#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The content check's stricter checks of level and sequence files: every
// problem found is handed to `onErrorMessage` as one text for the author,
// and the answer is whether there was none.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortContentFilesValidationHelper {

using OnErrorMessage = std::function<void(const std::string& message)>;

// On disk: "Level" + id + ".bytes" in a levels folder.
constexpr std::string_view LevelFileName = "Level";
constexpr std::string_view BinaryFileExtension = ".bytes";
constexpr std::uint32_t MaxFlasksCount = 10;

// "Level7.bytes".
std::string LevelFileNameOf(std::uint32_t id);

// The checks over bytes already found under `name` (none: there is no such
// file), for a folder and a package alike.
bool ValidateLevel(std::string_view name, const std::optional<std::vector<std::uint8_t>>& bytes,
                   const OnErrorMessage& onErrorMessage);
// `levelExists` answers whether the level of an id is there.
bool ValidateSequence(std::string_view name, const std::optional<std::vector<std::uint8_t>>& bytes,
                      const std::function<bool(std::uint32_t id)>& levelExists,
                      const OnErrorMessage& onErrorMessage);

// The same over files; messages name the file by its file name.
bool ValidateLevel(const std::filesystem::path& file, const OnErrorMessage& onErrorMessage);
bool ValidateSequence(const std::filesystem::path& file, const std::filesystem::path& levelsDirectory,
                      const OnErrorMessage& onErrorMessage);

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortContentFilesValidationHelper
