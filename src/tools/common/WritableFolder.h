#pragma once

#include "base/Result.h"

#include <filesystem>

namespace Corvane::Tallyrun::Tools {

enum class FolderFailure { CannotCreate, CannotWrite };

// Makes `folder` and its parents when missing and checks that a file can be
// made in it (the probe file is removed again), so a program that saves
// there can refuse to start instead of losing its work at the end. The
// failure's message is the system's reason ("Permission denied").
Base::Result<void, FolderFailure> PrepareWritableFolder(const std::filesystem::path& folder);

} // namespace Corvane::Tallyrun::Tools
