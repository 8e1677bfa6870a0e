// The cup window's toast: at most one of each kind per showing, its texts
// chosen by the network at the moment it shows, closing itself after 5 s.
#include "core/api/ILocalizationController.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindow.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/ToastController.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/helpers/ToastCardTemplate.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

struct ToastTexts {
    std::string Title;
    std::string Description;
};

// Picks the title and the description by the same flag, so the two cannot disagree about the
// network. With no localisation controller the keys themselves are shown.
ToastTexts ChooseToastTexts(bool online) {
    const auto texts = DailyChallengeContext::GetInstance<Localization::ILocalizationController>();
    const auto text = [&](const char* key) -> std::string {
        return texts ? UI::StringExtensions::FixArabic(*texts, texts->GetValueByKey(key), false) : key;
    };
    return {text(online ? "dc_toast_title" : "dc_toast_offline_title"),
            text(online ? "dc_win_toast_description" : "dc_win_toast_offline_description")};
}

} // namespace

void DailyChallengeCupWindow::OnToastRequest(DailyChallengeToastType type) {
    // A kind already used up in this showing ends here, before it could be put off for later.
    if ((type == DailyChallengeToastType::offline && !_isToastOfflineAvailable) ||
        (type == DailyChallengeToastType::error && !_isToastErrorAvailable)) {
        return;
    }
    // Only the fact that a toast is wanted is kept. Several early requests become one, which
    // AfterSubscribe passes on.
    if (!IsSubscribed()) {
        _needToShowToastAfterSubscribe = true;
        return;
    }
    Engine::RectTransform* content = _content.Get();
    if (!content)
        return;
    // Built on the first request and reused for later ones.
    if (!_toast.Get()) {
        const auto assets = _root ? _root->InitializationData().Assets : std::filesystem::path{};
        _toast = UI::ToastCardTemplate::Build(content, UI::ToastCardTemplate::LoadSprites(assets));
    }
    UiElements::ToastController* toast = _toast.Get();
    (type == DailyChallengeToastType::offline ? _isToastOfflineAvailable : _isToastErrorAvailable) = false;
    DailyChallengeAnalytics::ToastShow(ToastScreen::cup, type);
    toast->Rect()->SetAnchoredPosition({0, ToastTopOffset});
    // The texts follow the network as it is now, not `type`: a toast asked for as offline shows
    // the online texts if the connection has returned.
    const ToastTexts texts = ChooseToastTexts(HasInternet());
    toast->OnInit(UiElements::ToastControllerSettings(
        texts.Title, texts.Description,
        [this] {
            if (_root && _root->SoundController())
                _root->SoundController()->PlayClick();
            CloseToast();
        },
        true));
    toast->gameObject()->SetActive(true);
    _toastHideAnimationInProgress = false;
    toast->PlayShow(
        [handle = _toast] {
            if (UiElements::ToastController* shown = handle.Get())
                shown->OnSubscribe();
        },
        true);
    // The earlier toast's timer must go, or it would cut the new one short: with toasts at 0 s and
    // 3 s, the old timer would close the second at 5 s instead of 8 s.
    DailyChallengeUtils::SafeKill(_hideToastTween, false);
    _hideToastTween =
        Engine::Tweens::DelayedCall(ToastShowingDuration, [this] {
            _hideToastTween.reset();
            const UiElements::ToastController* shown = _toast.Get();
            // A click on the toast may have closed it already; then the timer must not start a
            // second hide.
            if (!_toastHideAnimationInProgress && shown && shown->gameObject()->activeInHierarchy()) {
                CloseToast();
            }
        }).SetLink(gameObject());
}

// Unsubscribes the toast before its hide animation, and raises the flag so that the timer leaves a
// toast on its way out alone.
void DailyChallengeCupWindow::CloseToast() {
    UiElements::ToastController* toast = _toast.Get();
    if (!toast)
        return;
    toast->OnUnsubscribe();
    _toastHideAnimationInProgress = true;
    toast->PlayHide([this] { _toastHideAnimationInProgress = false; }, true);
}

// Before the first toast there is nothing to translate; OnToastRequest chooses its texts when it
// shows one.
void DailyChallengeCupWindow::ApplyToastTexts() {
    UiElements::ToastController* toast = _toast.Get();
    if (!toast)
        return;
    ToastTexts texts = ChooseToastTexts(HasInternet());
    toast->OnLanguageChange(std::move(texts.Title), std::move(texts.Description));
}

} // namespace Corvane::Tallyrun::DailyChallenge
