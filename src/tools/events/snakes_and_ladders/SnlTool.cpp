// tallyrun-snl: the board race's content tool. Packs a levels package from
// a readable source, checks one as the game does, prints any of the
// module's containers as JSON, plays a seeded race headless, and seeds a
// game data folder with a downloaded event.
//
//   tallyrun-snl pack tests/data/snl/small.json out/snl.cvr
//   tallyrun-snl check out/snl.cvr --segment 3 --restart-days 7
//   tallyrun-snl race out/snl.cvr --seed 5 --start 2024-03-01T09:00 --rolls 12
//   tallyrun-snl seed /tmp/snl-data && tallyrun --headless --data-dir /tmp/snl-data --frames 600
//   tallyrun-snl dump
//   ~/.local/share/tallyrun/persistent/save/ops/com.corvane.events.snakes-and-ladders/common_data
//
// Exit codes: 0 done, 1 the work failed, 2 usage or bad input.

#include "core/runtime/Runtime.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/snakes_and_ladders/SnlContentTool.h"
#include "tools/events/snakes_and_ladders/SnlRace.h"
#include "tools/events/snakes_and_ladders/SnlSeed.h"

#include <iostream>
#include <limits>
#include <optional>
#include <string>

// The parser writes into the local variables bound by the Add calls, and the branches at the end
// turn those into the options of the chosen command. The locals must therefore be declared ahead
// of the parsing and outlive it.
int main(int argc, char** argv) {
    namespace Common = Corvane::Tallyrun::Tools;
    namespace Snl = Corvane::Tallyrun::Events::SnakesAndLadders::Tools;
    // A named object, so that it lives until main returns; an unnamed temporary would be destroyed
    // at the end of this line.
    const Corvane::Core::InstalledRuntime runtime;
    Common::CommandLine line("Packs, checks and prints the snakes-and-ladders event's files.",
                             "tallyrun-snl");
    line.SetFooter(
        "Example:\n"
        "  tallyrun-snl pack tests/data/snl/small.json out/snl.cvr && tallyrun-snl check out/snl.cvr\n"
        "prints \"valid: segment 1, balance days 0\"; a broken package prints the reports the game\n"
        "would send and exits 1. `tallyrun-snl race out/snl.cvr --seed 5 --rolls 12` prints the\n"
        "board, each opponent's finishing time and the player's cell and place after each roll.\n"
        "`tallyrun-snl seed D && tallyrun --headless --data-dir D --frames 600` runs a seeded event.\n"
        "Exit codes: 0 done, 1 the work failed, 2 usage or bad input.");
    // A minimum and maximum of one means that exactly one command is given, which the last branch
    // below depends on.
    line.RequireSubcommands(1, 1);

    std::string source;
    std::string output;
    Common::CommandLine& pack = line.Subcommand("pack", "Writes a levels package from a JSON source.");
    pack.Add("source", source, "the JSON source: balance, enemies, restarts and variants").Required();
    pack.Add("output", output, "the package to write (.cvr); its folder must exist").Required();

    std::string package;
    // Kept apart from raceSegment, because check and race each have a --segment option bound to
    // its own variable.
    int segment = 1;
    // Optional because 0 is an accepted number of days and has to differ from leaving the option
    // out.
    std::optional<int> restartDays;
    Common::CommandLine& check = line.Subcommand("check", "Checks a levels package as the game does.");
    check.Add("package", package, "the levels package (.cvr)").Required();
    // The range is that of the 8-bit segment in the options, so the cast below loses nothing.
    check.Add("--segment", segment, "the player's segment").With(Common::Between(0, 255)).ShowDefault();
    check.Add("--restart-days", restartDays, "check as a restarted event of this many days")
        .With(Common::Between(0, 100000));

    std::string file;
    Common::CommandLine& dump = line.Subcommand("dump", "Prints one of the module's files as JSON.");
    dump.Add("file", file, "a balance, opponents, restarts, event, common or finish file").Required();

    std::string racePackage;
    // Held as text and parsed in the race branch, so the default goes through the same check as a
    // typed value.
    std::string start = "2024-03-01T09:00";
    int seed = 0;
    int rolls = 12;
    int days = 7;
    int every = 60;
    int raceSegment = 1;
    Common::CommandLine& race = line.Subcommand("race", "Plays a seeded race of a levels package headless.");
    race.Add("package", racePackage, "the levels package (.cvr)").Required();
    // No range is set here, so negative seeds are accepted too.
    race.Add("--seed", seed, "the random seed: the same seed plays the same race").ShowDefault();
    race.Add("--start", start, "the event's start, local time YYYY-MM-DDTHH:MM").ShowDefault();
    // The lower bounds on these numbers keep the later casts to unsigned from wrapping. With 0
    // rolls the race prints the board and the opponents and then ends.
    race.Add("--rolls", rolls, "the player's rolls").With(Common::Between(0, 10000)).ShowDefault();
    race.Add("--days", days, "the event's length in days").With(Common::Between(1, 365)).ShowDefault();
    race.Add("--every", every, "minutes between the player's rolls")
        .With(Common::Between(1, 100000))
        .ShowDefault();
    race.Add("--segment", raceSegment, "the player's segment").With(Common::Between(0, 255)).ShowDefault();

    std::string dataDir;
    // A relative path, so the default content is found when the tool runs from the folder that
    // holds tests.
    std::string from = "tests/data/snl";
    int seedDays = 7;
    // Stays empty unless --now is given, and empty selects the system clock.
    std::string seedNow;
    Common::CommandLine& seedFolder =
        line.Subcommand("seed", "Writes a game data folder holding one downloaded event and its packages.");
    seedFolder.Add("data_dir", dataDir, "the game's data folder (tallyrun --data-dir)").Required();
    seedFolder.Add("--days", seedDays, "the event's length in days, from now")
        .With(Common::Between(1, 365))
        .ShowDefault();
    seedFolder.Add("--now", seedNow,
                   "the event's date, UTC YYYY-MM-DDTHH:MM, as a run of tallyrun --clock starts (the "
                   "system clock's by default)");
    seedFolder.Add("--from", from, "the content: small.json and bundles/banner, resources, texts")
        .ShowDefault();

    // A value here means the run is already over, and it is the exit code; without one, a command
    // has been parsed and can be run.
    if (const auto exit = Common::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *exit;
    }
    // Whatever the chosen branch returns is the exit code of the process.
    return Common::RunGuarded("tallyrun-snl", [&] {
        if (pack.Given()) {
            return Snl::RunPack(source, output, std::cerr);
        }
        if (check.Given()) {
            Snl::CheckOptions options;
            options.Segment = static_cast<std::uint8_t>(segment);
            // When the option is absent, RestartDays keeps the default that CheckOptions gives it.
            if (restartDays) {
                options.RestartDays = static_cast<std::uint32_t>(*restartDays);
            }
            return Snl::RunCheck(package, options, std::cout, std::cerr);
        }
        if (race.Given()) {
            const auto startDate = Snl::ParseLocalMinute(start);
            // This also catches dates that are well formed but not real, such as 2023-02-29T09:00,
            // before the package is opened.
            if (!startDate) {
                std::cerr << "tallyrun-snl: --start " << start << " is not a time like 2024-03-01T09:00\n";
                return Common::ExitUsage;
            }
            Snl::RaceOptions options;
            // Options the user left out have been given the defaults above by now, so the defaults
            // in RaceOptions are all overwritten.
            options.Seed = seed;
            options.Start = *startDate;
            options.Rolls = static_cast<std::uint32_t>(rolls);
            options.Days = static_cast<std::uint32_t>(days);
            options.EveryMinutes = static_cast<std::uint32_t>(every);
            options.Segment = static_cast<std::uint8_t>(raceSegment);
            return Snl::RunRace(racePackage, options, std::cout, std::cerr);
        }
        if (seedFolder.Given()) {
            std::optional<std::uint32_t> now;
            // An empty text counts as no date at all and is not an error.
            if (!seedNow.empty()) {
                const auto parsed = Common::ParseUtcMinute(seedNow);
                // The parsed time can be larger than the 32 bits an event date has. Such a value
                // leaves `now` empty, just like unreadable text, so both end in the message below
                // and not in a silent switch to the system clock.
                if (parsed && *parsed <= std::numeric_limits<std::uint32_t>::max()) {
                    now = static_cast<std::uint32_t>(*parsed);
                }
                if (!now) {
                    std::cerr << "tallyrun-snl: --now " << seedNow
                              << " is not a time like 2024-03-01T09:00\n";
                    return Common::ExitUsage;
                }
            }
            return Snl::RunSeed(dataDir, from, static_cast<std::uint32_t>(seedDays), now, std::cout,
                                std::cerr);
        }
        // No test is needed for dump: one command is required and the other four have returned
        // above. A new command needs its own branch before this line, or it would run as a dump
        // with an empty file name.
        return Snl::RunDump(file, std::cout, std::cerr);
    });
}
