#pragma once

#include "base/Result.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorLevels.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The work of `tallyrun-snl`, apart from its command line: a levels package
// from a readable source, the game's check of one, and any of the module's
// containers as JSON. Messages are for a user; each Run* returns the exit
// code (0 done, 1 the work failed, 2 usage or bad input).
namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools {

enum class SnlToolFailure { BadSource, NotWritten, NotContainer };

// The program's name, first on each of its messages.
inline constexpr std::string_view ProgramName = "tallyrun-snl";

// A levels package of the resources the source names: "balance",
// "enemies" and "restarts" (each optional, as the records' JSON), and
// "variants" ({"4": {"balance": ..., "enemies": ...}}), written as
// "snl_balance_4" and "snl_enemies_4".
Base::Result<std::vector<std::uint8_t>, SnlToolFailure> PackLevels(const nlohmann::ordered_json& source);

// The levels package of the JSON source file `source`; the message names
// the file.
Base::Result<std::vector<std::uint8_t>, SnlToolFailure> PackLevelsFile(const std::filesystem::path& source);

// Any of the module's containers, named by its payload type.
Base::Result<nlohmann::ordered_json, SnlToolFailure> DumpContainer(std::span<const std::uint8_t> bytes);

struct CheckOptions {
    std::uint8_t Segment = 1;
    // Given: the event counts as restarted, this many days long.
    std::optional<std::uint32_t> RestartDays;
};

// The package's content as the game reads it; each report the game would
// send is printed to `reports`. Empty when the package is not valid.
std::optional<SnakesAndLaddersLevelsContent> ReadLevels(const std::filesystem::path& package,
                                                        const CheckOptions& options, std::ostream& reports);
// The same of a package's bytes, as packed.
std::optional<SnakesAndLaddersLevelsContent> ReadLevels(std::span<const std::uint8_t> package,
                                                        const CheckOptions& options, std::ostream& reports);

int RunPack(const std::filesystem::path& source, const std::filesystem::path& output, std::ostream& err);
// Prints each report the game would send, then "valid: segment N, balance
// days D" when the package passes (exit 0), else exit 1.
int RunCheck(const std::filesystem::path& package, const CheckOptions& options, std::ostream& out,
             std::ostream& err);
int RunDump(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools
