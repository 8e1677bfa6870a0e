/*
 * Reads the files of a levels package, checks them and passes the resulting content to the valid
 * callback. Validate drives the work: it asks the delegates for the segment and restart state,
 * reads the restarts file, then loads a balance and enemies pair, either the default one or one
 * chosen by restart day. Each file goes through ReadOne, which fetches, decodes and applies the
 * record rules, reporting the step that failed. A missing pair fails the package, while a missing
 * segment is replaced by the first one.
 */
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorLevels.h"

#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersSerializers.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersRecordRules.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Core::Analytics::ExceptionReason;
namespace Names = Constants::Balance;

// Variant 0 is the default file; any other number is appended to the restart name, so variant 3
// gives `restart` followed by "3".
std::string VariantName(std::string_view base, std::string_view restart, std::uint32_t variant) {
    return variant == 0 ? std::string(base) : std::string(restart) + std::to_string(variant);
}

// The overloads let ReadOne pick the rules by record type; a new record type needs one here and a
// branch in FacadeOf.
RuleResult RulesOf(const SnakesAndLaddersEventBalanceData& record) {
    return SnakesAndLaddersEventBalanceDataExt::IsValid(&record);
}
RuleResult RulesOf(const SnakesAndLaddersEventBalanceEnemiesData& record) {
    return SnakesAndLaddersEventBalanceEnemiesDataExt::IsValid(&record);
}
RuleResult RulesOf(const SnakesAndLaddersEventBalanceRestartsData& record) {
    return SnakesAndLaddersEventBalanceRestartsDataExt::IsValid(&record);
}

// The last branch takes every type not named above it, so a new record type without its own branch
// would get the restarts serializer.
template <class T> const Serialization::SerializationFacade& FacadeOf() {
    if constexpr (std::is_same_v<T, SnakesAndLaddersEventBalanceData>) {
        return SnakesAndLaddersBalanceSerializer();
    } else if constexpr (std::is_same_v<T, SnakesAndLaddersEventBalanceEnemiesData>) {
        return SnakesAndLaddersEnemiesSerializer();
    } else {
        return SnakesAndLaddersRestartsSerializer();
    }
}

} // namespace

// `packages` is kept as a plain pointer, so it must outlive the validator.
SnakesAndLaddersValidatorLevels::SnakesAndLaddersValidatorLevels(
    Core::Records::MasterConfigEventPackage package, Core::ICommonEventPackages& packages,
    Core::Analytics::AnalyticsEventMeta analyticsEventMeta, ValidDelegate onValid,
    SegmentRequestDelegate segmentRequest, RestartsDataRequestDelegate restartsRequest)
    : SnakesAndLaddersValidatorBase(std::move(package), std::move(analyticsEventMeta)), _packages(&packages),
      _onValid(std::move(onValid)), _segmentRequest(std::move(segmentRequest)),
      _restartsRequest(std::move(restartsRequest)) {}

// Drops whatever the delegates captured. Validate tests each one before calling it, so a later
// call would use segment 0 and no restart, and would notify nobody.
void SnakesAndLaddersValidatorLevels::Terminate() {
    _onValid = nullptr;
    _segmentRequest = nullptr;
    _restartsRequest = nullptr;
}

void SnakesAndLaddersValidatorLevels::Report(const std::string& message, ExceptionReason reason) const {
    SnakesAndLaddersAnalytics::PackageInvalid(AnalyticsEventMeta(), Package(), message, reason);
}

// None when the resource is missing (reported as `nullText` + name, unless
// `nullText` is empty), cannot be decoded or breaks its rules.
template <class T>
std::shared_ptr<const T> SnakesAndLaddersValidatorLevels::ReadOne(const std::string& name,
                                                                  std::string_view nullText) const {
    // The three failures below differ in their reason: read_exception for missing bytes,
    // parse_error for bytes that do not decode, invalid_value for a broken rule.
    const auto bytes = _packages->GetCvrResourceBytes(Package().PackageType, Package().PackageId, name);
    if (!bytes) {
        if (!nullText.empty()) {
            Report(std::string(nullText) + name, ExceptionReason::read_exception);
        }
        return nullptr;
    }
    auto decoded = FacadeOf<T>().template TryDeserialize<T>(*bytes);
    if (!decoded) {
        Report("cant deserialize. path: " + name, ExceptionReason::parse_error);
        return nullptr;
    }
    if (const RuleResult rules = RulesOf(*decoded); !rules) {
        Report("path: " + name + ". error: " + rules.Error().message, ExceptionReason::invalid_value);
        return nullptr;
    }
    // The record is moved only after the rules have read it, and is shared as const from here on.
    return std::make_shared<const T>(std::move(*decoded));
}

std::optional<SnakesAndLaddersValidatorLevels::Files>
SnakesAndLaddersValidatorLevels::ReadFiles(std::uint32_t variant) const {
    // Both files must pass. A bad balance returns before the enemies file is read, so a failed
    // variant sends one report, not two.
    Files files;
    files.Balance = ReadOne<SnakesAndLaddersEventBalanceData>(
        VariantName(Names::DefaultBalancePath, Names::RestartBalancePath, variant),
        "balance bytes are null. path: ");
    if (!files.Balance) {
        return std::nullopt;
    }
    files.Enemies = ReadOne<SnakesAndLaddersEventBalanceEnemiesData>(
        VariantName(Names::DefaultEnemiesPath, Names::RestartEnemiesPath, variant),
        "enemies bytes are null. path: ");
    if (!files.Enemies) {
        return std::nullopt;
    }
    return files;
}

// The variant of `days` (1 for 0) when its files pass, else the first key
// in ascending order, below `days` only when it is the largest, whose files
// pass; `days` becomes that key. A key equal to `days` is tried again on the
// way, with its reports, as the game does.
std::optional<SnakesAndLaddersValidatorLevels::Files>
SnakesAndLaddersValidatorLevels::ReadVariantFor(const SnakesAndLaddersEventBalanceRestartsData& restarts,
                                                std::uint32_t& days) const {
    // With keys 1, 3 and 7, days 5 has no entry of its own and takes 7, days 9 lies past the end
    // and also takes 7, and days 0 is treated as 1.
    const std::uint32_t wanted = days == 0 ? 1 : days;
    days = wanted;
    const auto& table = restarts.RestartVariantsTable;
    if (const std::uint32_t* variant = table.Find(wanted)) {
        if (auto files = ReadFiles(*variant)) {
            return files;
        }
    }
    std::vector<std::uint32_t> keys;
    for (const auto& [key, variant] : table) {
        keys.push_back(key);
    }
    // The sort gives the ascending search and makes keys.back() the largest key, which the loop
    // relies on. With an empty table the loop body never runs, so back() is not called on an empty
    // vector.
    std::sort(keys.begin(), keys.end());
    for (const std::uint32_t key : keys) {
        if (key < wanted && key != keys.back()) {
            continue;
        }
        if (auto files = ReadFiles(*table.Find(key))) {
            days = key;
            return files;
        }
    }
    return std::nullopt;
}

void SnakesAndLaddersValidatorLevels::Validate() {
    // Both delegates are optional; without them the segment is 0 and the event counts as not
    // restarted, with 0 days.
    const std::uint8_t segment = _segmentRequest ? _segmentRequest() : 0;
    const auto [isRestarted, restartDays] =
        _restartsRequest ? _restartsRequest() : std::pair<bool, std::uint32_t>{};
    SnakesAndLaddersLevelsContent content;
    // The empty text keeps a missing restarts file out of the reports, as the file is optional.
    // One that is present but broken is reported, yet validation goes on without it.
    content.Restarts =
        ReadOne<SnakesAndLaddersEventBalanceRestartsData>(std::string(Names::DefaultRestartsPath), "");
    std::optional<Files> files;
    // Without a usable restarts record even a restarted event gets the default files, and
    // BalanceDays keeps the requested days. In the first branch it takes the key that was actually
    // used.
    if (isRestarted && content.Restarts) {
        std::uint32_t days = restartDays;
        files = ReadVariantFor(*content.Restarts, days);
        content.BalanceDays = days;
    } else {
        content.BalanceDays = restartDays;
        files = ReadFiles(0);
    }
    // No report is sent here, because ReadOne has already sent one for each file that failed.
    if (!files) {
        FailLogic();
        return;
    }
    content.Balance = files->Balance;
    content.Enemies = files->Enemies;
    content.NewSegment = segment;
    // An unknown segment does not fail the package. If segment 4 is asked for and the balance
    // starts with segment 1, the content carries 1 and IsSegmentChanged is true. The balance has
    // passed its rules, so it has at least one segment to fall back on.
    if (!SnakesAndLaddersEventBalanceDataExt::IsSegmentExists(*content.Balance, segment)) {
        Report("balance doesnt contains required segment (" + std::to_string(segment) + ")",
               ExceptionReason::invalid_value);
        content.NewSegment = SnakesAndLaddersEventBalanceDataExt::GetFirstSegmentId(*content.Balance);
    }
    content.IsSegmentChanged = content.NewSegment != segment;
    PassLogic();
    if (_onValid) {
        _onValid(Package(), content);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
