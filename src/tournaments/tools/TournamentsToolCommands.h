#pragma once

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Tools {

// The stored tournament of a data folder: its state by the device clock, the
// player's place on each board, the pending score and the progress flags.
int Status(const std::string& dataDir);
// The check a load makes of a bundle package, with every reason it fails.
int Bundle(const std::string& package, const std::string& bannerType);
// A running tournament stored as the server would have left it (ending in
// `endsIn`, "2d", "5h", "30m" or "45s"; the player at 1-based `place`, with
// `calibration` games to play before the boards) and `bundle` in the content
// client's cache, so a start without a tournament server shows it.
int Seed(const std::string& dataDir, const std::string& endsIn, int place, const std::string& bundle,
         int calibration = 0);

// "2d" and the like in seconds; none for anything else.
std::optional<long long> DurationSeconds(const std::string& text);

} // namespace Corvane::Tallyrun::Tournaments::Tools
