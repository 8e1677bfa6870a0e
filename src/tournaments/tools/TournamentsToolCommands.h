#pragma once

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Tools {

// The stored tournament of a data folder: its state by the device clock, the
// player's place on each board, the pending score and the progress flags.
int Status(const std::string& dataDir);
// The check a load makes of a bundle package, with every reason it fails.
int Bundle(const std::string& package, const std::string& bannerType);
// How `seed` stores its tournament.
struct SeedOptions {
    // "2d", "5h", "30m" or "45s".
    std::string EndsIn = "2d";
    // The player's 1-based place on both boards.
    int Place = 3;
    std::string Bundle;
    // Games to play before the boards.
    int Calibration = 0;
    // An avatar id the total score's first three places win; 0 for none.
    int AvatarPrize = 0;
    // The seed's "now", UTC "YYYY-MM-DDTHH:MM" as a run of tallyrun --clock
    // starts; the system clock's when empty.
    std::string Now;
};

// A running tournament stored as the server would have left it and the
// options' bundle in the content client's cache, so a start without a
// tournament server shows it.
int Seed(const std::string& dataDir, const SeedOptions& options);

// "2d" and the like in seconds; none for anything else.
std::optional<long long> DurationSeconds(const std::string& text);

} // namespace Corvane::Tallyrun::Tournaments::Tools
