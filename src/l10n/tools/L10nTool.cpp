// tallyrun-l10n: compiles readable language files (JSON) into the binary
// language file container the game ships, and prints compiled files back as
// JSON.
//
//   tallyrun-l10n compile assets/l10n/texts/en.json build/generated/l10n/texts/en.bytes
//   tallyrun-l10n dump build/generated/l10n/texts/en.bytes
//
// Exit codes: 0 done, 1 the work failed, 2 usage or bad input.

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/Runtime.h"
#include "l10n/files/LocalizationTextFileUtils.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace Tools = Corvane::Tallyrun::Tools;
using namespace Corvane::Localization;

namespace {

// One value is enough, since the caller prints only the message and answers any failure with
// ExitUsage.
enum class JsonSyntax { Malformed };

// Success for well-formed JSON, else where the text stops making sense, for
// a user: "line 3, column 14".
Corvane::Base::Result<void, JsonSyntax> CheckJsonSyntax(const std::string& text) {
    // Comes before the parser, so text nested too deeply is refused with its own message and has
    // no position to report.
    if (Corvane::Json::NestsDeeperThan(text)) {
        return Corvane::Base::Fail(JsonSyntax::Malformed, "nested deeper than " +
                                                              std::to_string(Corvane::Json::MaxDepth) +
                                                              " levels");
    }
    // accept checks the text without building a value or throwing, so good text ends here. Only
    // refused text is parsed again, to obtain the exception that tells where it broke.
    if (nlohmann::json::accept(text)) {
        return {};
    }
    try {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(text);
        return {};
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts from 1 up to the character that made no sense.
        const std::string_view head(text.data(),
                                    std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size()));
        const auto line = 1 + std::count(head.begin(), head.end(), '\n');
        const std::size_t lastBreak = head.rfind('\n');
        const std::size_t column =
            head.size() - (lastBreak == std::string_view::npos ? 0 : lastBreak + 1) + 1;
        return Corvane::Base::Fail(JsonSyntax::Malformed,
                                   "line " + std::to_string(line) + ", column " + std::to_string(column));
    } catch (const nlohmann::json::exception&) {
        // A number such as 1e999 follows the grammar but fits no double. The library throws
        // out_of_range for it, which is no parse_error and carries no position, hence the separate
        // wording. This handler must stay second, because it catches the base class of both.
        return Corvane::Base::Fail(JsonSyntax::Malformed, "a number too large");
    }
}

// A file to read that is wrong (a source, a compiled file) is bad input
// (2); a file that cannot be written is work that failed (1).
int Compile(const fs::path& source, const fs::path& output) {
    const auto text = Tools::ReadSourceText(source, Corvane::DataManagement::RegularFile::Limits::ToolSource);
    if (!text) {
        std::cerr << "tallyrun-l10n: " << text.Error().message << "\n";
        return Tools::ExitUsage;
    }
    // Runs before TryParse so that a syntax error is reported with its line and column; TryParse
    // then judges the content.
    if (const auto syntax = CheckJsonSyntax(*text); !syntax) {
        std::cerr << "tallyrun-l10n: " << source.string() << " is not valid JSON (" << syntax.Error().message
                  << ")\n";
        return Tools::ExitUsage;
    }
    LanguageFileResult parsed = LocalizationTextFileUtils::TryParse(std::string_view(*text), false, false);
    if (!parsed) {
        std::cerr << "tallyrun-l10n: " << source.string() << ": " << parsed.Error().message << "\n";
        return Tools::ExitUsage;
    }
    if (parsed->LocalizationList.empty()) {
        // A binary file without items cannot be read back, so it must not ship.
        std::cerr << "tallyrun-l10n: " << source.string() << " has no texts\n";
        return Tools::ExitUsage;
    }
    const std::vector<std::uint8_t> bytes = LocalizationDataSerializerFacade::Serialize(*parsed);
    // The output is touched only after every check has passed, so a refused source leaves an
    // earlier output file as it was.
    if (const auto written = Tools::WriteOutputFile(output, bytes); !written) {
        std::cerr << "tallyrun-l10n: " << written.Error().message << "\n";
        return Tools::ExitFailed;
    }
    return Tools::ExitOk;
}

// The JSON goes to standard output and messages to standard error, so the output can be redirected
// to a file without mixing the two.
int Dump(const fs::path& file) {
    const auto content = Tools::ReadSourceText(file, Corvane::DataManagement::RegularFile::Limits::Package);
    if (!content) {
        std::cerr << "tallyrun-l10n: " << content.Error().message << "\n";
        return Tools::ExitUsage;
    }
    // A view of the bytes held by content, not a copy, so content must stay alive and unchanged
    // while bytes is in use.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()),
                                              content->size());
    LanguageFileResult parsed = LocalizationTextFileUtils::TryParse(bytes, false, false);
    if (!parsed) {
        // The reader's own words name its container format, not the file.
        std::cerr << "tallyrun-l10n: " << file.string()
                  << " is not a compiled language file (damaged, cut short, or another kind of file)\n";
        return Tools::ExitUsage;
    }
    // Made an array explicitly, so that no items would print as []; a default-made value would
    // print as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LocalizationItem& item : parsed->LocalizationList) {
        // Both inner pairs begin with a string, so the library reads the braces as an object and
        // not as nested arrays. Key "title" with value "Hi" becomes {"Key": "title", "Value":
        // "Hi"}.
        list.push_back({{"Key", item.Key}, {"Value", item.Value}});
    }
    nlohmann::ordered_json root;
    root["LocalizationList"] = std::move(list);
    // dump throws when a text is not valid UTF-8. The string is built in full before it is
    // streamed, so nothing has been printed by then, and main turns the exception into ExitFailed.
    std::cout << root.dump(2) << "\n";
    return Tools::ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    // A named object, so it lives until main returns; an unnamed temporary would be gone at the
    // end of the statement.
    const Corvane::Core::InstalledRuntime runtime;
    Tools::CommandLine line("Compiles language files for the game and prints compiled ones.",
                            "tallyrun-l10n");
    line.SetFooter("Example:\n"
                   "  tallyrun-l10n compile assets/l10n/texts/en.json en.bytes\n"
                   "  tallyrun-l10n dump en.bytes\n"
                   "Exit codes: 0 done, 1 the work failed (an output that could not be written),\n"
                   "2 usage or bad input (a source or a compiled file that is no language file).");
    line.RequireSubcommands(1, 1);
    // These three are filled while the command line is parsed, so they must outlive the
    // ParseCommandLine call and may be read only after it.
    std::string source;
    std::string output;
    std::string file;
    auto& compile = line.Subcommand("compile", "Check a JSON language file and write its binary form");
    compile.Add("SRC", source, "The JSON language file").Required();
    compile.Add("OUT", output, "The binary file to write, in an existing folder").Required();
    auto& dump = line.Subcommand("dump", "Print a binary language file as JSON");
    dump.Add("FILE", file, "The binary language file").Required();
    // A value here is the exit code of a run that ends at the command line; an empty result means
    // a command is to be carried out.
    if (const auto ended = Tools::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    try {
        if (compile.Given()) {
            return Compile(source, output);
        }
        // Exactly one subcommand is required above, so when it is not compile it must be dump.
        return Dump(file);
    } catch (const std::exception& e) {
        std::cerr << "tallyrun-l10n: " << e.what() << "\n";
        return Tools::ExitFailed;
    }
}
