// tallyrun-avatars: prints the avatars module's containers ("ModuleData",
// the saved catalogs, the services' bodies) as JSON and writes them from
// JSON.
//
//   tallyrun-avatars show ~/.local/share/tallyrun/persistent/save/ops/com.corvane.avatars/ModuleData
//   tallyrun-avatars encode basic catalog.json BasicCatalog
//
// Exit codes: 0 done, 1 the work failed, 2 usage or bad input.

#include "avatars/tools/AvatarsToolKinds.h"
#include "core/data/ChecksumList.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/Runtime.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Avatars::Tools {

namespace {

namespace Common = Corvane::Tallyrun::Tools;

// Built once, on the first call, and kept for the whole run, so pointers into it such as the one
// in Encode stay valid. Catalog kinds come before module kinds, and the help and the lookups
// follow that order.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all = CatalogKinds();
        for (Kind& kind : ModuleKinds()) {
            all.push_back(std::move(kind));
        }
        return all;
    }();
    return kinds;
}

std::string KindList() {
    std::string list;
    for (const Kind& kind : Kinds()) {
        list += (list.empty() ? "" : ", ") + std::string(kind.Name);
    }
    return list;
}

// Needs no kind from the user: the type number in the file picks it.
int Show(const std::string& file) {
    const auto content = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::Package);
    if (!content) {
        std::cerr << "tallyrun-avatars: " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()),
                                              content->size());
    // The payload type sits after the version byte.
    if (bytes.size() < 3) {
        std::cerr << "tallyrun-avatars: " << file << " is too short to be an avatars file (" << bytes.size()
                  << " bytes)\n";
        return Common::ExitUsage;
    }
    // Low byte first: bytes 0x2C 0x01 give 44 + 256 = 300. The length check has to come before
    // this, since index 2 is read here.
    const auto payload = static_cast<std::uint16_t>(bytes[1] | (bytes[2] << 8));
    for (const Kind& kind : Kinds()) {
        if (kind.PayloadType == payload) {
            // The type number has settled the kind, so a failure here ends the search; no other
            // kind is tried.
            auto json = kind.Show(bytes);
            if (!json) {
                std::cerr << "tallyrun-avatars: " << file << " is a damaged " << kind.Name
                          << " file: " << json.Error().message << "\n";
                return Common::ExitUsage;
            }
            // dump throws on text that is not valid UTF-8; the catch in main turns that into exit
            // code 1.
            std::cout << json->dump(2) << "\n";
            return Common::ExitOk;
        }
    }
    std::cerr << "tallyrun-avatars: " << file << " is no avatars file: its type " << payload
              << " is none of the kinds that 'tallyrun-avatars --help' lists\n";
    return Common::ExitUsage;
}

// Does all checks and the whole conversion before it touches the output, so an unknown kind or
// unfit JSON leaves an existing file as it was.
int Encode(const std::string& kindName, const std::string& source, const std::string& output) {
    const Kind* kind = nullptr;
    for (const Kind& candidate : Kinds()) {
        if (candidate.Name == kindName) {
            kind = &candidate;
        }
    }
    if (kind == nullptr) {
        std::cerr << "tallyrun-avatars: unknown kind \"" << kindName << "\"; give one of " << KindList()
                  << "\n";
        return Common::ExitUsage;
    }
    const auto text = Common::ReadSourceText(source, DataManagement::RegularFile::Limits::ToolSource);
    if (!text) {
        std::cerr << "tallyrun-avatars: " << text.Error().message << "\n";
        return Common::ExitUsage;
    }
    nlohmann::ordered_json json;
    // The depth test runs first, so text nested too deeply never reaches the parser. accept then
    // tells valid from invalid without throwing, which lets the parse that follows run on text
    // known to be well formed.
    if (Json::NestsDeeperThan(*text) || !nlohmann::ordered_json::accept(*text)) {
        std::cerr << "tallyrun-avatars: " << source << " is not valid JSON\n";
        return Common::ExitUsage;
    }
    json = nlohmann::ordered_json::parse(*text);
    auto bytes = kind->Encode(json);
    if (!bytes) {
        std::cerr << "tallyrun-avatars: " << source << ": " << bytes.Error().message << "\n";
        return Common::ExitUsage;
    }
    // A failed write gives 1 where bad input gives 2, and it returns before the checksum list is
    // removed.
    if (const auto written = Common::WriteOutputFile(output, *bytes); !written) {
        std::cerr << "tallyrun-avatars: " << written.Error().message << "\n";
        return Common::ExitFailed;
    }
    // Over a game's saved file, the game's checksum list beside it still
    // names the old bytes and would make the game set the new file aside as
    // damaged. A file without a list reads as it is and gets one at its next
    // save.
    DataManagement::ChecksumList::Remove(output);
    return Common::ExitOk;
}

} // namespace
} // namespace Corvane::Avatars::Tools

int main(int argc, char** argv) {
    namespace Common = Corvane::Tallyrun::Tools;
    using namespace Corvane::Avatars::Tools;
    const Corvane::Core::InstalledRuntime runtime;
    Common::CommandLine line("Prints the avatars module's files as JSON and writes them from JSON.",
                             "tallyrun-avatars");
    std::string kinds;
    for (const Kind& kind : Kinds()) {
        // Pads names to a column of 14: "user-avatars" has 12 characters and gets 2 spaces. A name
        // has to be shorter than 14, as the subtraction is unsigned and a longer one would wrap
        // round to a huge count.
        kinds += "  " + std::string(kind.Name) + std::string(14 - kind.Name.size(), ' ') +
                 std::string(kind.What) + "\n";
    }
    line.SetFooter(
        "Kinds:\n" + kinds +
        "Example:\n"
        "  tallyrun-avatars show DATA/persistent/save/ops/com.corvane.avatars/ModuleData > module.json\n"
        "  tallyrun-avatars encode module module.json ModuleData\n"
        "Exit codes: 0 done, 1 the work failed (an output that could not be written),\n"
        "2 usage or bad input (a missing or damaged file, JSON that does not fit the kind).");
    // Exactly one subcommand has to be given, which is why the code after parsing takes encode for
    // granted when show is absent.
    line.RequireSubcommands(1, 1);
    std::string file;
    std::string kind;
    std::string source;
    std::string output;
    auto& show = line.Subcommand("show", "Print any avatars file as JSON");
    show.Add("FILE", file, "The file (ModuleData, a saved catalog, a request or reply body)").Required();
    auto& encode = line.Subcommand("encode", "Write an avatars file from JSON");
    encode.Add("KIND", kind, "What to write: " + KindList()).Required();
    encode.Add("IN", source, "The JSON file, in the form show prints").Required();
    encode.Add("OUT", output, "The file to write, in an existing folder").Required();
    // A value means the run ends here with that exit code; without one, parsing has filled the
    // strings bound to the options.
    if (const auto ended = Common::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    try {
        if (show.Given()) {
            return Show(file);
        }
        return Encode(kind, source, output);
    } catch (const std::exception& e) {
        std::cerr << "tallyrun-avatars: " << e.what() << "\n";
        return Common::ExitFailed;
    }
}

namespace Corvane::Avatars::Tools::Detail {

// Wraps a container reader as a kind's show function; the closure keeps its own copy of read,
// since it outlives this call.
Kind::ShowFunction Showing(Serialization::ContainerJsonReader read) {
    return [read](std::span<const std::uint8_t> bytes) -> Base::Result<nlohmann::ordered_json, KindFailure> {
        nlohmann::ordered_json json;
        // A false result drops whatever json holds by then. The fixed text completes the sentence
        // that Show begins with "is a damaged".
        if (!read(bytes, json)) {
            // The reader's account is about its buffer, not for a user.
            return Base::Fail(KindFailure::BadInput,
                              std::string("its bytes do not read as one (cut short, or "
                                          "not written by the game)"));
        }
        return json;
    };
}

} // namespace Corvane::Avatars::Tools::Detail
