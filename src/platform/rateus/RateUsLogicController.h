#pragma once

#include "core/runtime/DateTime.h"
#include "platform/rateus/RateUsAnalytics.h"
#include "platform/rateus/RateUsConfig.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::DataManagement {
class IDataProvider;
}

namespace Corvane::Platform {

class IConfigController;
class INativeRateUsProvider;
class RateUsDataWrapper;
struct RateUsData;

enum class RateEventType : std::int32_t {
    Success = 0,
    Failure = 1,
    // A planned impression, registered by the prompt before it opens.
    ShowingRateUs = 2,
    // A prompt shown by other means.
    ShowingRateUsWithoutModule = 3,
};

// The per-level failure counters another rate module hands over.
struct FailedCounter {
    std::vector<std::int32_t> Array;
};

struct RateUsMigrationData {
    std::int32_t SuccessCounter = 0;
    std::int32_t ActualImpressionIndex = 0;
    std::int32_t LastShowSuccess = 0;
    std::optional<FailedCounter> Counter;
    // DateTime::ToBinary form.
    std::int64_t TimeAfterShowingRate = 0;
    bool AlreadyRated = false;
};

// Whether the rating prompt is due: successes and failures counted in the
// saved record, thresholds from remote configuration over the host's
// default, and the days since the last impression, crash and ANR. Every
// evaluation re-reads the remote keys and writes the record once. Main
// thread only.
class RateUsLogicController {
public:
    struct RateUsResponse {
        RateUsConfig Config;
        bool Result = false;
    };

    // Runs the one-time migration from the old key-value entries (keys as
    // `data` gives them: the host prefixes "save/rate"). Throws
    // ArgumentNullException naming a missing service.
    RateUsLogicController(std::shared_ptr<DataManagement::IDataProvider> data,
                          std::shared_ptr<IConfigController> config,
                          std::shared_ptr<INativeRateUsProvider> native, RateUsConfig defaultConfig,
                          std::shared_ptr<RateUsDataWrapper> wrapper);

    // A fresh effective configuration; also resizes the failure array,
    // recomputes the blocking instants and saves the record.
    RateUsConfig GetConfigFromNative(const RateUsConfig& defaultConfig);
    // Enabled, not rated, and (for the native dialog only) a network.
    bool CanShowRateUs(const RateUsConfig& config) const;
    // The due decision. A cached negative answer stands until
    // ClearCachedResponse, even across new wins; a cached positive one while
    // the prompt still may show.
    RateUsResponse NeedShowRateUs();
    void ClearCachedResponse() { _cachedResponse.reset(); }
    // Throws ArgumentException naming "eventType" for a value outside the list.
    void RegisterEvent(RateEventType eventType);
    void SetAsRated();
    void MigrateFromCustomRate(const std::optional<RateUsMigrationData>& data);

    // Over the record; setting does not save.
    std::int32_t SuccessCounter() const;
    void SetSuccessCounter(std::int32_t value);
    bool AlreadyRated() const;
    void SetAlreadyRated(bool value);
    std::int32_t ActualImpressionIndex() const;
    void SetActualImpressionIndex(std::int32_t value);
    std::int32_t LastShowSuccess() const;
    void SetLastShowSuccess(std::int32_t value);
    const std::vector<std::int32_t>& FailureArray() const;
    // The reasons of the last conditions check.
    std::vector<RateUsAnalytics::RateFailedReason>& LastFailedReasons() { return _failedReasons; }

    const std::shared_ptr<RateUsDataWrapper>& DataWrapper() const { return _wrapper; }

    // The old key-value entries, read once when no record exists.
    static constexpr const char* ShowingCountKey = "rate_showing_count";
    static constexpr const char* ImpressionIndexKey = "rate_actual_impression_index";
    static constexpr const char* LastShowIndexKey = "rate_last_show_Index";
    static constexpr const char* LevelFailArrayKey = "rate_actual_level_fail_array";
    static constexpr const char* TimeKey = "rate_time";
    static constexpr const char* AlreadyRatedKey = "rate_already_rated";
    static constexpr const char* PreferredLanguageKey = "rate_preferred_language_code";

private:
    RateUsData& Data() const;
    void Save();
    void MigrateToLocalStorage();
    void UpdateBlockingInstants(const RateUsConfig& config);
    void UpdateParameters(const RateUsConfig& config);
    bool ConditionsCheck(const RateUsConfig& config);
    bool ImpressionsCheck(const RateUsConfig& config) const;
    void SaveLastRateShowingTime(const RateUsConfig& config);

    std::shared_ptr<DataManagement::IDataProvider> _data;
    std::shared_ptr<IConfigController> _config;
    std::shared_ptr<INativeRateUsProvider> _native;
    RateUsConfig _defaultConfig;
    std::shared_ptr<RateUsDataWrapper> _wrapper;
    std::vector<RateUsAnalytics::RateFailedReason> _failedReasons;
    std::optional<RateUsResponse> _cachedResponse;
    // The smallest date blocks nothing.
    Core::DateTime _afterCrash;
    Core::DateTime _afterAnr;
    Core::DateTime _afterRate;
};

} // namespace Corvane::Platform
