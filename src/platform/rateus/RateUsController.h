#pragma once

#include "platform/rateus/IRateUsUiAdapter.h"
#include "platform/rateus/RateUsAnalytics.h"
#include "platform/rateus/RateUsConfig.h"
#include "platform/rateus/RateUsLocalizationFacade.h"
#include "platform/rateus/RateUsLogicController.h"

#include <memory>
#include <vector>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::LocalDataStorage {
class LocalStorage;
}

namespace Corvane::Platform {

class IConfigController;
class INativeRateUsProvider;
class IVaneUtils;
class RateUsDataWrapper;

// The rate-us module's entry: result screens ask it to show the prompt for
// a placement; it asks the decision, registers the impression, reports it
// and shows the native dialog or one of the two windows, as the mode says.
// Made once at start-up; main thread only.
class RateUsController {
public:
    static constexpr std::int32_t ShowRateDelayMs = 500;

    struct Services {
        std::shared_ptr<IRateUsUiAdapter> UiAdapter;
        // Keys as the old versions wrote them (the host prefixes "save/rate").
        std::shared_ptr<DataManagement::IDataProvider> DataProvider;
        std::shared_ptr<IConfigController> Config;
        std::shared_ptr<IVaneUtils> VaneUtils;
        // The native review helper over VaneUtils when null.
        std::shared_ptr<INativeRateUsProvider> NativeProvider;
        // The module's texts and fonts.
        RateUsLocalizationFacade::Services Localization;
    };

    // Throws ArgumentNullException naming a missing service.
    RateUsController(RateUsConfig defaultConfig, Services services, LocalDataStorage::LocalStorage& storage);

    // Makes the decision core (and migrates the old entries), then asks for
    // the module's texts.
    void Initialize();
    bool IsInitialized() const { return _logic != nullptr; }

    // Whether the planned prompt is due now, as the win screen's advert gate
    // asks before the win screen; false before Initialize. The decision is
    // cached until the next prompt call, which shows it.
    bool NeedShowRateUs();
    // The planned prompt: shown when due, else "rate_us_failed". True when shown.
    bool ShowRateDialog(RateUsAnalytics::Placement placement);
    // The prompt without the conditions and thresholds; nothing is sent when
    // it may not show.
    bool ShowRateDialogForced(RateUsAnalytics::Placement placement);
    void MigrateFromCustomRate(const std::optional<RateUsMigrationData>& data);

    // The simple window's buttons.
    void OnYesAction(RateUsAnalytics::Placement placement);
    void OnNoAction(RateUsAnalytics::Placement placement);

    // Null before Initialize.
    RateUsLogicController* Controller() const { return _logic.get(); }
    INativeRateUsProvider& RateUsProvider() const { return *_native; }
    const RateUsConfig& DefaultConfig() const { return _defaultConfig; }
    RateUsLocalizationFacade& LocalizationFacade() const { return *_facade; }

    // The analytics type of `mode` at the present impression index.
    RateUsAnalytics::Type GetRateType(RateUsMode mode) const;

private:
    void ShowRateUs(const RateUsConfig& config, RateUsAnalytics::Placement placement,
                    RateUsAnalytics::Reason reason);
    void OpenRateWindow(RateUsAnalytics::Placement placement);
    void OpenFilteredRateWindow(RateUsAnalytics::Placement placement);
    RateUsWindowSettings MakeSettings(RateUsAnalytics::Placement placement);
    void SendFailedEvent(const RateUsConfig& config, RateUsAnalytics::Placement placement);

    RateUsConfig _defaultConfig;
    Services _services;
    std::shared_ptr<INativeRateUsProvider> _native;
    std::shared_ptr<RateUsDataWrapper> _wrapper;
    std::unique_ptr<RateUsLogicController> _logic;
    std::unique_ptr<RateUsLocalizationFacade> _facade;
};

} // namespace Corvane::Platform
