// tallyrun-tournaments: prints any of the tournaments module's containers
// (a saved file, a request or reply body) as JSON and writes them from JSON;
// shows a data folder's tournament, checks a bundle, seeds a sample.
//
//   tallyrun-tournaments dump ~/.local/share/tallyrun/persistent/save/ops/com.corvane.tournaments/ui_data
//   tallyrun-tournaments encode reply reply.json reply.bin
//
// Exit codes: 0 done, 1 the work failed, 2 usage or bad input.

#include "base/Result.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/Runtime.h"
#include "storage/serialization/RecordJson.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tournaments/tools/TournamentsNewestCopy.h"
#include "tournaments/tools/TournamentsToolCommands.h"
#include "tournaments/tools/TournamentsToolKind.h"
#include "tournaments/tools/TournamentsToolKinds.h"

#include <cstdint>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Tools {

namespace {

namespace Common = Corvane::Tallyrun::Tools;
// In the order the help lists them: the wire's, then the saved files'.
const std::vector<Kind>& Kinds() {
    // Built on the first call and unchanged until the program ends, so references and pointers
    // into it stay valid; Encode keeps such a pointer.
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all = WireKinds();
        // The loop keeps the vector SavedKinds returns alive until it ends, so its elements can be
        // moved out, function objects included, without copying.
        for (Kind& kind : SavedKinds()) {
            all.push_back(std::move(kind));
        }
        return all;
    }();
    return kinds;
}

// Joins the names as "a, b, c" for the help of KIND and for the unknown-kind message: the
// separator goes before each name except the first. Name is a string_view, so it is made a
// std::string before it can be added to the separator.
std::string KindList() {
    std::string list;
    for (const Kind& kind : Kinds()) {
        list += (list.empty() ? "" : ", ") + std::string(kind.Name);
    }
    return list;
}

// Finds the kind from the bytes themselves, so the user never names it: resolve the newest copy,
// read it, take the payload type, then let the first kind with that type print it. Messages use
// the resolved path, which tells the user which copy was read. Every failure here is bad input and
// gives ExitUsage.
int Dump(const std::string& given) {
    const std::string file = NewestCopy(given);
    const auto content = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::Package);
    if (!content) {
        std::cerr << "tallyrun-tournaments: " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    // A view of the text just read, not a copy, so content has to stay alive until the kind's Dump
    // has returned.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()),
                                              content->size());
    // The payload type follows the version byte.
    if (bytes.size() < 3) {
        std::cerr << "tallyrun-tournaments: " << file << " is too short to be a tournaments file ("
                  << bytes.size() << " bytes)\n";
        return Common::ExitUsage;
    }
    // The type is two bytes, low byte first: bytes[1] = 0x2C and bytes[2] = 0x01 give 0x012C,
    // which is 300. The length check above is what makes index 2 valid.
    const auto payload = static_cast<std::uint16_t>(bytes[1] | (bytes[2] << 8));
    for (const Kind& kind : Kinds()) {
        if (kind.PayloadType != payload) {
            continue;
        }
        auto json = kind.Dump(bytes);
        // The type matched but the body did not read, so the file is reported as damaged. The
        // search stops here, since another kind would only hide that message.
        if (!json) {
            std::cerr << "tallyrun-tournaments: " << file << " is a damaged " << kind.Name
                      << " file: " << json.Error().message << "\n";
            return Common::ExitUsage;
        }
        std::cout << json->dump(2) << "\n";
        return Common::ExitOk;
    }
    std::cerr << "tallyrun-tournaments: " << file << " is no tournaments file: its type " << payload
              << " is none of the kinds that 'tallyrun-tournaments --help' lists\n";
    return Common::ExitUsage;
}

// Works in the order kind, source, JSON, container, output. The output is touched only after the
// whole container has been built in memory, so bad JSON or an unknown kind leaves an existing
// output file as it was.
int Encode(const std::string& kindName, const std::string& source, const std::string& output) {
    const Kind* kind = nullptr;
    for (const Kind& candidate : Kinds()) {
        // The loop runs on after a match, so the last of two equal names would win; names have to
        // be unique across the wire and saved kinds.
        if (candidate.Name == kindName) {
            kind = &candidate;
        }
    }
    if (kind == nullptr) {
        std::cerr << "tallyrun-tournaments: unknown kind \"" << kindName << "\"; give one of " << KindList()
                  << "\n";
        return Common::ExitUsage;
    }
    const auto text = Common::ReadSourceText(source, DataManagement::RegularFile::Limits::ToolSource);
    if (!text) {
        std::cerr << "tallyrun-tournaments: " << text.Error().message << "\n";
        return Common::ExitUsage;
    }
    // The depth check comes first, so text nested too deeply never reaches the JSON parser. accept
    // reports bad syntax without throwing, which leaves the parse below to fail only for reasons
    // other than syntax.
    if (Json::NestsDeeperThan(*text) || !nlohmann::ordered_json::accept(*text)) {
        std::cerr << "tallyrun-tournaments: " << source << " is not valid JSON\n";
        return Common::ExitUsage;
    }
    Bytes bytes;
    try {
        bytes = kind->Encode(nlohmann::ordered_json::parse(*text));
    } catch (const Serialization::JsonShapeError& e) {
        std::cerr << "tallyrun-tournaments: " << source << ": " << e.what() << "\n";
        return Common::ExitUsage;
    } catch (const std::exception& e) {
        // The format's limits: a text or list too long to store.
        std::cerr << "tallyrun-tournaments: " << source << " does not fit a " << kind->Name
                  << " file: " << e.what() << "\n";
        return Common::ExitUsage;
    }
    // The one failure in this function that is not the user's input, so it gives ExitFailed (1)
    // where the earlier ones give ExitUsage (2).
    if (const auto written = Common::WriteOutputFile(output, bytes); !written) {
        std::cerr << "tallyrun-tournaments: " << written.Error().message << "\n";
        return Common::ExitFailed;
    }
    return Common::ExitOk;
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Tools

int main(int argc, char** argv) {
    namespace Common = Corvane::Tallyrun::Tools;
    using namespace Corvane::Tallyrun::Tournaments::Tools;
    // Declared first so that it lives through parsing and the whole of the chosen command, and is
    // destroyed last.
    const Corvane::Core::InstalledRuntime runtime;
    Common::CommandLine line(
        "Prints the tournaments module's files and server bodies as JSON and writes them "
        "from JSON; shows a data folder's tournament, checks a bundle and stores a sample "
        "tournament.",
        "tallyrun-tournaments");
    std::string kinds;
    // Pads each name to a column of 20: "ui_data" has 7 characters and gets 13 spaces,
    // "saved_game_results" has 18 and gets 2. The subtraction is unsigned, so a kind's name may
    // not be longer than 20 characters.
    for (const Kind& kind : Kinds()) {
        kinds += "  " + std::string(kind.Name) + std::string(20 - kind.Name.size(), ' ') +
                 std::string(kind.What) + "\n";
    }
    line.SetFooter(
        "Kinds:\n" + kinds +
        "Example:\n"
        "  tallyrun-tournaments dump DATA/persistent/save/ops/com.corvane.tournaments/tournaments_response "
        "> reply.json\n"
        "  tallyrun-tournaments encode reply reply.json reply.bin\n"
        "  tallyrun-tournaments seed D --ends-in 2d --place 3 && tallyrun-tournaments status D\n"
        "  tallyrun-tournaments bundle sample.cvr --banner-type custom\n"
        "Exit codes: 0 done, 1 the work failed (an output that could not be written, status of a\n"
        "folder with no stored tournament),\n"
        "2 usage or bad input (a missing or damaged file, JSON that does not fit the kind).");
    // Exactly one subcommand has to be given. The dispatch at the end relies on this: when dump,
    // status, bundle and seed were not given, encode was.
    line.RequireSubcommands(1, 1);
    // The parser fills these variables, so they are declared before the options that name them and
    // are read only after ParseCommandLine. An option left out keeps the value its variable had
    // before.
    std::string file;
    std::string kind;
    std::string source;
    std::string output;
    auto& dump = line.Subcommand("dump", "Print any tournaments file or server body as JSON");
    dump.Add("FILE", file,
             "The file (a saved file, its newest copy when given its own name, or a request or reply body)")
        .Required();
    auto& encode = line.Subcommand("encode", "Write a tournaments file or server body from JSON");
    encode.Add("KIND", kind, "What to write: " + KindList()).Required();
    encode.Add("IN", source, "The JSON file, in the form dump prints").Required();
    encode.Add("OUT", output, "The file to write").Required();
    // Shared by status and seed, which works because one run takes a single subcommand.
    std::string dataDir;
    auto& status =
        line.Subcommand("status", "Show a data folder's stored tournament, its state and progress");
    status.Add("DATA_DIR", dataDir, "The game's data folder").Required();
    std::string package;
    std::string bannerType;
    auto& bundle = line.Subcommand("bundle", "Check a tournament bundle package as the game loads it");
    bundle.Add("PKG", package, "The bundle package (.cvr)").Required();
    bundle.Add("--banner-type", bannerType, "The banner kind the game asks for (none by default)");
    // SeedOptions' own initial values are the defaults the help texts below quote, such as "2d"
    // and place 3. Changing one means changing the text too.
    SeedOptions seeded;
    seeded.Bundle = TALLYRUN_TOURNAMENTS_SAMPLE_BUNDLE;
    auto& seed = line.Subcommand("seed", "Store a running sample tournament and its bundle in a data folder");
    seed.Add("DATA_DIR", dataDir, "The game's data folder (made when missing)").Required();
    seed.Add("--ends-in", seeded.EndsIn, "How long until it ends: a count and s, m, h or d (2d by default)");
    seed.Add("--place", seeded.Place, "The player's place on both boards, 1 to 12 (3 by default)");
    seed.Add("--calibration", seeded.Calibration,
             "Calibration games still to play, 0 to 99 (0 by default: on the boards)");
    seed.Add("--bundle", seeded.Bundle, "The bundle package to store (the sample by default)");
    seed.Add("--now", seeded.Now,
             "The time it is seeded at, UTC YYYY-MM-DDTHH:MM, as tallyrun --clock starts (the system clock's "
             "by default)");
    seed.Add("--avatar-prize", seeded.AvatarPrize,
             "An avatar id the total score's top three win (none by default)");
    // A value means the run is over at this point and is the exit code to return; without one a
    // command is still to be run.
    if (const auto ended = Common::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    // Turns whatever standard exception a command lets out, for instance from a file system call,
    // into a message and ExitFailed, where it would otherwise end the program without either.
    // Encode handles the exceptions of its JSON conversion itself, because those count as bad
    // input.
    try {
        if (dump.Given()) {
            return Dump(file);
        }
        if (status.Given()) {
            return Status(dataDir);
        }
        if (bundle.Given()) {
            return Bundle(package, bannerType);
        }
        if (seed.Given()) {
            return Seed(dataDir, seeded);
        }
        return Encode(kind, source, output);
    } catch (const std::exception& e) {
        std::cerr << "tallyrun-tournaments: " << e.what() << "\n";
        return Common::ExitFailed;
    }
}

namespace Corvane::Tallyrun::Tournaments::Tools::Detail {

decltype(Kind::Dump) Dumping(KindReader read) {
    return [read](std::span<const std::uint8_t> bytes) -> Base::Result<nlohmann::ordered_json, KindFailure> {
        nlohmann::ordered_json json;
        if (!read(bytes, json)) {
            return Base::Fail(
                KindFailure::BadInput,
                std::string("its bytes do not read as one (cut short, or not written by the game)"));
        }
        return json;
    };
}

} // namespace Corvane::Tallyrun::Tournaments::Tools::Detail
