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

namespace Corvane::Tallyrun::Events::Core::EventUiKit {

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

} // namespace Corvane::Tallyrun::Events::Core::EventUiKit
