// tallyrun-smart-seeds: turns a readable smart-seed configuration into the
// record the game reads from its package.
//
//   tallyrun-smart-seeds sequence SOURCE.json OUT
//   tallyrun-smart-seeds auto-balance SOURCE.json OUT
//
// Exit codes, as in every tool: 0 done, 1 the work failed (the output could
// not be written), 2 a wrong command line or a source that is not a
// configuration.

#include "core/data/RegularFile.h"
#include "core/runtime/Runtime.h"
#include "session/seeds/SmartSeedsConfigJson.h"
#include "storage/serialization/GeneratedContainer.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"

#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;
namespace Tools = Corvane::Tallyrun::Tools;
using namespace Corvane::Tallyrun::Gameplay::SmartSeeds;

// Maps the file result to an exit code: a failed write puts its message on the error stream and
// gives ExitFailed, while success names the output on standard output.
int Write(const std::string& output, const std::vector<std::uint8_t>& bytes) {
    if (const auto written = Tools::WriteOutputFile(fs::path(output), bytes); !written) {
        std::cerr << "tallyrun-smart-seeds: " << written.Error().message << "\n";
        return Tools::ExitFailed;
    }
    std::cout << "wrote " << output << "\n";
    return Tools::ExitOk;
}

// Works in stages, each returning early with its own exit code. The output is not touched until
// the source has been read and parsed, so a bad source leaves an earlier output file as it was.
int Run(int argc, char** argv) {
    // A named local lives until Run returns; an unnamed temporary would be destroyed at the end of
    // this statement.
    const Corvane::Core::InstalledRuntime runtime;
    Tools::CommandLine line("Turn a readable smart-seed configuration into the record of its package.",
                            "tallyrun-smart-seeds");
    line.SetFooter("Example:\n  tallyrun-smart-seeds sequence assets/packages/smart_seeds/sequence_v1.json "
                   "build/smart_seeds/seeds_sequence.bytes\n"
                   "Exit codes: 0 done, 1 the work failed (the output could not be written), 2 usage or bad "
                   "input.");
    // With 1 as both lower and upper bound, exactly one subcommand is given. The code after the
    // sequence branch relies on this and takes auto-balance for granted.
    line.RequireSubcommands(1, 1);
    std::string source;
    std::string output;
    auto& sequence = line.Subcommand("sequence", "Seed sequences: {\"Sequences\": [[\"seed\", ...], ...]}");
    auto& autoBalance = line.Subcommand("auto-balance", "Auto-balance thresholds and database names");
    // Both subcommands fill the same two strings, so reading the source and writing the output
    // need not know which one was chosen.
    for (Tools::CommandLine* command : {&sequence, &autoBalance}) {
        command->Add("SOURCE", source, "The configuration as JSON text").Required();
        command->Add("OUT", output, "The record file to write, in an existing folder").Required();
    }
    // A returned code ends the run before the source is opened; an empty result means source and
    // output are filled in.
    if (const auto exit = Tools::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *exit;
    }
    // The size limit for tool sources applies here. A source that cannot be read counts as bad
    // input (ExitUsage), not as failed work.
    const auto text = Tools::ReadSourceText(source, Corvane::DataManagement::RegularFile::Limits::ToolSource);
    if (!text) {
        std::cerr << "tallyrun-smart-seeds: " << text.Error().message << "\n";
        return Tools::ExitUsage;
    }
    if (sequence.Given()) {
        const auto config = ConfigJson::SequenceFromJson(*text);
        if (!config) {
            std::cerr << "tallyrun-smart-seeds: " << source << ": " << config.Error().message << "\n";
            return Tools::ExitUsage;
        }
        return Write(
            output, Corvane::Serialization::GeneratedContainer<Data::SeedsSequenceConfig>::SerializeContainer(
                        *config));
    }
    // Reached when sequence was not given. The two configurations have different record types, so
    // each branch parses and serializes with its own.
    const auto config = ConfigJson::AutoBalanceFromJson(*text);
    if (!config) {
        std::cerr << "tallyrun-smart-seeds: " << source << ": " << config.Error().message << "\n";
        return Tools::ExitUsage;
    }
    return Write(output,
                 Corvane::Serialization::GeneratedContainer<Data::SeedsAutoBalanceConfig>::SerializeContainer(
                     *config));
}

} // namespace

int main(int argc, char** argv) {
    return Tools::RunGuarded("tallyrun-smart-seeds", [&] { return Run(argc, argv); });
}
