#pragma once

#include "core/data/DataValue.h"

#include <filesystem>

// File helpers shared by the folder-backed providers.
namespace Corvane::DataManagement::FolderFiles {

// The whole file, read as RegularFile reads it (a regular file of at most
// Limits::SavedFile, never through a link). Throws IOException naming the
// path and the reason.
Bytes ReadAll(const std::filesystem::path& path);

// Deletes every file directly in `folder`; subfolders and their content
// stay. Throws IOException when the folder cannot be listed (a missing one
// included) or a file cannot be deleted.
void DeleteAllFiles(const std::filesystem::path& folder);

// Deletes the file when it exists. Throws IOException when that fails.
void DeleteIfExists(const std::filesystem::path& path);

} // namespace Corvane::DataManagement::FolderFiles
