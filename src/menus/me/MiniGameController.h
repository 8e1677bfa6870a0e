#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "menus/me/IMiniGameWrapper.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Platform {
class IGameAnalyticsSender;
}
namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::MiniGame {

// Starts the web mini game with its page and the no-internet alert's texts
// and reports how long it stayed open: "settings_mathpuzzle_start" at the
// start, "settings_mathpuzzle_finish" with the whole seconds since the
// latest start (elapsed on the shared clock, never below 0) when it closes.
class MiniGameController {
public:
    static constexpr const char* NoInternetHeaderKey = "um_no_internet_popup_title";
    static constexpr const char* NoInternetBodyKey = "um_no_internet_popup_text";
    static constexpr const char* OkKey = "common_ok";

    // `wrapper` and `analyticsSender` are required (ArgumentNullException
    // naming them); `localization` null: the texts read as their keys.
    MiniGameController(std::shared_ptr<IMiniGameWrapper> wrapper,
                       std::shared_ptr<const Localization::ILocalizationController> localization,
                       std::shared_ptr<Platform::IGameAnalyticsSender> analyticsSender,
                       std::string miniGameUrl);

    void StartMiniGame();
    // Raised on the main thread for every state the plugin reports.
    Base::Event<MiniGameState>& MiniGameStateChanged() { return _stateChanged; }
    const std::string& MiniGameUrl() const { return _miniGameUrl; }

private:
    void OnStateChanged(MiniGameState state);

    std::shared_ptr<IMiniGameWrapper> _miniGameWrapper;
    std::shared_ptr<const Localization::ILocalizationController> _localizationController;
    std::shared_ptr<Platform::IGameAnalyticsSender> _analyticsSender;
    std::string _miniGameUrl;
    std::optional<Core::DateTime> _startTime;
    Base::Event<MiniGameState> _stateChanged;
    Base::Subscription _wrapperChanged;
};

} // namespace Corvane::Tallyrun::MiniGame
