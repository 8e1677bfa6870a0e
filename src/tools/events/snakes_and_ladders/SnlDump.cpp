/*
 * Turns the bytes of one of the module's containers into JSON, for a caller or for the command
 * line. RunDump reads the file and prints what DumpContainer returns; DumpContainer takes the
 * payload type from the header, looks it up in the table built by Kinds and lets the matching
 * entry read the bytes.
 */
#include "core/data/RegularFile.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/snakes_and_ladders/SnlContentTool.h"
#include "tools/events/snakes_and_ladders/SnlDumpKinds.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools {

namespace {

namespace Common = Tallyrun::Tools;
using Bytes = std::vector<std::uint8_t>;

using Dump::Kind;
using Dump::KindOf;

// The balance kinds come from their own unit and the saved files' kinds are added here. The table
// is built on the first call and kept, so later dumps reuse it.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all = Dump::BalanceKinds();
        all.push_back(KindOf<SnakesAndLaddersCommonData>("common data"));
        all.push_back(KindOf<SnakesAndLaddersFinishData>("finish data"));
        all.push_back(KindOf<SnakesAndLaddersEventData>("event data"));
        return all;
    }();
    return kinds;
}

} // namespace

Base::Result<nlohmann::ordered_json, SnlToolFailure> DumpContainer(std::span<const std::uint8_t> bytes) {
    // The payload type follows the version byte.
    if (bytes.size() < 3) {
        return Base::Fail(SnlToolFailure::NotContainer,
                          std::string("it is too short to be a container of the module"));
    }
    // Low byte first: bytes[1] = 0x2C and bytes[2] = 0x01 give 0x012C, which is 300. The size
    // check above keeps both reads in range.
    const auto payload = static_cast<std::uint16_t>(bytes[1] | bytes[2] << 8);
    for (const Kind& kind : Kinds()) {
        if (kind.PayloadType == payload) {
            // A matching type settles the kind, so a failed read ends the search with a message
            // naming that kind instead of trying the others.
            if (auto json = kind.Show(bytes)) {
                return std::move(*json);
            }
            return Base::Fail(SnlToolFailure::NotContainer,
                              "it is a damaged " + std::string(kind.Name) +
                                  " file (cut short, or not written by the game)");
        }
    }
    return Base::Fail(SnlToolFailure::NotContainer,
                      "its payload type " + std::to_string(payload) + " is none of the module's containers");
}

int RunDump(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    // The size limit is the one for packages. A file that cannot be read counts as bad input (exit
    // 2), while one that is read but is no container is failed work (exit 1).
    const auto content = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::Package);
    if (!content) {
        err << ProgramName << ": " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()),
                                              content->size());
    auto json = DumpContainer(bytes);
    if (!json) {
        err << ProgramName << ": " << file.string() << ": " << json.Error().message << "\n";
        return Common::ExitFailed;
    }
    out << json->dump(2) << "\n";
    return Common::ExitOk;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Dump {

Kind::ShowFunction Showing(Serialization::ContainerJsonReader read) {
    return [read](std::span<const std::uint8_t> bytes) -> std::optional<nlohmann::ordered_json> {
        nlohmann::ordered_json json;
        if (!read(bytes, json)) {
            return std::nullopt;
        }
        return json;
    };
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Dump
