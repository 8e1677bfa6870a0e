#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Corvane::DataManagement {

// `folder` joined with the relative path `key`, or nullopt when the key
// would lead elsewhere: empty, absolute, or with a ".." step. Keys of the
// file providers may come from downloaded lists, so none may reach files
// outside the provider's folder.
std::optional<std::filesystem::path> ContainedPath(const std::filesystem::path& folder, std::string_view key);

} // namespace Corvane::DataManagement
