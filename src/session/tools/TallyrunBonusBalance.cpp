// tallyrun-bonus-balance: turns the readable bonus balance into the record
// the game reads from its package.
//
//   tallyrun-bonus-balance SOURCE.json OUT
//
// Exit codes, as in every tool: 0 done, 1 the work failed (the output could
// not be written), 2 a wrong command line or a source that is not a balance.

#include "core/data/AtomicFile.h"
#include "core/runtime/Runtime.h"
#include "session/bonus/BonusBalanceJson.h"
#include "storage/serialization/GeneratedContainer.h"
#include "tools/common/ToolCli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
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
    line.Add("OUT", output, "The record file to write").Required();
    if (const auto ended = Tools::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }

    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "tallyrun-bonus-balance: cannot read " << source << "\n";
        return Tools::ExitUsage;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto balance = BonusBalanceConfigFromJson(text.str());
    if (!balance) {
        std::cerr << "tallyrun-bonus-balance: " << source << ": " << balance.Error().message << "\n";
        return Tools::ExitUsage;
    }
    try {
        const auto bytes =
            Corvane::Serialization::GeneratedContainer<BonusBalanceConfig>::SerializeContainer(*balance);
        const fs::path path(output);
        if (path.has_parent_path()) {
            fs::create_directories(path.parent_path());
        }
        Corvane::DataManagement::AtomicFile::WriteAllBytes(path, bytes);
    } catch (const std::exception& error) {
        std::cerr << "tallyrun-bonus-balance: cannot write " << output << ": " << error.what() << "\n";
        return Tools::ExitFailed;
    }
    std::cout << "wrote " << balance->Data.size() << " balance entries to " << output << "\n";
    return Tools::ExitOk;
}
