/*
 * Maps window type names to screen names through a fixed table and reports each change of screen
 * together with the screen before it. OnWindowOpen compares the new screen with the newest history
 * entry, sends if the entry or the caller asks for it, then appends. SendGScreenStore sends its
 * own richer event first and uses OnWindowOpen only to record the screen.
 */
#include "platform/game_analytics/GScreenAnalyticsController.h"

#include "base/Exceptions.h"
#include "platform/api/AnalyticsConstants.h"

#include <algorithm>
#include <array>

namespace Corvane::Platform {

namespace {

namespace Names = AnalyticsConstants;

struct WindowTrackData {
    std::string_view WindowType;
    std::string_view Name;
    // False means an opening is not sent unless forced, yet it still joins the history and so can
    // be named as the previous screen of the next one.
    bool TrackOpen;
};

// Type names are matched exactly. Types may share a screen name, and opening one of them right
// after another then counts as the same screen and is ignored.
constexpr std::array TrackedWindows{
    WindowTrackData{"MainMenuWindowController", Names::ParameterScreenMain, true},
    WindowTrackData{"GameWindowController", Names::ParameterScreenGame, true},
    WindowTrackData{"SettingsWindowController", Names::ParameterScreenSettings, true},
    WindowTrackData{"WinScreenController", Names::ParameterScreenWin, true},
    WindowTrackData{"DailyChallengeWinScreenTallyrun", Names::ParameterScreenWin, true},
    WindowTrackData{"DailyChallengeLoseScreenTallyrun", Names::ParameterScreenWin, true},
    WindowTrackData{"DailyChallengeCalendarWindow", Names::ParameterScreenDc, true},
    WindowTrackData{"AwardsScreenVc", Names::ParameterScreenAwards, true},
    WindowTrackData{"TutorialWindowController", Names::ParameterScreenTutorial, true},
    WindowTrackData{"StoreWindowViewController", Names::ParameterScreenCoinShop, false},
    WindowTrackData{"StorePurchasePopupController", Names::ParameterScreenCoinShopPopup, false},
    WindowTrackData{"MeWindowControllerExtended", Names::ParameterScreenMe, false},
    WindowTrackData{"SecondChancePopupController", Names::ParameterScreenSecondChancePopup, true},
};

const WindowTrackData* Find(std::string_view windowType) {
    const auto it = std::ranges::find(TrackedWindows, windowType, &WindowTrackData::WindowType);
    return it == TrackedWindows.end() ? nullptr : &*it;
}

} // namespace

GScreenAnalyticsController::GScreenAnalyticsController(std::shared_ptr<IGameAnalyticsSender> sender)
    : _sender(std::move(sender)) {
    if (!_sender) {
        throw Base::ArgumentNullException("analyticsSender");
    }
}

std::optional<std::string_view>
GScreenAnalyticsController::GetAnalyticsScreenName(std::string_view windowType) {
    const WindowTrackData* entry = Find(windowType);
    return entry ? std::optional(entry->Name) : std::nullopt;
}

std::optional<std::string_view> GScreenAnalyticsController::LastScreen() const {
    // The view points into the newest history entry, so it must be used before that entry is
    // removed.
    return _prevScreens.empty() ? std::nullopt : std::optional<std::string_view>(_prevScreens.back().second);
}

void GScreenAnalyticsController::OnWindowOpen(std::string_view windowType, bool forceTrack) {
    const WindowTrackData* entry = Find(windowType);
    const auto last = LastScreen();
    // An empty history compares unequal to every name, so the first tracked window always gets
    // past this check.
    if (!entry || entry->Name == last) {
        return;
    }
    std::string_view screen = entry->Name;
    // A win straight after the tutorial gets its own screen name, and that name is what the
    // history keeps.
    if (screen == Names::ParameterScreenWin && last == Names::ParameterScreenTutorial) {
        screen = Names::ParameterScreenWinTutorial;
    }
    if (forceTrack || entry->TrackOpen) {
        // With no earlier screen, the screen is named as its own predecessor.
        _sender->SendGScreen(screen, last.value_or(screen));
    }
    _prevScreens.emplace_back(windowType, screen);
    // One entry is added per call, so dropping one is enough: a ninth entry pushes out the oldest.
    if (_prevScreens.size() > ScreenHistorySize) {
        _prevScreens.pop_front();
    }
}

void GScreenAnalyticsController::SendGScreenStore(std::string_view tabName, std::int32_t itemsCount,
                                                  std::int32_t itemsAvailable, std::string_view configName,
                                                  std::string_view item) {
    const bool isStore = item.empty();
    // This must come before OnWindowOpen, which would make the store itself the last screen. Going
    // from the main menu to the store and then to an item's popup reports the main menu first and
    // the coin shop second as the previous screen.
    _sender->SendGScreenStore(isStore ? Names::ParameterScreenCoinShop : Names::ParameterScreenCoinShopPopup,
                              LastScreen(), tabName, itemsCount, itemsAvailable, configName, item);
    // Both types have TrackOpen false, so without forcing this only updates the history and sends
    // no second event.
    OnWindowOpen(isStore ? "StoreWindowViewController" : "StorePurchasePopupController", false);
}

} // namespace Corvane::Platform
