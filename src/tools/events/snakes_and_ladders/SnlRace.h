#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

// `tallyrun-snl race`: one event's race played headless from a levels
// package, as the game would lay it out for a seed. The player rolls every
// `EveryMinutes` without running out of dice; the opponents' throws are
// the game's own schedule. The same seed prints the same race.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools {

struct RaceOptions {
    std::int32_t Seed = 0;
    std::uint32_t Start = 0; // unix seconds of the local clock
    std::uint32_t Rolls = 12;
    std::uint32_t Days = 7;
    std::uint32_t EveryMinutes = 60;
    std::uint8_t Segment = 1;
};

// "2024-03-01T09:00" as unix seconds of the same clock fields.
std::optional<std::uint32_t> ParseLocalMinute(std::string_view text);

int RunRace(const std::filesystem::path& package, const RaceOptions& options, std::ostream& out,
            std::ostream& err);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools
