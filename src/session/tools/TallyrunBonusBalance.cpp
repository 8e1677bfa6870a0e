// tallyrun-bonus-balance: turns the readable bonus balance into the record
// the game reads from its package.
//
//   tallyrun-bonus-balance SOURCE.json OUT
//
// Exit codes, as in every tool: 0 done, 1 the work failed (the output could
// not be written), 2 a wrong command line or a source that is not a balance.

#include "core/data/AtomicFile.h"
#include "session/bonus/BonusBalanceJson.h"
#include "storage/serialization/GeneratedContainer.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace Corvane::Tallyrun::Gameplay::ChooseBonus;

    CLI::App app("Turn the readable bonus balance into the record of the bonus package.");
    app.footer("Example:\n  tallyrun-bonus-balance assets/bonus_balance/BalanceDefinition.json "
               "build/bonus_balance/BalanceDefinition.bytes");
    std::string source;
    std::string output;
    app.add_option("SOURCE", source, "The balance as JSON text")->required();
    app.add_option("OUT", output, "The record file to write")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }

    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "tallyrun-bonus-balance: cannot read " << source << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto balance = BonusBalanceConfigFromJson(text.str());
    if (!balance) {
        std::cerr << "tallyrun-bonus-balance: " << source << ": " << balance.Error().message << "\n";
        return 2;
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
        return 1;
    }
    std::cout << "wrote " << balance->Data.size() << " balance entries to " << output << "\n";
    return 0;
}
