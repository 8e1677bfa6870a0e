#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

// `tallyrun-snl seed`: a game data folder that holds one downloaded board
// race, so the game runs the event with no live-ops service.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools {

// Writes into `dataDir` the framework's cached master config with one
// type-104 event of `days` days (awards of values 0 to 2) and its four
// packages, registered as downloaded: the levels package packed from
// `source`/small.json, the banner, resources and texts bundles from the JSON
// files of `source`/bundles/banner, resources and texts. Returns the exit
// code (0 done, 1 not written, 2 a bad source); messages are for a user.
// The event is dated `now` (unix seconds), the system clock's when empty.
int RunSeed(const std::filesystem::path& dataDir, const std::filesystem::path& source, std::uint32_t days,
            std::optional<std::uint32_t> now, std::ostream& out, std::ostream& err);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools
