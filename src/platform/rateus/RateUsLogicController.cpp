/*
 * Decides whether the rate-us prompt is due and keeps the counters behind that decision.
 * NeedShowRateUs and RegisterEvent both begin with GetConfigFromNative, which merges remote values
 * over the defaults, recomputes the instants until which prompts are blocked, and fits the failure
 * list to the configured length. The decision then passes three gates: CanShowRateUs,
 * ConditionsCheck and ImpressionsCheck. All counters live in the wrapper's record, which the
 * constructor fills from the old entries when no record file exists.
 */
#include "platform/rateus/RateUsLogicController.h"

#include "base/Exceptions.h"
#include "core/data/IDataProvider.h"
#include "core/json/JsonForm.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "platform/rateus/INativeRateUsProvider.h"
#include "platform/rateus/RateUsDataWrapper.h"
#include "session/api/platform/IConfigController.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Corvane::Platform {

using Core::DateTime;
using Core::TimeSpan;
using RateUsAnalytics::RateFailedReason;

namespace {

// The record format keeps at most this many items in a list.
constexpr std::int64_t MaxSlots = 65'535;

// `at` + `span`, held at the ends of the calendar.
DateTime AddClamped(DateTime at, TimeSpan span) {
    // The room left is compared before adding, so the sum never leaves the calendar. At 100 ticks
    // with a span of -150 the room is -100, so the result is held at tick 0.
    const std::int64_t room = span.Ticks() >= 0 ? DateTime::MaxTicks - at.Ticks() : -at.Ticks();
    if ((span.Ticks() >= 0 && span.Ticks() > room) || (span.Ticks() < 0 && span.Ticks() < room)) {
        return DateTime::FromTicks(span.Ticks() >= 0 ? DateTime::MaxTicks : 0, at.Kind());
    }
    return at + span;
}

TimeSpan Days(std::int32_t days) {
    return TimeSpan::FromTicks(std::int64_t{days} * TimeSpan::TicksPerDay);
}

// The instant until which a prompt stays blocked, `days` after an event
// `since` ago; a duration under 0.1 s is no event at all.
DateTime BlockedUntil(DateTime now, TimeSpan since, std::int32_t days) {
    if (std::abs(since.TotalSeconds()) < 0.1) {
        return DateTime::MinValue();
    }
    // With a 5-day block and a crash 2 days ago this gives now plus 3 days. With a crash 7 days
    // ago it gives 2 days before now, which no longer blocks.
    return AddClamped(now, TimeSpan::FromTicks(Days(days).Ticks() - since.Ticks()));
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

// "3,1,2" sorted; any piece that is not a decimal 32-bit number (an empty
// one included) gives the default list.
std::vector<std::int32_t> GetArrayFromString(const std::string& text,
                                             std::vector<std::int32_t> defaultArray) {
    std::vector<std::int32_t> result;
    bool valid = !text.empty();
    std::string_view rest = text;
    while (valid) {
        const auto comma = rest.find(',');
        std::string_view piece = Trim(rest.substr(0, comma));
        // std::from_chars does not accept a leading plus, so it is removed by hand.
        if (!piece.empty() && piece.front() == '+') {
            piece.remove_prefix(1);
        }
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The end check rejects trailing characters, as in "12x". A closing comma leaves an empty
        // last piece, so "3," is invalid as a whole.
        valid = !piece.empty() && error == std::errc() && end == piece.data() + piece.size();
        if (valid) {
            result.push_back(value);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    if (!valid) {
        result = std::move(defaultArray);
    }
    // The default list is sorted too, because ImpressionsCheck walks the thresholds by index and
    // expects them to rise.
    std::ranges::sort(result);
    return result;
}

std::string Join(const std::vector<std::int32_t>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(values[i]);
    }
    return text;
}

// Two slots are the minimum, for the level being played and the one just won; each earlier level
// counted adds one. A PrevLevelCounted of 3 gives 5 slots, a negative one gives 2. The sum is made
// in 64 bits so the largest setting cannot overflow before it is clamped.
std::size_t SlotCount(const RateUsConfig& config) {
    return static_cast<std::size_t>(
        std::clamp(std::int64_t{std::max(config.PrevLevelCounted, 0)} + 2, std::int64_t{2}, MaxSlots));
}

// The old entry {"Array": [..]}; anything else is an empty list.
std::vector<std::int32_t> ReadOldFailArray(const std::string& json) {
    const nlohmann::json parsed = Json::ParseLimited(json);
    std::vector<std::int32_t> result;
    if (parsed.is_discarded() || !parsed.is_object()) {
        return result;
    }
    const auto array = parsed.find("Array");
    if (array == parsed.end() || !array->is_array()) {
        return result;
    }
    for (const nlohmann::json& item : *array) {
        if (!item.is_number_integer()) {
            // One bad item discards the whole list; skipping it would move the later counts into
            // the wrong slots.
            return {};
        }
        result.push_back(static_cast<std::int32_t>(item.get<std::int64_t>()));
    }
    return result;
}

} // namespace

// The services are checked before the migration at the end, which already uses the data provider
// and the wrapper.
RateUsLogicController::RateUsLogicController(std::shared_ptr<DataManagement::IDataProvider> data,
                                             std::shared_ptr<IConfigController> config,
                                             std::shared_ptr<INativeRateUsProvider> native,
                                             RateUsConfig defaultConfig,
                                             std::shared_ptr<RateUsDataWrapper> wrapper)
    : _data(std::move(data)), _config(std::move(config)), _native(std::move(native)),
      _defaultConfig(std::move(defaultConfig)), _wrapper(std::move(wrapper)) {
    if (!_data) {
        throw Base::ArgumentNullException("dataProvider");
    }
    if (!_config) {
        throw Base::ArgumentNullException("configController");
    }
    if (!_native) {
        throw Base::ArgumentNullException("nativeRateUsProvider");
    }
    if (!_wrapper) {
        throw Base::ArgumentNullException("dataWrapper");
    }
    MigrateToLocalStorage();
}

// Const, yet it returns a mutable reference, since the record belongs to the wrapper. Changes stay
// in memory until Save.
RateUsData& RateUsLogicController::Data() const {
    return *_wrapper->Data();
}

void RateUsLogicController::Save() {
    (void)_wrapper->Write();
}

// More than a getter: it also refreshes the blocking instants and resizes and saves the failure
// list, so the checks and RegisterEvent rely on it having run first.
RateUsConfig RateUsLogicController::GetConfigFromNative(const RateUsConfig& defaultConfig) {
    RateUsConfig config;
    config.CustomSortingOrder = defaultConfig.CustomSortingOrder;
    // Before the remote configuration arrives its lookups throw: the defaults stand.
    const bool remote = _config->IsInitialized();
    const auto readInt = [&](const char* key, std::int32_t fallback) {
        return remote ? _config->GetConfigValue(key, fallback) : fallback;
    };
    // The lowest integer stands for "not set remotely", which keeps a remote 0 distinct from no
    // value. Here 0 or -1 disables the prompt, 1 enables it, and an absent key leaves the default.
    const std::int32_t enabled = readInt("rate_us_enabled", std::numeric_limits<std::int32_t>::min());
    config.IsEnabled =
        enabled == std::numeric_limits<std::int32_t>::min() ? defaultConfig.IsEnabled : enabled > 0;
    // The default list travels as text so that it can serve as the lookup's fallback. An empty
    // default joins to an empty text, which the parser rejects and replaces with the same empty
    // list.
    const std::string impressions =
        remote ? _config->GetConfigValue("rate_us_impression", Join(defaultConfig.Impressions))
               : Join(defaultConfig.Impressions);
    config.Impressions = GetArrayFromString(impressions, defaultConfig.Impressions);
    config.Interval = readInt("rate_us_interval", defaultConfig.Interval);
    config.PrevLevelCounted = readInt("rate_us_prev_level_counted", defaultConfig.PrevLevelCounted);
    config.ActualLevelError = readInt("rate_us_actual_level_error", defaultConfig.ActualLevelError);
    config.PrevLevelError = readInt("rate_us_prev_level_error", defaultConfig.PrevLevelError);
    config.DaysAfterRate = readInt("rate_us_days_after_rate", defaultConfig.DaysAfterRate);
    config.DaysAfterCrash = readInt("rate_us_days_after_crash", defaultConfig.DaysAfterCrash);
    config.DaysAfterAnr = readInt("rate_us_days_after_anr", defaultConfig.DaysAfterAnr);
    config.Mode =
        static_cast<RateUsMode>(readInt("rate_us_custom_ui", static_cast<std::int32_t>(defaultConfig.Mode)));

    if (Data().RateLevelFail.empty()) {
        Data().RateLevelFail.assign(SlotCount(config), 0);
    }
    UpdateBlockingInstants(config);
    UpdateParameters(config);
    return config;
}

void RateUsLogicController::UpdateBlockingInstants(const RateUsConfig& config) {
    const DateTime now = Core::CTime::Now();
    const TimeSpan anr = _native->GetLastAnrDateTime();
    const TimeSpan crash = _native->GetLastCrashDateTime();
    const std::int64_t shown = Data().TimeAfterShowingRate;
    // A damaged time counts as never shown.
    const std::optional<DateTime> shownAt = shown != 0 ? DateTime::TryFromBinary(shown) : std::nullopt;
    // The saved instant becomes an elapsed time, the form in which the native provider's crash and
    // ANR values are used. Zero means never shown, and BlockedUntil turns it into no block.
    const TimeSpan since = shownAt ? now - *shownAt : TimeSpan();
    _afterCrash = BlockedUntil(now, crash, config.DaysAfterCrash);
    _afterAnr = BlockedUntil(now, anr, config.DaysAfterAnr);
    _afterRate = BlockedUntil(now, since, config.DaysAfterRate);
}

void RateUsLogicController::UpdateParameters(const RateUsConfig& config) {
    // Growing pads zeros at the end, shrinking drops the highest slots.
    Data().RateLevelFail.resize(SlotCount(config), 0);
    Save();
}

bool RateUsLogicController::CanShowRateUs(const RateUsConfig& config) const {
    // The connection is required in native mode alone; the other modes pass without one.
    if (config.Mode == RateUsMode::Native && !Corvane::Utils::ApplicationUtils::IsInternetConnection()) {
        return false;
    }
    if (Data().IsAlreadyRated) {
        return false;
    }
    return config.IsEnabled;
}

RateUsLogicController::RateUsResponse RateUsLogicController::NeedShowRateUs() {
    RateUsConfig config = GetConfigFromNative(_defaultConfig);
    // A cached refusal is returned as it stands. A cached approval is checked again, because the
    // player may have rated or gone offline since; if so, a new response replaces it.
    if (_cachedResponse && (!_cachedResponse->Result || CanShowRateUs(config))) {
        // Carries the configuration the decision was made with, not the one just read.
        return *_cachedResponse;
    }
    RateUsResponse response{config, false};
    if (CanShowRateUs(config)) {
        response.Result = ConditionsCheck(config) && ImpressionsCheck(config);
    }
    _cachedResponse = response;
    return response;
}

// Collects every reason instead of stopping at the first, so a failed prompt can be reported in
// full. For the day limits a value below 1 turns the check off; for the error limits a negative
// value does.
bool RateUsLogicController::ConditionsCheck(const RateUsConfig& config) {
    _failedReasons.clear();
    const DateTime now = Core::CTime::Now();
    if (config.DaysAfterAnr >= 1 && now < _afterAnr) {
        _failedReasons.push_back(RateFailedReason::anr);
    }
    if (config.DaysAfterCrash >= 1 && now < _afterCrash) {
        _failedReasons.push_back(RateFailedReason::crash);
    }
    if (config.DaysAfterRate >= 1 && now < _afterRate) {
        _failedReasons.push_back(RateFailedReason::days_after_rate);
    }
    const auto& slots = Data().RateLevelFail;
    // Slot 1 is read because a win has already moved the finished level's failures there. The
    // limit itself is allowed: with ActualLevelError 3, three failures pass and four block.
    if (config.ActualLevelError >= 0 && slots.size() > 1 && slots[1] > config.ActualLevelError) {
        _failedReasons.push_back(RateFailedReason::level_failed);
    }
    // Summed in 64 bits, as many large slots could exceed 32.
    std::int64_t earlier = 0;
    for (std::size_t i = 2; i < slots.size(); ++i) {
        earlier += slots[i];
    }
    if (config.PrevLevelError >= 0 && earlier > config.PrevLevelError) {
        _failedReasons.push_back(RateFailedReason::previous_level_failed);
    }
    return _failedReasons.empty();
}

bool RateUsLogicController::ImpressionsCheck(const RateUsConfig& config) const {
    const RateUsData& data = Data();
    const auto index = static_cast<std::size_t>(std::max(data.ActualImpressionIndex, 0));
    // While the table lasts, its entry at the index is an absolute success count. With thresholds
    // 5, 10, 20 and index 1 the prompt is due from 10 successes on.
    if (index < config.Impressions.size()) {
        return data.SuccessCounter >= config.Impressions[index];
    }
    // Past the table the distance from the last counted impression decides: last shown at 20 with
    // an interval of 15, it is due again at 35.
    return std::int64_t{data.SuccessCounter} - data.LastShowSuccess >= config.Interval;
}

void RateUsLogicController::RegisterEvent(RateEventType eventType) {
    const RateUsConfig config = GetConfigFromNative(_defaultConfig);
    // Taken after the configuration read, which has already resized the list, so the cases below
    // work on slots of the configured length.
    RateUsData& data = Data();
    auto& slots = data.RateLevelFail;
    switch (eventType) {
    case RateEventType::Success:
        data.SuccessCounter += 1;
        if (!slots.empty()) {
            // Closes the level just won: slots 2, 0, 1 become 0, 2, 0. The oldest count falls off
            // the end and slot 0 starts afresh for the next level.
            std::shift_right(slots.begin(), slots.end(), 1);
            slots[0] = 0;
        }
        break;
    case RateEventType::Failure:
        if (!slots.empty()) {
            slots[0] += 1;
        }
        break;
    case RateEventType::ShowingRateUs: {
        const auto index = static_cast<std::size_t>(std::max(data.ActualImpressionIndex, 0));
        if (index < config.Impressions.size()) {
            // The threshold is tested again, so a prompt shown ahead of its time neither uses up a
            // table entry nor restarts the waiting days.
            if (data.SuccessCounter >= config.Impressions[index]) {
                data.LastShowSuccess = data.SuccessCounter;
                SaveLastRateShowingTime(config);
                data.ActualImpressionIndex += 1;
            }
        } else if (std::int64_t{data.SuccessCounter} - data.LastShowSuccess >= config.Interval) {
            data.LastShowSuccess = data.SuccessCounter;
            SaveLastRateShowingTime(config);
        }
        break;
    }
    case RateEventType::ShowingRateUsWithoutModule:
        // Restarts the waiting days but leaves the impression index and the last success count
        // untouched.
        SaveLastRateShowingTime(config);
        break;
    default:
        throw Base::ArgumentException("Unknown rate event type", "eventType");
    }
    Save();
}

// Sets the block in memory as well as in the record, so it holds at once, without waiting for the
// next configuration read to derive it from the saved time.
void RateUsLogicController::SaveLastRateShowingTime(const RateUsConfig& config) {
    const DateTime now = Core::CTime::Now();
    _afterRate = AddClamped(now, Days(config.DaysAfterRate));
    Data().TimeAfterShowingRate = now.ToBinary();
    Save();
}

void RateUsLogicController::SetAsRated() {
    // From here CanShowRateUs refuses, which also overrules an approval still held in the cache.
    Data().IsAlreadyRated = true;
    Save();
}

void RateUsLogicController::MigrateToLocalStorage() {
    // An existing record means the old entries were taken over before. Most of them are deleted by
    // then, so reading them again would overwrite live counters with defaults.
    if (_wrapper->IsExistsOnDisk()) {
        return;
    }
    RateUsData& data = Data();
    // The old entry is one higher than the count kept here: a stored 6 becomes 5, and an absent
    // one gives 1 - 1 = 0.
    data.SuccessCounter = _data->GetValue<std::int32_t>(ShowingCountKey, 1) - 1;
    data.ActualImpressionIndex = _data->GetValue<std::int32_t>(ImpressionIndexKey, 0);
    data.LastShowSuccess = _data->GetValue<std::int32_t>(LastShowIndexKey, 0);
    data.RateLevelFail = ReadOldFailArray(_data->GetValue<std::string>(LevelFailArrayKey, std::string()));
    data.TimeAfterShowingRate = _data->GetValue<std::int64_t>(TimeKey, 0);
    data.IsAlreadyRated = _data->GetValue<std::int32_t>(AlreadyRatedKey, 0) == 1;
    data.PreferredLanguageCode = _data->GetValue<std::string>(PreferredLanguageKey, std::string());
    // The old entries are deleted only after the new record is written; after a failed write they
    // remain the stored source of these values.
    if (!_wrapper->Write().IsSuccess()) {
        return;
    }
    // "rate_already_rated" stays: older builds still read it.
    for (const char* key : {ShowingCountKey, ImpressionIndexKey, LastShowIndexKey, LevelFailArrayKey, TimeKey,
                            PreferredLanguageKey}) {
        _data->Delete(key);
    }
}

// Replaces the counters outright rather than merging them, and leaves the preferred language
// alone.
void RateUsLogicController::MigrateFromCustomRate(const std::optional<RateUsMigrationData>& migration) {
    if (!migration) {
        return;
    }
    RateUsData& data = Data();
    data.SuccessCounter = migration->SuccessCounter;
    data.ActualImpressionIndex = migration->ActualImpressionIndex;
    data.LastShowSuccess = migration->LastShowSuccess;
    data.IsAlreadyRated = migration->AlreadyRated;
    data.TimeAfterShowingRate = migration->TimeAfterShowingRate;
    // The list may have any length, even none; the next configuration read pads or cuts it.
    data.RateLevelFail = migration->Counter ? migration->Counter->Array : std::vector<std::int32_t>{};
    Save();
}

std::int32_t RateUsLogicController::SuccessCounter() const {
    return Data().SuccessCounter;
}
// Like the three setters below, it changes the record in memory without saving; the change reaches
// the disk with the next write.
void RateUsLogicController::SetSuccessCounter(std::int32_t value) {
    Data().SuccessCounter = value;
}
bool RateUsLogicController::AlreadyRated() const {
    return Data().IsAlreadyRated;
}
void RateUsLogicController::SetAlreadyRated(bool value) {
    Data().IsAlreadyRated = value;
}
std::int32_t RateUsLogicController::ActualImpressionIndex() const {
    return Data().ActualImpressionIndex;
}
void RateUsLogicController::SetActualImpressionIndex(std::int32_t value) {
    Data().ActualImpressionIndex = value;
}
std::int32_t RateUsLogicController::LastShowSuccess() const {
    return Data().LastShowSuccess;
}
void RateUsLogicController::SetLastShowSuccess(std::int32_t value) {
    Data().LastShowSuccess = value;
}
const std::vector<std::int32_t>& RateUsLogicController::FailureArray() const {
    return Data().RateLevelFail;
}

} // namespace Corvane::Platform
