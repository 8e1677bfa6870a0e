#pragma once

#include "session/api/platform/IGameAnalyticsSender.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Platform {

// Sends "g_screen" as tracked windows open, naming the screen the player
// came from. Windows are known by their registered type names
// ("MainMenuWindowController", ...), so no window code is linked; the shell
// hands it each opened controller's name. The history of the last eight
// screens lives in memory only. Main thread only.
class GScreenAnalyticsController {
public:
    static constexpr std::size_t ScreenHistorySize = 8;

    // `sender` is required (ArgumentNullException naming it).
    explicit GScreenAnalyticsController(std::shared_ptr<IGameAnalyticsSender> sender);

    // Records a window opening: an untracked type, or the screen shown last
    // again, does nothing. A tracked one is sent when its entry tracks
    // openings or `forceTrack`, and joins the history.
    void OnWindowOpen(std::string_view windowType, bool forceTrack);

    // The theme store's screen, from the store's own figures: the category's
    // tab name, its item count and how many of them are unbought and
    // affordable. An empty `item` is the store, else an item's popup.
    void SendGScreenStore(std::string_view tabName, std::int32_t itemsCount, std::int32_t itemsAvailable,
                          std::string_view configName, std::string_view item);

    // Oldest first: (window type, screen name).
    const std::deque<std::pair<std::string, std::string>>& GetScreensHistory() const { return _prevScreens; }
    // The screen name of a tracked window type; none for another.
    static std::optional<std::string_view> GetAnalyticsScreenName(std::string_view windowType);

private:
    std::optional<std::string_view> LastScreen() const;

    std::shared_ptr<IGameAnalyticsSender> _sender;
    std::deque<std::pair<std::string, std::string>> _prevScreens;
};

} // namespace Corvane::Platform
