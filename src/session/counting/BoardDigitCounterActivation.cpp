/*
 * Decides whether digit counting is on by joining two cached switches with live progress
 * thresholds. Both queries fill the cache first, and the wider one falls back on the panel's
 * answer when the emoji switch is off.
 */
#include "session/counting/BoardDigitCounterActivation.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

BoardDigitCounterActivation::BoardDigitCounterActivation(Services services) : _services(std::move(services)) {
    if (!_services.ExtendedParamsProvider) {
        throw Base::ArgumentNullException("extendedParamsProvider");
    }
    if (!_services.EmojiDataProvider) {
        throw Base::ArgumentNullException("emojiDataProvider");
    }
    if (!_services.UserProfileManager) {
        throw Base::ArgumentNullException("userProfileManager");
    }
    if (!_services.TimeProvider) {
        throw Base::ArgumentNullException("timeProvider");
    }
}

void BoardDigitCounterActivation::CacheValues() {
    if (_valuesCached) {
        return;
    }
    _isDigitCountingPanelActivated = _services.ExtendedParamsProvider->GetDigitGameViewPanel();
    auto& emoji = *_services.EmojiDataProvider;
    _isDigitEmojiActivated = emoji.WillEmojiPopupBeShown(GameUi::EmojiPopupKind::DigitsCompletedDouble) ||
                             emoji.WillEmojiPopupBeShown(GameUi::EmojiPopupKind::DigitsCompletedSingle);
    // Set last, so if a provider throws, the next query reads the switches again.
    _valuesCached = true;
}

bool BoardDigitCounterActivation::IsDigitCountingPanelActivated() {
    CacheValues();
    const auto& params = *_services.ExtendedParamsProvider;
    // Both limits are inclusive: with 5 games and 3 days required, the fifth finished game on day
    // 3 is enough.
    return _isDigitCountingPanelActivated &&
           _services.UserProfileManager->TotalFinishedLevels() >=
               params.GetDigitGameViewPanelGamesRequired() &&
           _services.TimeProvider->TimeFromInstall().Days() >= params.GetDigitGameViewPanelDaysRequired();
}

bool BoardDigitCounterActivation::IsDigitCountingActivated() {
    // Needed here although the panel query does the same, because the emoji flag is read before
    // that query runs.
    CacheValues();
    return _isDigitEmojiActivated || IsDigitCountingPanelActivated();
}

} // namespace Corvane::Tallyrun::Gameplay::CountingDigits
