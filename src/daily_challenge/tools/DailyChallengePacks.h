#pragma once

#include "base/Result.h"

#include <filesystem>

namespace Corvane::Tallyrun::DailyChallenge::Tools {

// Missing or unreadable sources (bad input), or packs that could not be
// written (the work failed).
enum class PackFailure { BadSource, WriteFailed };

// Packs the month folders of `source` (01 … 12, each holding the month's
// level lists as "YYYY-MM.json") into the shipped packs under `assets`:
// Corvane/com.corvane.dailychallenge/android/<month>, one resource per list
// named by its file's stem, and settings/DailyChallengeLocalContentSettings.json
// (repeatable, no hosts, each pack's CRC-32). The same sources always give
// the same bytes. The message says what is missing or cannot be written.
// Gives the number of packs.
Base::Result<int, PackFailure> BuildShippedPacks(const std::filesystem::path& source,
                                                 const std::filesystem::path& assets);

} // namespace Corvane::Tallyrun::DailyChallenge::Tools
