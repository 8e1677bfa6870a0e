// tallyrun-bonus-balance: turns the readable bonus balance into the record
// the game reads from its package.
//
//   tallyrun-bonus-balance SOURCE.json OUT
//
// Exit codes, as in every tool: 0 done, 1 the work failed (the output could
// not be written), 2 a wrong command line or a source that is not a balance.

#include "core/data/RegularFile.h"
#include "core/runtime/Runtime.h"
#include "session/bonus/BonusBalanceJson.h"
#include "storage/serialization/GeneratedContainer.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"

#include <filesystem>
#include <iostream>

namespace {

// The source is read and converted in full before the output is touched, so a source that is
// refused ends the run without a call to write OUT.
int Run(int argc, char** argv) {
    // Declared first, so it is destroyed last and outlives every other local of the run.
    const Corvane::Core::InstalledRuntime runtime;
    namespace fs = std::filesystem;
    using namespace Corvane::Tallyrun::Gameplay::ChooseBonus;

    namespace Tools = Corvane::Tallyrun::Tools;

    Tools::CommandLine line("Turn the readable bonus balance into the record of the bonus package.",
                            "tallyrun-bonus-balance");
    line.SetFooter("Example:\n  tallyrun-bonus-balance assets/bonus_balance/BalanceDefinition.json "
                   "build/bonus_balance/BalanceDefinition.bytes\n"
                   "Exit codes: 0 done, 1 the work failed (the output could not be written), 2 usage or bad "
                   "input.");
    std::string source;
    std::string output;
    line.Add("SOURCE", source, "The balance as JSON text").Required();
    line.Add("OUT", output, "The record file to write, in an existing folder").Required();
    // A value here is the exit code to end with at once. Without one, source and output have been
    // filled through the references given to Add.
    if (const auto ended = Tools::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }

    // A source that cannot be read counts as bad input, so it ends with the usage code and not
    // with the failure code.
    const auto text = Tools::ReadSourceText(source, Corvane::DataManagement::RegularFile::Limits::ToolSource);
    if (!text) {
        std::cerr << "tallyrun-bonus-balance: " << text.Error().message << "\n";
        return Tools::ExitUsage;
    }
    const auto balance = BonusBalanceConfigFromJson(*text);
    if (!balance) {
        // The converter is given only the text, so the path is put in front of its message here.
        std::cerr << "tallyrun-bonus-balance: " << source << ": " << balance.Error().message << "\n";
        return Tools::ExitUsage;
    }
    const auto bytes =
        Corvane::Serialization::GeneratedContainer<BonusBalanceConfig>::SerializeContainer(*balance);
    // The one step in this function that ends with ExitFailed; the earlier errors are about the
    // command line or the source.
    if (const auto written = Tools::WriteOutputFile(fs::path(output), bytes); !written) {
        std::cerr << "tallyrun-bonus-balance: " << written.Error().message << "\n";
        return Tools::ExitFailed;
    }
    // Reached only after the write succeeded, so a script can take this line as a sign of success.
    std::cout << "wrote " << balance->Data.size() << " balance entries to " << output << "\n";
    return Tools::ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    return Corvane::Tallyrun::Tools::RunGuarded("tallyrun-bonus-balance", [&] { return Run(argc, argv); });
}
