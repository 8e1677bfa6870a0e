// tallyrun-snl: the board race's content tool. Packs a levels package from
// a readable source, checks one as the game does, and prints any of the
// module's containers as JSON.
//
//   tallyrun-snl pack tests/data/snl/small.json out/snl.cvr
//   tallyrun-snl check out/snl.cvr --segment 3 --restart-days 7
//   tallyrun-snl dump
//   ~/.local/share/tallyrun/persistent/save/ops/com.corvane.events.snakes-and-ladders/common_data
//
// Exit codes: 0 done, 1 the work failed, 2 usage or bad input.

#include "core/runtime/Runtime.h"
#include "events/snakes_and_ladders/tools/SnlContentTool.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"

#include <iostream>
#include <optional>
#include <string>

// Declares the three subcommands, parses the arguments into the locals declared beside them, then
// runs the chosen command. The locals are bound before parsing and read after it, so they must
// stay in scope for the whole of main.
int main(int argc, char** argv) {
    namespace Common = Corvane::Tallyrun::Tools;
    namespace Snl = Corvane::Tallyrun::Events::SnakesAndLadders::Tools;
    // Created before anything else and held to the end of main, so the runtime is in place for all
    // the work below.
    const Corvane::Core::InstalledRuntime runtime;
    Common::CommandLine line("Packs, checks and prints the snakes-and-ladders event's files.",
                             "tallyrun-snl");
    line.SetFooter(
        "Example:\n"
        "  tallyrun-snl pack tests/data/snl/small.json out/snl.cvr && tallyrun-snl check out/snl.cvr\n"
        "prints \"valid: segment 1, balance days 0\"; a broken package prints the reports the game\n"
        "would send and exits 1.\n"
        "Exit codes: 0 done, 1 the work failed, 2 usage or bad input.");
    // Exactly one subcommand must be given; the dispatch at the end relies on this.
    line.RequireSubcommands(1, 1);

    std::string source;
    std::string output;
    Common::CommandLine& pack = line.Subcommand("pack", "Writes a levels package from a JSON source.");
    pack.Add("source", source, "the JSON source: balance, enemies, restarts and variants").Required();
    pack.Add("output", output, "the package to write (.cvr); its folder must exist").Required();

    std::string package;
    int segment = 1;
    // Stays empty unless the option is given, which keeps "not a restart" apart from a restart of
    // 0 days.
    std::optional<int> restartDays;
    Common::CommandLine& check = line.Subcommand("check", "Checks a levels package as the game does.");
    check.Add("package", package, "the levels package (.cvr)").Required();
    // The range matches an 8-bit segment, so the narrowing cast further down loses nothing;
    // without it 256 would wrap to 0.
    check.Add("--segment", segment, "the player's segment").With(Common::Between(0, 255)).ShowDefault();
    check.Add("--restart-days", restartDays, "check as a restarted event of this many days")
        .With(Common::Between(0, 100000));

    std::string file;
    Common::CommandLine& dump = line.Subcommand("dump", "Prints one of the module's files as JSON.");
    dump.Add("file", file, "a balance, opponents, restarts, event, common or finish file").Required();

    // A value here means the run ends at parsing, with that exit code; otherwise the locals are
    // filled and the work goes on.
    if (const auto exit = Common::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *exit;
    }
    return Common::RunGuarded("tallyrun-snl", [&] {
        if (pack.Given()) {
            return Snl::RunPack(source, output, std::cerr);
        }
        if (check.Given()) {
            Snl::CheckOptions options;
            options.Segment = static_cast<std::uint8_t>(segment);
            if (restartDays) {
                options.RestartDays = static_cast<std::uint32_t>(*restartDays);
            }
            return Snl::RunCheck(package, options, std::cout, std::cerr);
        }
        // No test is needed: with one subcommand required and the other two ruled out, this is
        // dump.
        return Snl::RunDump(file, std::cout, std::cerr);
    });
}
