#pragma once

#include <filesystem>
#include <ostream>

namespace Corvane::Tallyrun::DailyChallenge::Tools {

// What one content update ended with.
enum class UpdateOutcome {
    Updated,     // the catalogue was asked and its decisions saved
    ShippedOnly, // no content service is named: the shipped packs only
    Failed,      // the content service was named and did not answer usably
};

// Runs one content update over the data folder as the game does at start:
// the shipped packs of `assets`, then the catalogue when `dataDir`'s
// native/server_settings.json (over the shipped server settings) names the
// "dailychallenge" link, and the packs it lists. The device's ids are read
// from native/ids.json, never written. Steps a headless engine host (no
// window) until the queue is idle. Lines about failures go to `err`.
UpdateOutcome RunContentUpdate(const std::filesystem::path& dataDir, const std::filesystem::path& assets,
                               std::ostream& err);

} // namespace Corvane::Tallyrun::DailyChallenge::Tools
