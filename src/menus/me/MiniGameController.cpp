/*
 * Wraps a mini game session in analytics and passes the plugin's states on. StartMiniGame notes
 * the time, and the wrapper's closed state later comes back through OnStateChanged, which measures
 * from that time before telling its own listeners.
 */
#include "menus/me/MiniGameController.h"

#include "base/Exceptions.h"
#include "core/runtime/CTime.h"
#include "session/api/l10n/NoLocalization.h"
#include "session/api/platform/IGameAnalyticsSender.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::MiniGame {

MiniGameController::MiniGameController(
    std::shared_ptr<IMiniGameWrapper> wrapper,
    std::shared_ptr<const Localization::ILocalizationController> localization,
    std::shared_ptr<Platform::IGameAnalyticsSender> analyticsSender, std::string miniGameUrl)
    : _miniGameWrapper(std::move(wrapper)), _localizationController(std::move(localization)),
      _analyticsSender(std::move(analyticsSender)), _miniGameUrl(std::move(miniGameUrl)) {
    if (!_miniGameWrapper)
        throw Base::ArgumentNullException("wrapper");
    if (!_analyticsSender)
        throw Base::ArgumentNullException("analyticsSender");
    if (!_localizationController)
        _localizationController = std::make_shared<Localization::NoLocalization>();
    // The points that come with a state are dropped here; listeners get the state alone.
    _wrapperChanged = _miniGameWrapper->MiniGameStateChanged().Subscribe(
        [this](MiniGameState state, std::int32_t) { OnStateChanged(state); });
}

void MiniGameController::StartMiniGame() {
    // A new start overwrites the earlier time, so the duration counts from the latest one.
    _startTime = Core::CTime::UtcNow();
    _analyticsSender->SendSettingMiniGameStarted();
    const auto text = [this](const char* key) { return _localizationController->GetValueByKey(key); };
    _miniGameWrapper->StartMiniGame(_miniGameUrl, text(NoInternetHeaderKey), text(NoInternetBodyKey),
                                    text(OkKey));
}

void MiniGameController::OnStateChanged(MiniGameState state) {
    // A close with no start before it sends no finish event but is still raised below.
    if (state == MiniGameState::closed && _startTime) {
        const double seconds = (Core::CTime::UtcNow() - *_startTime).TotalSeconds();
        // Part seconds are cut: 12.9 is sent as 12. If the clock has stepped back, -3.2 floors to
        // -4 and is sent as 0.
        _analyticsSender->SendSettingMiniGameFinished(
            static_cast<std::int32_t>(std::max(0.0, std::floor(seconds))));
    }
    _stateChanged.Invoke(state);
}

} // namespace Corvane::Tallyrun::MiniGame
