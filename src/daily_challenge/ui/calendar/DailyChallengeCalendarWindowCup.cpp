// The calendar's cup pictures (only the shown month keeps one) and the
// toast their pages ask for when a picture is late or the device offline.
#include "core/api/ILocalizationController.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"
#include "daily_challenge/ui/month/DailyChallengeCalendarMonthBehaviour.h"
#include "daily_challenge/ui/scroll/DailyChallengeScrollList.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/ToastController.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/helpers/ToastCardTemplate.h"

#include <optional>

namespace Corvane::Tallyrun::DailyChallenge {

// Rewrites the wanted flag of each month and passes it on to the pages that exist. With
// `exclusive` only `index` stays set; without it the earlier flags survive and `index` joins them.
// From {true, false, false}, index 2 gives {false, false, true} when exclusive and {true, false,
// true} when not. An exclusive call with an index outside the list clears all the flags.
void DailyChallengeCalendarWindow::SetCupImageRequired(int index, bool exclusive) {
    // The flags run parallel to _scrollData. Growing keeps the old flags and adds false ones,
    // shrinking drops the tail.
    _cupImageRequired.resize(_scrollData.size(), false);
    const DailyChallengeScrollList* scroll = _scroll.Get();
    for (int i = 0; i < static_cast<int>(_cupImageRequired.size()); ++i) {
        const bool required = i == index || (!exclusive && _cupImageRequired[static_cast<std::size_t>(i)]);
        _cupImageRequired[static_cast<std::size_t>(i)] = required;
        // A month without a view gets no call, but its flag is already stored above.
        Engine::GameObject* page = scroll ? scroll->GetCellViewAtDataIndex(i) : nullptr;
        if (auto* month = page ? page->GetComponent<DailyChallengeCalendarMonthBehaviour>() : nullptr) {
            month->SetCupImageRequired(required);
        }
    }
}

// Leaves _cupImageRequired as it is: pages drop their sprites, while the record of which months
// want one stays.
void DailyChallengeCalendarWindow::UnloadCupSprites() {
    const DailyChallengeScrollList* scroll = _scroll.Get();
    for (int i = 0; scroll && i < static_cast<int>(_scrollData.size()); ++i) {
        Engine::GameObject* page = scroll->GetCellViewAtDataIndex(i);
        if (auto* month = page ? page->GetComponent<DailyChallengeCalendarMonthBehaviour>() : nullptr) {
            month->UnloadCupSprite();
        }
    }
}

// Empty when the shown index lies outside the list, which covers an empty list too.
std::optional<Core::DateTime> DailyChallengeCalendarWindow::ShownMonthDate() const {
    const int index = ShownMonthIndex();
    if (index < 0 || index >= static_cast<int>(_scrollData.size()))
        return std::nullopt;
    return _scrollData[static_cast<std::size_t>(index)].MonthDate;
}

// Searches under the content root on each call instead of keeping a pointer. Null means that the
// root is gone or that no card exists yet; ShowToast tells the two apart by checking the root
// first.
UiElements::ToastController* DailyChallengeCalendarWindow::Toast() const {
    Engine::RectTransform* root = _contentRoot.Get();
    return root ? root->gameObject()->GetComponentInChildren<UiElements::ToastController>(true) : nullptr;
}

void DailyChallengeCalendarWindow::OnToastRequest(const Core::DateTime& month, DailyChallengeToastType type) {
    // Without the daily service's link the game runs on its shipped packs and
    // says nothing about what it cannot fetch, the cups' pictures included.
    if (!_root || !_root->InitializationData().Endpoint)
        return;
    // ShowToast clears the flag of the kind it shows, so another request of that kind stops here
    // while its flag is false. The two kinds do not block each other.
    if ((type == DailyChallengeToastType::offline && !_isToastOfflineAvailable) ||
        (type == DailyChallengeToastType::error && !_isToastErrorAvailable)) {
        return;
    }
    // An empty optional equals no date, so a request is also dropped when no month is shown.
    if (ShownMonthDate() != month)
        return;
    // Only the month is kept for later, not the type: ShowPendingToast picks the type again from
    // the connection at that time. A newer request replaces the kept month.
    if (!IsSubscribed()) {
        _needToShowToastAfterSubscribe = true;
        _toastRequestActualMonth = month;
        return;
    }
    ShowToast(type);
}

// Reuses the card under the content root or builds one there. `type` decides which flag is used up
// and what analytics records, while the texts follow the connection at this moment.
void DailyChallengeCalendarWindow::ShowToast(DailyChallengeToastType type) {
    Engine::RectTransform* root = _contentRoot.Get();
    if (!root)
        return;
    UiElements::ToastController* toast = Toast();
    if (!toast) {
        const auto assets = _root ? _root->InitializationData().Assets : std::filesystem::path{};
        toast = UI::ToastCardTemplate::Build(root, UI::ToastCardTemplate::LoadSprites(assets));
    }
    (type == DailyChallengeToastType::offline ? _isToastOfflineAvailable : _isToastErrorAvailable) = false;
    DailyChallengeAnalytics::ToastShow(ToastScreen::calendar, type);
    _isToastShown = true;
    // A hide may have been under way. Left set, this flag would make the auto-close timer below
    // skip the newly shown card.
    _toastHideAnimationInProgress = false;
    toast->Rect()->SetAnchoredPosition({0, -10});
    const bool online = HasInternet();
    const auto localization = DailyChallengeContext::GetInstance<Localization::ILocalizationController>();
    // The card's texts are shown as given: Arabic ones are shaped here.
    const auto text = [&](const char* key) -> std::string {
        // Without a localization controller the key itself becomes the text.
        return localization
                   ? UI::StringExtensions::FixArabic(*localization, localization->GetValueByKey(key), false)
                   : key;
    };
    toast->OnInit(UiElements::ToastControllerSettings(
        text(online ? "dc_toast_title" : "dc_toast_offline_title"),
        text(online ? "dc_toast_description" : "dc_toast_offline_description"),
        [this] {
            if (_root && _root->SoundController())
                _root->SoundController()->PlayClick();
            CloseToast();
        },
        true));
    toast->gameObject()->SetActive(true);
    // The callback holds a handle, not the raw pointer, so a card destroyed before it runs is
    // skipped.
    toast->PlayShow(
        [handle = Engine::Handle<UiElements::ToastController>(toast)] {
            if (UiElements::ToastController* shown = handle.Get())
                shown->OnSubscribe();
        },
        true);
    // A timer left from an earlier show would otherwise close this card before its full time.
    DailyChallengeUtils::SafeKill(_hideToastTween, false);
    _hideToastTween =
        Engine::Tweens::DelayedCall(ToastAutoCloseSeconds, [this] {
            _hideToastTween.reset();
            // The card is looked up again because it may have gone since the timer started. One
            // that is inactive or already hiding is left alone, so the hide is not played twice.
            const UiElements::ToastController* shown = Toast();
            if (!_toastHideAnimationInProgress && shown && shown->gameObject()->activeInHierarchy()) {
                CloseToast();
            }
        }).SetLink(gameObject());
}

// Shared by the card's close button and the auto-close timer. _isToastShown stays true until the
// hide's callback, so HideToastAtOnce can still cut a running hide short.
void DailyChallengeCalendarWindow::CloseToast() {
    UiElements::ToastController* toast = Toast();
    if (!toast)
        return;
    toast->OnUnsubscribe();
    _toastHideAnimationInProgress = true;
    toast->PlayHide(
        [this] {
            _isToastShown = false;
            _toastHideAnimationInProgress = false;
        },
        true);
}

// Cancels the timer even when no toast is up, then hides without animation. The hide gets an empty
// callback, so both flags are reset here by hand.
void DailyChallengeCalendarWindow::HideToastAtOnce() {
    DailyChallengeUtils::SafeKill(_hideToastTween, false);
    _hideToastTween.reset();
    UiElements::ToastController* toast = Toast();
    if (!toast || !_isToastShown)
        return;
    toast->OnUnsubscribe();
    toast->PlayHide({}, false);
    _isToastShown = false;
    _toastHideAnimationInProgress = false;
}

// Replays a request that came while the window was not subscribed. It goes through OnToastRequest
// again, so it is dropped if the shown month has changed or that kind has been used up meanwhile.
void DailyChallengeCalendarWindow::ShowPendingToast() {
    if (!_needToShowToastAfterSubscribe || !IsSubscribed())
        return;
    _needToShowToastAfterSubscribe = false;
    OnToastRequest(_toastRequestActualMonth,
                   HasInternet() ? DailyChallengeToastType::error : DailyChallengeToastType::offline);
}

} // namespace Corvane::Tallyrun::DailyChallenge
