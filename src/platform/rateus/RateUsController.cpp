/*
 * Decides whether a rating prompt is shown, opens the native dialog or one of the host's windows,
 * and reports the outcome to analytics. `_logic` holds the rules and counters, `_facade` the
 * window texts, and both share the storage wrapper made in the constructor. `Initialize` must run
 * before the prompts work, because a null `_logic` marks the controller as not started. A shown
 * window calls back into the controller through the functions in its settings.
 */
#include "platform/rateus/RateUsController.h"

#include "base/Exceptions.h"
#include "platform/rateus/NativeRateUsProviderAndroid.h"
#include "platform/rateus/RateUsDataWrapper.h"
#include "session/api/platform/IVaneUtils.h"

namespace Corvane::Platform {

using RateUsAnalytics::Placement;
using RateUsAnalytics::Reason;
using RateUsAnalytics::Type;

RateUsController::RateUsController(RateUsConfig defaultConfig, Services services,
                                   LocalDataStorage::LocalStorage& storage)
    : _defaultConfig(std::move(defaultConfig)), _services(std::move(services)) {
    // The checks look at `_services`, because the parameter has already been moved from.
    if (!_services.UiAdapter) {
        throw Base::ArgumentNullException("uiAdapter");
    }
    if (!_services.DataProvider) {
        throw Base::ArgumentNullException("dataProvider");
    }
    if (!_services.Config) {
        throw Base::ArgumentNullException("configController");
    }
    // A provider passed in wins, and the device utilities may then be null. They are required only
    // to build the Android provider.
    _native = _services.NativeProvider;
    if (!_native) {
        if (!_services.VaneUtils) {
            throw Base::ArgumentNullException("vaneUtils");
        }
        _native = std::make_shared<NativeRateUsProviderAndroid>(_services.VaneUtils);
    }
    // Must come before the facade, which takes the wrapper; `Initialize` later gives the same
    // wrapper to the logic.
    _wrapper = RateUsDataWrapper::Create(storage);
    _facade = std::make_unique<RateUsLocalizationFacade>(std::move(_services.Localization), _wrapper);
}

void RateUsController::Initialize() {
    // A second call does nothing, so the logic and its state are not replaced and the facade is
    // not initialized twice.
    if (_logic) {
        return;
    }
    _logic = std::make_unique<RateUsLogicController>(_services.DataProvider, _services.Config, _native,
                                                     _defaultConfig, _wrapper);
    _facade->Initialize();
}

// Only asks: it sends no event, opens nothing and, unlike the two show methods, does not clear the
// cached response. Before `Initialize` the answer is false.
bool RateUsController::NeedShowRateUs() {
    return _logic && _logic->NeedShowRateUs().Result;
}

// The result tells whether the evaluation allowed a prompt. It is not a sign that the player saw
// or answered one.
bool RateUsController::ShowRateDialog(Placement placement) {
    if (!_logic) {
        return false;
    }
    // One response serves the whole call, so the decision, the display and the failure event all
    // work from the same config.
    const RateUsLogicController::RateUsResponse response = _logic->NeedShowRateUs();
    if (response.Result) {
        ShowRateUs(response.Config, placement, Reason::planned);
    } else {
        SendFailedEvent(response.Config, placement);
    }
    // Cleared after both outcomes, and only once the config has been used.
    _logic->ClearCachedResponse();
    return response.Result;
}

// Skips the `NeedShowRateUs` evaluation and asks only `CanShowRateUs`, on a config built from the
// defaults. A refusal is returned to the caller without sending a failed event.
bool RateUsController::ShowRateDialogForced(Placement placement) {
    if (!_logic) {
        return false;
    }
    const RateUsConfig config = _logic->GetConfigFromNative(_defaultConfig);
    const bool shown = _logic->CanShowRateUs(config);
    if (shown) {
        ShowRateUs(config, placement, Reason::extended);
    }
    _logic->ClearCachedResponse();
    return shown;
}

void RateUsController::MigrateFromCustomRate(const std::optional<RateUsMigrationData>& data) {
    if (_logic) {
        _logic->MigrateFromCustomRate(data);
    }
}

Type RateUsController::GetRateType(RateUsMode mode) const {
    const std::int32_t index = _logic ? _logic->ActualImpressionIndex() : 0;
    switch (mode) {
    case RateUsMode::CustomRate:
        return Type::custom;
    case RateUsMode::FilteredRate:
        return Type::filtred;
    case RateUsMode::FilteredRateForFirstPlacement:
        return index == 0 ? Type::filtred : Type::standart;
    case RateUsMode::FilteredRateFromSecondPlacement:
        return index >= 1 ? Type::filtred : Type::standart;
    // Native and any value outside the enum are both reported as `standart`.
    case RateUsMode::Native:
        break;
    }
    return Type::standart;
}

void RateUsController::ShowRateUs(const RateUsConfig& config, Placement placement, Reason reason) {
    // Only a planned prompt is registered with the logic; a forced one leaves no `ShowingRateUs`
    // event. Registration comes first, so the counter and impression index read below already
    // include whatever the event changes.
    if (reason == Reason::planned) {
        _logic->RegisterEvent(RateEventType::ShowingRateUs);
    }
    RateUsAnalytics::SendDisplayEvent(_logic->SuccessCounter(), GetRateType(config.Mode), placement, reason);
    const std::int32_t index = _logic->ActualImpressionIndex();
    switch (config.Mode) {
    case RateUsMode::Native:
        _native->ShowRateDialog(ShowRateDelayMs);
        break;
    case RateUsMode::CustomRate:
        OpenRateWindow(placement);
        break;
    case RateUsMode::FilteredRate:
        OpenFilteredRateWindow(placement);
        break;
    case RateUsMode::FilteredRateForFirstPlacement:
        if (index == 1) {
            OpenFilteredRateWindow(placement);
        } else {
            _native->ShowRateDialog(ShowRateDelayMs);
        }
        break;
    case RateUsMode::FilteredRateFromSecondPlacement:
        if (index < 2) {
            _native->ShowRateDialog(ShowRateDelayMs);
        } else {
            OpenFilteredRateWindow(placement);
        }
        break;
    }
    // Any other mode: the impression and the display event stand, nothing shows.
}

RateUsWindowSettings RateUsController::MakeSettings(Placement placement) {
    RateUsWindowSettings settings;
    // The callbacks capture `this`, and the facade is handed over as a raw pointer that the
    // controller owns, so the controller must outlive the window.
    settings.OnYes = [this](Placement at) { OnYesAction(at); };
    settings.OnNo = [this](Placement at) { OnNoAction(at); };
    settings.LocalizationFacade = _facade.get();
    settings.Controller = this;
    settings.Placement = placement;
    settings.SortingOrder = _defaultConfig.CustomSortingOrder;
    return settings;
}

void RateUsController::OpenRateWindow(Placement placement) {
    // The localization source is selected before the window opens, so the choice is already made
    // when the window gets the facade.
    _facade->SelectLocalizationController();
    _services.UiAdapter->OpenPopup(MakeSettings(placement));
}

void RateUsController::OpenFilteredRateWindow(Placement placement) {
    _facade->SelectLocalizationController();
    _services.UiAdapter->OpenFilteredPopup(MakeSettings(placement));
}

// The store is opened first. If that call throws, the player is not marked as rated, no event is
// sent and the window is not closed.
void RateUsController::OnYesAction(Placement placement) {
    _native->OpenAppInPlayStore();
    _logic->SetAsRated();
    RateUsAnalytics::SendActionEvent(_logic->SuccessCounter(), Type::custom, placement,
                                     RateUsAnalytics::PopupAction::yes);
    _services.UiAdapter->ClosePopup();
}

// Declining is only reported. It does not call `SetAsRated`, so the logic is not told of a rating.
void RateUsController::OnNoAction(Placement placement) {
    RateUsAnalytics::SendActionEvent(_logic->SuccessCounter(), Type::custom, placement,
                                     RateUsAnalytics::PopupAction::no);
    _services.UiAdapter->ClosePopup();
}

void RateUsController::SendFailedEvent(const RateUsConfig& config, Placement placement) {
    // A reference to the logic's own list, so both the reason added here and the sorting done
    // while sending change that list.
    auto& reasons = _logic->LastFailedReasons();
    // A refusal with no recorded reason is reported as "[no_internet]", so the event never carries
    // an empty list.
    if (reasons.empty()) {
        reasons.push_back(RateUsAnalytics::RateFailedReason::no_internet);
    }
    RateUsAnalytics::SendFailedEvent(_logic->SuccessCounter(), GetRateType(config.Mode), placement, reasons);
}

} // namespace Corvane::Platform
