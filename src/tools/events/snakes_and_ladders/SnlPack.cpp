// Packing lives apart from the dump and the check: each instantiates the
// records' JSON and container code for its own types, which together made
// one unit too slow to compile.
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/snakes_and_ladders/SnlContentTool.h"
#include "tools/events/snakes_and_ladders/SnlPackEncode.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools {

namespace {

namespace Common = Tallyrun::Tools;
using Bytes = std::vector<std::uint8_t>;

namespace Names = Constants::Balance;

// Marks a fault in the source itself, which RunPack turns into the usage exit code.
Base::Failure<SnlToolFailure> Bad(std::string message) {
    return Base::Fail(SnlToolFailure::BadSource, std::move(message));
}

} // namespace

// Encodes the members found into a list of named resources and builds the package once all have
// succeeded, so a failure never yields a partial package. Members of other names are ignored.
Base::Result<Bytes, SnlToolFailure> PackLevels(const nlohmann::ordered_json& source) {
    if (!source.is_object()) {
        return Bad("the source: expected an object");
    }
    std::vector<std::pair<std::string, Bytes>> resources;
    // Returns a failure or nothing. An absent member is no failure, as each one is optional;
    // `name` is both the resource's name and the place given in an error message.
    const auto add = [&](const nlohmann::ordered_json& from, const char* member, const std::string& name,
                         auto encode) -> std::optional<Base::Failure<SnlToolFailure>> {
        const auto found = from.find(member);
        if (found == from.end()) {
            return std::nullopt;
        }
        auto bytes = encode(*found, name);
        if (!bytes) {
            return bytes.Error();
        }
        resources.emplace_back(name, std::move(*bytes));
        return std::nullopt;
    };
    const auto balance = Pack::EncodeBalance;
    const auto enemies = Pack::EncodeEnemies;
    const auto restarts = Pack::EncodeRestarts;
    // The braced list is evaluated in full before the loop starts, so all three are encoded even
    // when the first fails; the failure returned is the first in this order.
    for (auto failure : {add(source, "balance", std::string(Names::DefaultBalancePath), balance),
                         add(source, "enemies", std::string(Names::DefaultEnemiesPath), enemies),
                         add(source, "restarts", std::string(Names::DefaultRestartsPath), restarts)}) {
        if (failure) {
            return *failure;
        }
    }
    if (const auto variants = source.find("variants"); variants != source.end()) {
        if (!variants->is_object()) {
            return Bad("variants: expected an object of variant numbers");
        }
        for (const auto& [number, files] : variants->items()) {
            // The key is joined to a resource name as it stands, so it must be digits: "4" passes,
            // while "", "-4" and "4a" are refused. It is never converted to a number, so "04"
            // would name a different resource from "4".
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
                !files.is_object()) {
                return Bad("variants." + number + ": expected a variant number with an object of files");
            }
            // Key "4" gives "snl_balance_4" and "snl_enemies_4". Restarts have no variant, so a
            // "restarts" member in here is ignored.
            for (auto failure :
                 {add(files, "balance", std::string(Names::RestartBalancePath) + number, balance),
                  add(files, "enemies", std::string(Names::RestartEnemiesPath) + number, enemies)}) {
                if (failure) {
                    return *failure;
                }
            }
        }
    }
    CVR::CvrPackageWriter writer(false);
    for (const auto& [name, bytes] : resources) {
        // The writer gets the hash of the name, not the name. FilePackages looks resources up with
        // the same hash, so a name has to be spelled exactly as the reader asks for it.
        writer.AddResource(CVR::HashValue::Hash(name), bytes);
    }
    return writer.Build();
}

Base::Result<std::vector<std::uint8_t>, SnlToolFailure> PackLevelsFile(const std::filesystem::path& source) {
    const auto text = Common::ReadSourceText(source, DataManagement::RegularFile::Limits::ToolSource);
    if (!text) {
        return Base::Fail(SnlToolFailure::BadSource, text.Error().message);
    }
    // The nesting check comes first, so text nested too deeply never reaches the JSON parser.
    // accept then tests the syntax without throwing, which lets the parse below run with no
    // handler.
    if (Json::NestsDeeperThan(*text) || !nlohmann::ordered_json::accept(*text)) {
        return Base::Fail(SnlToolFailure::BadSource, source.string() + " is not valid JSON");
    }
    auto package = PackLevels(nlohmann::ordered_json::parse(*text));
    if (!package) {
        // The reason is passed on unchanged, because RunPack picks its exit code by it; the
        // message alone gains the file's name.
        return Base::Fail(package.Error().reason, source.string() + ": " + package.Error().message);
    }
    return package;
}

// The output is written after packing has succeeded, so a bad source leaves an existing output
// file untouched.
int RunPack(const std::filesystem::path& source, const std::filesystem::path& output, std::ostream& err) {
    const auto package = PackLevelsFile(source);
    if (!package) {
        err << ProgramName << ": " << package.Error().message << "\n";
        // A bad source exits with 2; a record that was read but could not be serialized
        // (NotWritten) exits with 1.
        return package.Error().reason == SnlToolFailure::BadSource ? Common::ExitUsage : Common::ExitFailed;
    }
    if (const auto written = Common::WriteOutputFile(output, *package); !written) {
        err << ProgramName << ": " << written.Error().message << "\n";
        return Common::ExitFailed;
    }
    return Common::ExitOk;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools
