// tallyrun-watersort: the water sort module's content tool. Packs authored
// levels and sequences into a levels package, checks level files or a
// package (optionally solving each level), plays a level in a terminal, and
// seeds a data folder with a downloaded event for the game to run.
//
// Exit codes: 0 done, 1 the work failed, 2 usage or bad input.

#include "core/runtime/Runtime.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/water_sort/WaterSortToolCommands.h"

#include <iostream>
#include <optional>
#include <string>

// The subcommands bind their arguments to the locals declared here by reference, so parsing fills
// those locals and the chosen command reads them afterwards. The locals therefore have to outlive
// both the parse and the guarded run. A new subcommand needs its locals, its declaration and its
// own branch in the lambda at the end, because whatever matches no branch there is played as a
// level.
int main(int argc, char** argv) {
    namespace Common = Corvane::Tallyrun::Tools;
    namespace WaterSort = Corvane::Tallyrun::Events::WaterSort::Tools;
    // Nothing reads this object; it is held for its lifetime, which covers the parsing and the
    // command that follows.
    const Corvane::Core::InstalledRuntime runtime;
    Common::CommandLine line("Packs, checks and plays the water sort event's levels.",
                             WaterSort::ProgramName);
    line.SetFooter(
        "Authoring JSON (one file per level, one per player segment):\n"
        "  Level1.json     {\"Id\": 1, \"FlaskCapacity\": 4, \"Flasks\": [{\"Colors\": \"1,1,2,2\"},\n"
        "                   {\"Colors\": \"2,2,1,1\"}, {\"IsEmpty\": true}]}\n"
        "  Sequence1.json  {\"Sequence\": [{\"Id\": 1, \"Stage\": 1}], \"InitialMoves\": 10,\n"
        "                   \"MovesPerFinish\": 3, \"LastStage\": 5, \"MovesForRewarded\": 5}\n"
        "Example:\n"
        "  tallyrun-watersort pack tests/data/watersort/ out/ws.cvr\n"
        "  tallyrun-watersort check out/ws.cvr --solve\n"
        "  tallyrun-watersort play tests/data/watersort/Level1.json\n"
        "  tallyrun-watersort seed /tmp/ws && tallyrun --data-dir /tmp/ws\n"
        "Exit codes: 0 done, 1 the work failed (content with problems, a package that\n"
        "cannot be read or written), 2 usage or bad input (a missing file, bad JSON).");
    // Exactly one subcommand has to be given. The dispatch relies on this: its last return runs
    // without asking whether play was the one chosen.
    line.RequireSubcommands(1, 1);
    std::string folder;
    std::string output;
    std::string source;
    std::string level;
    std::string dataDir;
    // Stays in force when --from is absent, and ShowDefault puts it in the help. The path is
    // relative, so it resolves against the working directory, which is why seed is to be run from
    // the repository's top folder.
    std::string seedSource = "tests/data/watersort";
    WaterSort::CheckOptions options;
    auto& pack = line.Subcommand("pack", "Turn Level*.json and Sequence*.json into a levels package");
    pack.Add("DIR", folder, "The folder of authoring JSON files").Required().With(Common::ExistingFolder());
    pack.Add("OUT", output, "The package to write (OUT.cvr), in an existing folder").Required();
    auto& check = line.Subcommand("check", "Check level and sequence files or a levels package");
    check.Add("SOURCE", source, "A folder of Level*.bytes and Sequence*.bytes, or a levels package")
        .Required();
    // PaletteColors is an optional, so leaving the option out differs from any number: without it
    // Check receives no palette size at all.
    check.Add("--palette", options.PaletteColors, "Also check colour ids against a palette of N colours")
        .With(Common::Between(1, 1000))
        .ValueName("N");
    check.Flag("--solve", options.Solve, "Tell for each level whether pours can win it");
    auto& play = line.Subcommand("play", "Play a level in the terminal (\"2 3\" pours flask 2 into 3)");
    play.Add("FILE", level, "A level: Level*.json or Level*.bytes").Required();
    auto& seed = line.Subcommand(
        "seed",
        "Give a game data folder one downloaded water sort event (run from the repository's top folder)");
    seed.Add("DATA_DIR", dataDir, "The game's data folder (tallyrun --data-dir DATA_DIR)").Required();
    seed.Add("--from", seedSource, "The levels and bundles/ folders of the event")
        .ShowDefault()
        .With(Common::ExistingFolder());
    // A returned value means the program ends here with that exit code; an empty one means a
    // command is ready to run.
    if (const auto ended = Common::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    return Common::RunGuarded(WaterSort::ProgramName, [&] {
        if (pack.Given()) {
            return WaterSort::Pack(folder, output);
        }
        if (seed.Given()) {
            return WaterSort::Seed(dataDir, seedSource);
        }
        if (check.Given()) {
            return WaterSort::Check(source, options);
        }
        // The streams are passed in, so Play itself is not tied to the terminal.
        return WaterSort::Play(level, std::cin, std::cout);
    });
}
