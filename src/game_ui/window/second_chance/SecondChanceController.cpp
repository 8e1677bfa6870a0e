/*
 * Decides whether a finished game may be offered extra adds for a rewarded advert, and carries the
 * offer through to the grant. A true from TryToShowSecondChance means that the popup has been
 * queued, not that it is on the screen yet. The popup gets its texts and two actions in one
 * record: continue starts the advert request, cancel passes the result to the end-of-game
 * callback. A granted reward marks the chance as used in the profile, which the next eligibility
 * check reads.
 */
#include "game_ui/window/second_chance/SecondChanceController.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "game_ui/window/second_chance/SecondChancePopupController.h"
#include "menus/kit/PopupQueue.h"
#include "platform/api/NoCrashReports.h"
#include "records/api/GameProfileData.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "session/api/GameType.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "ui/windows/WindowsManager.h"

#include <string>

namespace Corvane::Tallyrun::GameUi {

namespace {

// Channels are written as bytes over 255 because the colour takes shares from 0 to 1: 46 / 255 is
// about 0.18.
const Engine::Color ContinueButtonColor(46 / 255.0f, 134 / 255.0f, 237 / 255.0f, 1);

// A key the language file lacks gives no text; the offer cannot be shown
// without its stage line's format.
std::string RequiredText(const Localization::ILocalizationController& texts, std::string_view key) {
    std::string text = texts.GetValueByKey(key);
    if (text.empty()) {
        throw Base::FormatException("No text for the key '" + std::string(key) + "'.");
    }
    return text;
}

} // namespace

SecondChanceController::SecondChanceController(std::function<void(bool, float)> onEndGame,
                                               SecondChanceServices services)
    : _onEndGame(std::move(onEndGame)), _services(std::move(services)) {
    // Checked up front, as the callback is first needed only when a player cancels, long after
    // construction.
    if (!_onEndGame) {
        throw Base::ArgumentNullException("onEndGame");
    }
    // Filling the optional reporter in here lets the catch in TryToShowSecondChance use it without
    // a null check.
    _services.Crashlytics = Platform::NoCrashReports::Or(std::move(_services.Crashlytics));
}

bool SecondChanceController::TryToShowSecondChance(bool isWin) {
    const Gameplay::GameType type = _services.GameModel->GameType();
    if (type == Gameplay::GameType::Tutorial) {
        return false;
    }
    // The default game's automatic end counts as a win and may still be
    // offered a second chance; other games only when they are lost.
    if (type != Gameplay::GameType::Default && isWin) {
        return false;
    }
    // Preparing the offer can throw, for instance when the stage text is missing. The caller then
    // sees a plain refusal and can end the game as usual.
    try {
        return TryToShowEndGameSecondChance(isWin);
    } catch (const std::exception& error) {
        _services.Crashlytics->LogException(error.what(), {});
        return false;
    }
}

bool SecondChanceController::TryToShowEndGameSecondChance(bool isWin) {
    const Data::GameProfileData& profile = _services.GameProfile->Data();
    // The used flag is set only in ApplySecondChance, so an offer that was cancelled, or whose
    // advert failed, does not spend the chance.
    if (profile.WasSecondChanceUsed || profile.SecondChanceMode != Data::SecondChanceMode::EndGame) {
        return false;
    }
    // Captured now: the reward grants exactly what the popup offered.
    const std::int32_t adds = _services.AddsCount();
    // Built before anything is queued, so a throw in here leaves no popup waiting.
    SecondChancePopupData data = MakePopupData(isWin, adds);
    VaneUI::WindowsManager* windows = _services.Windows;
    // The action waits until the top window is not a popup. Both lambdas carry the raw manager
    // pointer and the finished record, not the controller, so the popup may still open after the
    // controller is gone; its two actions then do nothing.
    UI::PopupQueue::ScheduleAction(
        windows,
        [windows, data = std::move(data)] { windows->Open<SecondChancePopupController>(data, true); },
        [windows] { return !windows->IsTopPopup(); }, UI::PopupQueue::Priority::SecondChance, std::nullopt,
        false);
    return true;
}

SecondChancePopupData SecondChanceController::MakePopupData(bool isWin, std::int32_t adds) {
    if (!_services.Localization) {
        throw Base::InvalidOperationException("No localisation for the second chance's texts.");
    }
    const Localization::ILocalizationController& texts = *_services.Localization;
    SecondChancePopupData data;
    // The line shows Clears plus one: with 4 clears the format receives 5. Only this text is
    // required; the two below may come back empty and are passed on as they are.
    data.StageText =
        Base::Format(RequiredText(texts, StageTextKey), _services.GameProfile->Data().Clears + 1);
    data.ContinueText = texts.GetValueByKey(ContinueForRewardTextKey);
    data.DescriptionText = texts.GetValueByKey(DescriptionForRewardTextKey);
    data.AddsText = std::to_string(adds);
    data.ContinueButtonColor = ContinueButtonColor;
    data.ContinueButtonTextColor = Engine::Color(1, 1, 1, 1);
    data.UseRewardIcon = true;
    data.RightToLeft = texts.IsArabic();
    // Held weakly, so a popup left open does not keep the controller alive. The controller must be
    // owned by a shared_ptr: without one this pointer is empty and both actions silently do
    // nothing.
    const std::weak_ptr<SecondChanceController> weak = weak_from_this();
    data.Continue = [weak, adds] {
        if (const auto self = weak.lock()) {
            self->RequestReward(adds);
        }
    };
    // The result is fixed when the offer is made, so a default game that ended as a win is still
    // reported as a win after a cancel.
    data.Cancel = [weak, isWin] {
        if (const auto self = weak.lock()) {
            self->_onEndGame(isWin, GameOverDelaySecondChance);
        }
    };
    return data;
}

// Starts one advert request and follows its states. CompletedAd only notes that the reward was
// earned; the grant waits for FinallyDone. With 5 adds offered, CompletedAd sets the flag, then
// FinallyDone ends the request and applies 5. FinallyDone without an earned reward grants nothing,
// and Error just lets the player press continue again.
void SecondChanceController::RequestReward(std::int32_t adds) {
    if (_isRequestRunning) {
        return;
    }
    // Set before the call, so that it is already up should the wrapper answer from inside
    // GetReward.
    _isRequestRunning = true;
    const std::weak_ptr<SecondChanceController> weak = weak_from_this();
    _services.Rewarded->GetReward(RewardKey, [weak, adds](Platform::RewardedState state, std::int32_t,
                                                          const std::string&, const std::string&) {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        switch (state) {
        case Platform::RewardedState::CompletedAd:
            self->_isRewardApplied = true;
            break;
        case Platform::RewardedState::FinallyDone:
            self->_isRequestRunning = false;
            // Outside the game scene the earned reward stays held.
            if (self->_services.IsGameScene() && self->_isRewardApplied) {
                self->ApplySecondChance(adds);
                self->_isRewardApplied = false;
            }
            break;
        case Platform::RewardedState::Error:
            self->_isRequestRunning = false;
            break;
        default:
            break;
        }
    });
}

void SecondChanceController::ApplySecondChance(std::int32_t bonusAdds) {
    // One change, one save: a crash cannot spend the chance without the adds.
    _services.GameProfile->Change([bonusAdds](Data::GameProfileData& profile) {
        profile.WasSecondChanceUsed = true;
        profile.StageBonusAdds += bonusAdds;
    });
    RunAddAnimation(0, bonusAdds);
    _services.Analytics->SendSecondChanceUsed();
    // Back acts on the top window, so it is called only when that is this popup. The cast also
    // gives null for an empty stack.
    if (dynamic_cast<SecondChancePopupController*>(_services.Windows->GetTop().get())) {
        _services.Windows->Back();
    }
}

void SecondChanceController::RunAddAnimation(std::int32_t from, std::int32_t to) {
    // Calling an empty std::function throws, which would stop the grant before the analytics and
    // the closing of the popup.
    if (_services.AnimateAdds) {
        _services.AnimateAdds(from, to);
    }
}

} // namespace Corvane::Tallyrun::GameUi
