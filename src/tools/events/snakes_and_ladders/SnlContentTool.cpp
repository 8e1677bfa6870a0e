/*
 * Runs the game's levels validator over a package file or a span of bytes and prints what it
 * reports. RunCheck calls ReadLevels, which wraps the package in a FilePackages for ReadLevelsOf;
 * there the validator pulls resources from that object and passes accepted content to a callback.
 * While it runs, the analytics pool is swapped for one that prints, and the former pool is put
 * back afterwards.
 */
#include "tools/events/snakes_and_ladders/SnlContentTool.h"

#include "core/api/CorvaneAnalytics.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorLevels.h"
#include "tools/common/ToolCli.h"
#include "tools/events/snakes_and_ladders/SnlFilePackages.h"

#include <map>
#include <memory>
#include <ostream>
#include <string_view>
#include <variant>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools {

namespace {

namespace Common = Tallyrun::Tools;

// Prints each handled-exception report a check sends, as a user reads it.
class PrintedReports final : public Platform::IAnalyticsBuilderPool {
public:
    explicit PrintedReports(std::ostream& out) : _builder(out) {}
    // The one builder is reset and handed out again on each call, so a report must be sent before
    // the next is fetched, or its values are lost.
    Platform::CorvaneAnalytics& GetFromPool(std::optional<std::string_view> eventId) override {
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
            // Text values alone are kept, copied because a string_view does not own its
            // characters; a value of another type is dropped.
            if (const auto* text = std::get_if<std::string_view>(&value)) {
                _params[std::string(key)] = std::string(*text);
            }
            return *this;
        }
        void Send(bool, std::string_view) override {
            // Other events print nothing. Message "m", reason "r" and object "o" give "report: m
            // (r, o)"; a key that was never added prints as empty text, since operator[] creates
            // it.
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

std::optional<SnakesAndLaddersLevelsContent> ReadLevelsOf(FilePackages& packages, const CheckOptions& options,
                                                          std::ostream& reports) {
    const auto pool = std::make_shared<PrintedReports>(reports);
    const auto previous = Platform::CorvaneAnalytics::SetPool(pool);
    Core::Records::MasterConfigEventPackage levels;
    // The type is all that is filled in, because FilePackages takes no account of which package it
    // is asked for.
    levels.PackageType = static_cast<std::uint32_t>(Core::Records::EventPackageType::Levels);
    // Stays empty unless the validator calls back with content, which is how a failed check
    // reaches the callers.
    std::optional<SnakesAndLaddersLevelsContent> passed;
    SnakesAndLaddersValidatorLevels validator(
        levels, packages,
        Core::Analytics::AnalyticsEventMeta("", 0, std::string(Constants::Common::EventTypeName),
                                            std::string(Constants::Common::Version)),
        [&](const auto&, const SnakesAndLaddersLevelsContent& content) { passed = content; },
        [&] { return options.Segment; },
        [&] {
            // RestartDays of 7 gives {true, 7} and none gives {false, 0}; a given 0 is still a
            // restart, {true, 0}.
            return std::pair<bool, std::uint32_t>(options.RestartDays.has_value(),
                                                  options.RestartDays.value_or(0));
        });
    validator.Validate();
    // The printing pool points at the caller's stream, which may not outlive this call, so it must
    // not stay installed.
    Platform::CorvaneAnalytics::SetPool(previous);
    return passed;
}

} // namespace

std::optional<SnakesAndLaddersLevelsContent> ReadLevels(const std::filesystem::path& package,
                                                        const CheckOptions& options, std::ostream& reports) {
    FilePackages packages(package);
    return ReadLevelsOf(packages, options, reports);
}

std::optional<SnakesAndLaddersLevelsContent> ReadLevels(std::span<const std::uint8_t> package,
                                                        const CheckOptions& options, std::ostream& reports) {
    // The bytes are viewed, not copied, so the caller's buffer has to last until this returns.
    FilePackages packages(package);
    return ReadLevelsOf(packages, options, reports);
}

int RunCheck(const std::filesystem::path& package, const CheckOptions& options, std::ostream& out,
             std::ostream& err) {
    std::error_code error;
    // Checked first because FilePackages reads a missing file as no resource, which would end as
    // an invalid package (exit 1) instead of bad input (exit 2). The error_code overload returns
    // false on a file system error instead of throwing.
    if (!std::filesystem::is_regular_file(package, error)) {
        err << ProgramName << ": cannot read " << package.string() << ": it is not a regular file\n";
        return Common::ExitUsage;
    }
    const auto passed = ReadLevels(package, options, out);
    if (!passed) {
        err << ProgramName << ": " << package.string() << " is not a valid levels package\n";
        return Common::ExitFailed;
    }
    // The cast makes the segment print as a number; a one-byte integer streamed as it is comes out
    // as a character.
    out << "valid: segment " << static_cast<int>(passed->NewSegment) << ", balance days "
        << passed->BalanceDays << "\n";
    return Common::ExitOk;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools
