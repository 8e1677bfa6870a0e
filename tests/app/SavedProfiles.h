#pragma once

#include <filesystem>

namespace Corvane::Tallyrun::Testing {

// Writes the player's profile of an earlier run into a persistent folder:
// the tutorial finished.
void SaveProfileWithTutorialDone(const std::filesystem::path& persistentFolder);

} // namespace Corvane::Tallyrun::Testing
