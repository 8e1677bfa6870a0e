#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Corvane::VaneUI {
class IWindowsManager;
}

// What a module's windows ask of the framework's UI when they open: the
// window manager, the sorting over other windows, the one-shot animation
// flag, and the loading screen and alert an event screen's opener shows
// while packages download or fail. Every `ui` may be null (the framework
// runs without its UI): then nothing opens and the answers are empty.
// Main thread.
namespace Corvane::Tallyrun::Events::Core {
class SubControllerUi;
}

namespace Corvane::Tallyrun::Events::Core::EventKit {

// Null without the UI.
VaneUI::IWindowsManager* Windows(const SubControllerUi* ui);
// The framework's (override, index); (false, 0) without the UI.
std::pair<bool, int> Sorting(const SubControllerUi* ui);
// Opens with `open` while the one-shot animation flag is off when not
// animated, and turns it back on whatever the answer.
bool WithAnimation(SubControllerUi* ui, bool animated, const std::function<bool()>& open);
// `button` after `click`; an empty button only clicks.
std::function<void()> Clicked(std::function<void()> click, std::function<void()> button);

// The loading screen; closing it by hand plays `click`, then runs
// `onClosedManually`.
bool ShowLoadingScreen(SubControllerUi* ui, std::function<void()> click,
                       std::function<void()> onClosedManually, const Analytics::AnalyticsEventMeta& meta);

// Where an alert stands and what its reports add.
struct AlertPlace {
    bool OverrideSorting = false;
    int SortingIndex = 0;
    Analytics::AnalyticsParameters Additions;
};

// The alert of `type`, each button playing `click` first; `where` names
// the placement, ge_screen when it names none.
bool ShowAlert(SubControllerUi* ui, const std::function<void()>& click, Analytics::EventsAlertPopupType type,
               std::function<void()> first, std::function<void()> second, const std::string& where,
               const Analytics::AnalyticsEventMeta& meta, std::uint32_t segment, const AlertPlace& place,
               bool useBack);

// Opens event `E`'s screen through its screen opener (the framework's
// opener base): the screen by `openScreen`; while packages download, the
// loading screen; on a failure, the alert `alertSortingOffset` above the
// framework's sorting; `openStart` when the opener sends the player to the
// start screen. `click` plays on their buttons. The opener's answer.
template <class E, class Opener>
bool TryOpenScreen(Opener& opener, SubControllerUi* ui, const std::function<void()>& click,
                   int alertSortingOffset, std::function<bool(E&, const std::string&)> openScreen,
                   std::function<void()> openStart, const std::string& placement) {
    return opener.TryOpen(
        std::move(openScreen),
        [ui, click](E& shown, std::function<void()> onClosedManually) {
            return ShowLoadingScreen(ui, click, std::move(onClosedManually), shown.AnalyticsMeta());
        },
        [ui, click, alertSortingOffset](E& shown, Analytics::EventsAlertPopupType type,
                                        std::function<void()> first, std::function<void()> second,
                                        const std::string& where, bool useBack) {
            const auto [overrideSorting, sortingIndex] = Sorting(ui);
            return ShowAlert(ui, click, type, std::move(first), std::move(second), where,
                             shown.AnalyticsMeta(), shown.Segment(),
                             {overrideSorting, sortingIndex + alertSortingOffset, {}}, useBack);
        },
        std::move(openStart), placement);
}

} // namespace Corvane::Tallyrun::Events::Core::EventKit
