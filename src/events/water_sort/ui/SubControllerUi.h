#pragma once

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerUi;
}

namespace Corvane::Tallyrun::Events::WaterSort {

class IWaterSortEvent;
class WaterSortController;

// The texts a counter is written with: the event's mask ("{0}" the sign,
// "{1}" the number, "{2}" the thousands or millions symbol), the two
// symbols and the language's decimal separator.
struct WaterSortCounterTexts {
    std::string Mask;
    std::string SymbolK;
    std::string SymbolM;
    std::string DecimalSeparator = ".";
};
// 999 as it is, 1,500 as "1" separator "5" K, 2,000,000 as "2" M; the tenth
// is cut, never rounded; `withPlus` puts "+" in the sign.
std::string FormatWaterSortCounter(std::uint32_t value, bool withPlus, const WaterSortCounterTexts& texts);

// The water sort event's one door to screens and popups: the framework's
// UI questions for type 111 (title, popup turns, opening the screen by
// event id), the alerts and the loading screen through the framework's UI
// sub-controller, and the counter texts of every view of the module. It
// keeps no state of its own. Everything comes from the controller, which
// outlives it; the framework's UI sub-controller and texts are the ones the
// controller was initialized with (none before: no title, every opener
// false). Main thread only.
class SubControllerUi final : public Core::IEventTypeProviderUi {
public:
    explicit SubControllerUi(WaterSortController& controller) : _controller(&controller) {}

    // IEventTypeProviderUi
    using Core::IEventTypeProviderUi::OpenEventScreen;
    // The event's "um_sort_title" once it can show its full UI; else none.
    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override;
    // The module gives the win screen no event data of this kind.
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    // No sheet yet: its colours come with the continue-or-restart sheet.
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
    // The events in list order; the first that shows its finish popup ends
    // the walk with true.
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    bool TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) override;
    // The screen comes with the module's screens: until then false. The
    // controller's OpenEventScreen checks the event first.
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override;

    // Alerts: button 1 plays the click and runs `onButton1` at once;
    // button 2 runs `onButton2` when the click sound has finished (at once
    // when no click sound plays). Either action may be empty. The
    // framework's answer.
    bool ShowAlertPopupInternal(IWaterSortEvent& ev, Core::Analytics::EventsAlertPopupType type,
                                std::function<void()> onButton1, std::function<void()> onButton2,
                                Core::Analytics::OpenPlacement placement, bool useBack);
    // The framework's loading screen; when it closes the click plays and
    // `onClose` (may be empty) runs. The framework's answer.
    bool OpenLoadingScreenInternal(IWaterSortEvent& ev, std::function<void()> onClose);
    void RequestShowPopup();
    void ReturnToWinScreen();

    // The banner settings of the banner package `ev` uses now (the tablet's
    // on a tablet when the banner data names them). No event, record or
    // package list is reported (source "GetBannerSettings") and answers
    // none; no banner package, banner data or readable asset answers none
    // quietly.
    std::optional<WaterSortEventBannerSettings> GetBannerSettings(IWaterSortEvent* ev, bool isTablet) const;

    // The counter text of the event's texts; without texts the plain number.
    std::string GetFormattedValue(std::uint32_t eventId, std::uint32_t value, bool withPlus) const;
    WaterSortCounterTexts CounterTexts(std::uint32_t eventId) const;

private:
    IWaterSortEvent* FindEvent(std::uint32_t eventId) const;
    Core::SubControllerUi* FrameworkUi() const;
    std::optional<std::string> Translation(std::uint32_t eventId, std::string_view key, bool withFix) const;

    WaterSortController* _controller;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
