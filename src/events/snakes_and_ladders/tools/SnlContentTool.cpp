/*
 * Packs, checks and dumps the module's content files, with Run functions that turn results into
 * messages and exit codes around functions that do the work. Packing goes from JSON through typed
 * records to container bytes, which are then put in a package under hashed names. Dumping goes the
 * other way, choosing the record type by the payload type in the bytes. Checking runs the levels
 * validator on a package file while the process's analytics pool is swapped for one that prints,
 * so checks must not overlap with other users of that pool.
 */
#include "events/snakes_and_ladders/tools/SnlContentTool.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "events/snakes_and_ladders/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/tools/SnlFilePackages.h"
#include "events/snakes_and_ladders/tools/SnlRecordNames.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorLevels.h"
#include "platform/api/CorvaneAnalytics.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/serialization/GeneratedContainer.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string_view>
#include <utility>
#include <variant>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools {

namespace {

namespace Common = Tallyrun::Tools;
namespace Names = Constants::Balance;
using Bytes = std::vector<std::uint8_t>;
constexpr std::string_view Program = "tallyrun-snl";

Base::Failure<SnlToolFailure> Bad(std::string message) {
    return Base::Fail(SnlToolFailure::BadSource, std::move(message));
}

// Goes through the record type T, so a wrong shape is caught before any bytes are made. A shape
// error counts as BadSource and a failed encoding as NotWritten, which RunPack maps to different
// exit codes. `where` is the resource name and prefixes both messages.
template <class T>
Base::Result<Bytes, SnlToolFailure> Encode(const nlohmann::ordered_json& json, const std::string& where) {
    T record;
    try {
        record = Serialization::FromJson<T>(json);
    } catch (const Serialization::JsonShapeError& e) {
        return Bad(where + ": " + e.what());
    }
    auto bytes = Serialization::GeneratedContainer<T>::SerializeContainerSafe(record);
    if (!bytes) {
        return Base::Fail(SnlToolFailure::NotWritten, where + ": " + bytes.Error().message);
    }
    return std::move(*bytes);
}

// One kind of container the tool prints.
struct Kind {
    std::uint16_t PayloadType;
    // Not owned: the table of kinds lives until exit, so this has to view a string literal or
    // other static text.
    std::string_view Name;
    std::function<std::optional<nlohmann::ordered_json>(std::span<const std::uint8_t>)> Show;
};

// Hides the record type behind a common signature: T survives only inside the lambda, which lets
// kinds of different records sit in one vector. Bytes that do not decode give nullopt, and the
// decoder's own message is dropped.
template <class T> Kind KindOf(std::string_view name) {
    return {Serialization::ContainerTraits<T>::ContainerId, name,
            [](std::span<const std::uint8_t> bytes) -> std::optional<nlohmann::ordered_json> {
                auto read = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
                if (!read) {
                    return std::nullopt;
                }
                return Serialization::ToJson(*read);
            }};
}

// DumpContainer takes the first entry whose payload type matches, so a new container needs an
// entry here with a payload type of its own.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        KindOf<SnakesAndLaddersEventBalanceData>("balance"),
        KindOf<SnakesAndLaddersEventBalanceEnemiesData>("opponents"),
        KindOf<SnakesAndLaddersCommonData>("common data"),
        KindOf<SnakesAndLaddersFinishData>("finish data"),
        KindOf<SnakesAndLaddersEventData>("event data"),
        KindOf<SnakesAndLaddersEventBalanceRestartsData>("restarts"),
    };
    return kinds;
}

// Prints each handled-exception report a check sends, as a user reads it.
class PrintedReports final : public Platform::IAnalyticsBuilderPool {
public:
    explicit PrintedReports(std::ostream& out) : _builder(out) {}
    Platform::CorvaneAnalytics& GetFromPool(std::optional<std::string_view> eventId) override {
        // The one builder is reused for each report, so a report must be sent before the next is
        // requested. Reset clears the old values, otherwise a report lacking a reason would print
        // the previous one's.
        _builder.Reset(eventId.value_or(""));
        return _builder;
    }

private:
    class Builder final : public Platform::CorvaneAnalytics {
    public:
        explicit Builder(std::ostream& out) : _out(&out) {}
        void Reset(std::string_view eventId) {
            _eventId = eventId;
            _params.clear();
        }
        CorvaneAnalytics& AddValue(std::string_view key, const Platform::AnalyticsValue& value) override {
            // Only text values are kept, since the printed line needs nothing else. They are
            // copied because the view may not outlive this call.
            if (const auto* text = std::get_if<std::string_view>(&value)) {
                _params[std::string(key)] = std::string(*text);
            }
            return *this;
        }
        void Send(bool, std::string_view) override {
            // Other events are dropped without output. A missing key prints as empty text, because
            // operator[] inserts an empty string.
            if (_eventId == Platform::CorvaneAnalytics::HandledExceptionEvent) {
                *_out << "report: " << _params["message"] << " (" << _params["reason"] << ", "
                      << _params["object"] << ")\n";
            }
        }

    private:
        std::ostream* _out;
        std::string _eventId;
        std::map<std::string, std::string> _params;
    };
    Builder _builder;
};

} // namespace

// Encodes the default files first, then each variant's, and builds the package only when all have
// succeeded; the first failure found is returned. Members with other names are ignored.
Base::Result<Bytes, SnlToolFailure> PackLevels(const nlohmann::ordered_json& source) {
    // Needed because find on a non-object simply returns end: a source of `[]` would otherwise
    // pass as one with no files.
    if (!source.is_object()) {
        return Bad("the source: expected an object");
    }
    std::vector<std::pair<std::string, Bytes>> resources;
    // Adds one optional file to `resources`. nullopt means success or an absent member; a member
    // that is present but null still goes to the encoder.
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
    const auto balance = [](const auto& json, const auto& name) {
        return Encode<SnakesAndLaddersEventBalanceData>(json, name);
    };
    const auto enemies = [](const auto& json, const auto& name) {
        return Encode<SnakesAndLaddersEventBalanceEnemiesData>(json, name);
    };
    const auto restarts = [](const auto& json, const auto& name) {
        return Encode<SnakesAndLaddersEventBalanceRestartsData>(json, name);
    };
    // The braced list is evaluated in full, left to right, before the loop starts. All three files
    // are therefore encoded even if the first fails, and the earliest failure in this order is the
    // one reported.
    for (auto failure : {add(source, "balance", std::string(Names::DefaultBalancePath), balance),
                         add(source, "enemies", std::string(Names::DefaultEnemiesPath), enemies),
                         add(source, "restarts", std::string(Names::DefaultRestartsPath), restarts)}) {
        if (failure) {
            return *failure;
        }
    }
    if (const auto variants = source.find("variants"); variants != source.end()) {
        // An array must be refused here: items() would give its indexes as keys, so `[{...}]`
        // would pass the digit test below as variant 0.
        if (!variants->is_object()) {
            return Bad("variants: expected an object of variant numbers");
        }
        for (const auto& [number, files] : variants->items()) {
            // The key is checked as text and never converted, then appended to the path as
            // written, so "7" and "07" name different resources.
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
                !files.is_object()) {
                return Bad("variants." + number + ": expected a variant number with an object of files");
            }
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
        // Only the hash of the name is passed on, so a reader has to hash exactly the same path to
        // find the resource.
        writer.AddResource(CVR::HashValue::Hash(name), bytes);
    }
    return writer.Build();
}

Base::Result<nlohmann::ordered_json, SnlToolFailure> DumpContainer(std::span<const std::uint8_t> bytes) {
    // The payload type follows the version byte.
    if (bytes.size() < 3) {
        return Base::Fail(SnlToolFailure::NotContainer,
                          std::string("it is too short to be a container of the module"));
    }
    // Little-endian: the shift binds tighter than the OR, so bytes 5 and 1 give 5 + 256 = 261.
    const auto payload = static_cast<std::uint16_t>(bytes[1] | bytes[2] << 8);
    for (const Kind& kind : Kinds()) {
        if (kind.PayloadType == payload) {
            if (auto json = kind.Show(bytes)) {
                return std::move(*json);
            }
            // A matching type settles the kind, so a failed decode is reported as damage to that
            // kind and no other kind is tried.
            return Base::Fail(SnlToolFailure::NotContainer,
                              "it is a damaged " + std::string(kind.Name) +
                                  " file (cut short, or not written by the game)");
        }
    }
    return Base::Fail(SnlToolFailure::NotContainer,
                      "its payload type " + std::to_string(payload) + " is none of the module's containers");
}

int RunPack(const std::filesystem::path& source, const std::filesystem::path& output, std::ostream& err) {
    const auto text = Common::ReadSourceText(source, DataManagement::RegularFile::Limits::ToolSource);
    if (!text) {
        err << Program << ": " << text.Error().message << "\n";
        return Common::ExitUsage;
    }
    // The nesting test runs first, so text that is too deep never reaches the JSON library. accept
    // then checks the syntax without throwing, which lets the parse below run on text known to be
    // well formed.
    if (Json::NestsDeeperThan(*text) || !nlohmann::ordered_json::accept(*text)) {
        err << Program << ": " << source.string() << " is not valid JSON\n";
        return Common::ExitUsage;
    }
    auto package = PackLevels(nlohmann::ordered_json::parse(*text));
    if (!package) {
        err << Program << ": " << source.string() << ": " << package.Error().message << "\n";
        // A fault in the source is the user's to mend and exits as bad input; a failure to encode
        // or build exits as failed work.
        return package.Error().reason == SnlToolFailure::BadSource ? Common::ExitUsage : Common::ExitFailed;
    }
    if (const auto written = Common::WriteOutputFile(output, *package); !written) {
        err << Program << ": " << written.Error().message << "\n";
        return Common::ExitFailed;
    }
    return Common::ExitOk;
}

// Returns the content the validator passes to its success callback, or nullopt if that callback
// never ran. The reasons for a refusal reach the caller only as lines in `reports`.
std::optional<SnakesAndLaddersLevelsContent> ReadLevels(const std::filesystem::path& package,
                                                       const CheckOptions& options, std::ostream& reports) {
    const auto pool = std::make_shared<PrintedReports>(reports);
    // The pool is global, so the previous one is kept and put back after validation; `reports` is
    // only borrowed and must not be used by the pool after this call.
    const auto previous = Platform::CorvaneAnalytics::SetPool(pool);
    FilePackages packages(package);
    Core::Records::MasterConfigEventPackage levels;
    levels.PackageType = static_cast<std::uint32_t>(Core::Records::EventPackageType::Levels);
    std::optional<SnakesAndLaddersLevelsContent> passed;
    SnakesAndLaddersValidatorLevels validator(
        levels, packages,
        Core::Analytics::AnalyticsEventMeta("", 0, std::string(Constants::Common::EventTypeName),
                                            std::string(Constants::Common::Version)),
        [&](const auto&, const SnakesAndLaddersLevelsContent& content) { passed = content; },
        [&] { return options.Segment; },
        [&] {
            // The flag is separate from the number, so 0 days still means a restart: absent gives
            // {false, 0}, 0 gives {true, 0} and 7 gives {true, 7}.
            return std::pair<bool, std::uint32_t>(options.RestartDays.has_value(),
                                                  options.RestartDays.value_or(0));
        });
    validator.Validate();
    Platform::CorvaneAnalytics::SetPool(previous);
    return passed;
}

int RunCheck(const std::filesystem::path& package, const CheckOptions& options, std::ostream& out,
             std::ostream& err) {
    std::error_code error;
    // The error_code overload returns false for a missing or unreadable path instead of throwing.
    // Testing here makes a wrong path a usage error, not an invalid package.
    if (!std::filesystem::is_regular_file(package, error)) {
        err << Program << ": cannot read " << package.string() << ": it is not a regular file\n";
        return Common::ExitUsage;
    }
    const auto passed = ReadLevels(package, options, out);
    if (!passed) {
        err << Program << ": " << package.string() << " is not a valid levels package\n";
        return Common::ExitFailed;
    }
    // The cast makes a byte-sized segment print as a number, not as a character.
    out << "valid: segment " << static_cast<int>(passed->NewSegment) << ", balance days "
        << passed->BalanceDays << "\n";
    return Common::ExitOk;
}

int RunDump(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    const auto content = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::Package);
    if (!content) {
        err << Program << ": " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    // A view into `content`, which must stay alive until the dump is done. Reading chars as
    // unsigned bytes keeps values above 127 from turning negative when the payload type is put
    // together.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()),
                                              content->size());
    auto json = DumpContainer(bytes);
    if (!json) {
        err << Program << ": " << file.string() << ": " << json.Error().message << "\n";
        return Common::ExitFailed;
    }
    out << json->dump(2) << "\n";
    return Common::ExitOk;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools
