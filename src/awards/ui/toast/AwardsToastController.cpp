/*
 * Shows one toast when a picture of a watched award type fails to load. OnShowScreen resets the
 * state and starts listening; a failure shows the toast at once if Subscribe has run, or is
 * remembered until it does. The toast hides after a delay, on a click or with the screen. Award
 * types must be set after OnShowScreen, which clears them, and a failure of a type not in the list
 * is ignored.
 */
#include "awards/ui/toast/AwardsToastController.h"

#include "awards/ui/rows/AwardsPalette.h"
#include "awards/ui/rows/IAwardsListServices.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/ToastController.h"

#include <algorithm>

namespace Corvane::Awards::UI {

AwardsToastController::AwardsToastController(IAwardsListServices& services,
                                             UiElements::ToastController* toast)
    : _services(services), _toast(toast) {
    _awardTypes.reserve(2);
}

AwardsToastController::~AwardsToastController() {
    // The delayed call captures this, so it must be stopped before the object goes.
    _tween.Kill();
}

void AwardsToastController::SetAwardType(AwardType type) {
    // Replaces the whole list with one type, where AddAwardType extends it.
    _awardTypes.assign(1, type);
}

void AwardsToastController::AddAwardType(AwardType type) {
    // Keeps each type in the list once.
    if (std::ranges::find(_awardTypes, type) == _awardTypes.end()) {
        _awardTypes.push_back(type);
    }
}

void AwardsToastController::RemoveAwardType(AwardType type) {
    std::erase(_awardTypes, type);
}

void AwardsToastController::OnShowScreen() {
    _awardTypes.clear();
    _isSubscribed = false;
    _isRequested = false;
    _tween.Kill();
    const AwardsPalette& palette = _services.Palette();
    // The two empty values are the title and description, which Show fills in together with the
    // icon. The colors and the click action are set here once per screen.
    _toastSettings = UiElements::ToastControllerSettings(
        {}, {}, [this] { OnToastClick(); }, palette.Get(PaletteKey::awards_toast_bg),
        palette.Get(PaletteKey::awards_toast_icon_bg), palette.Get(PaletteKey::awards_toast_icon),
        palette.Get(PaletteKey::awards_toast_title), palette.Get(PaletteKey::awards_toast_description),
        palette.Get(PaletteKey::awards_toast_btn_bg), palette.Get(PaletteKey::awards_toast_btn_icon));
    if (UiElements::ToastController* toast = _toast.Get()) {
        toast->OnInit(_toastSettings);
    }
    // Assigning the new subscription drops the one held before, so reopening the screen does not
    // leave two listeners.
    _loadFail =
        _services.AwardLoadFail().Subscribe([this](AwardType type, std::uint32_t) { OnAwardLoadFail(type); });
}

void AwardsToastController::OnAwardLoadFail(AwardType type) {
    if (std::ranges::find(_awardTypes, type) == _awardTypes.end()) {
        return;
    }
    // One toast a showing: later failures bring none.
    _loadFail = {};
    if (_isSubscribed) {
        Show();
    } else {
        // The screen is not ready for a toast yet, so the request waits for Subscribe.
        _isRequested = true;
    }
}

void AwardsToastController::Subscribe() {
    if (UiElements::ToastController* toast = _toast.Get()) {
        toast->OnSubscribe();
    }
    _isSubscribed = true;
    // The exchange clears the request as it reads it, so a second Subscribe does not show the same
    // toast again.
    if (std::exchange(_isRequested, false)) {
        Show();
    }
}

void AwardsToastController::Show() {
    // Without a server a picture that cannot come is no news: its cell
    // shows the drawn award.
    if (!_services.HasServer()) {
        return;
    }
    const IAwardsListServices::ToastTexts texts = _services.ConfigureToastTexts();
    // Sent before the toast is looked up, so the event goes out even when the toast object is
    // gone.
    _services.SendToastShow(texts.Type);
    UiElements::ToastController* toast = _toast.Get();
    if (!toast) {
        return;
    }
    _toastSettings.TitleText = texts.Title;
    _toastSettings.DescriptionText = texts.Description;
    _toastSettings.Icon = _services.NamedSprite(
        texts.Type == Analytics::ToastType::error ? "toast/weak_network" : "toast/no_network");
    // The settings are passed again because the texts and icon have changed since OnShowScreen.
    toast->OnInit(_toastSettings);
    toast->PlayShow(nullptr, true);
    _isShown = true;
    // Stops the timer of an earlier showing, which would otherwise hide this toast too soon.
    _tween.Kill();
    _tween = Engine::Tweens::DelayedCall(
        HideAfterSeconds, [this] { Hide(true); }, true);
}

void AwardsToastController::Hide(bool animated) {
    // Hiding by click or with the screen can come before the delay ends, and the pending call
    // would then hide the toast a second time.
    _tween.Kill();
    _isShown = false;
    if (UiElements::ToastController* toast = _toast.Get()) {
        toast->PlayHide(nullptr, animated);
    }
}

void AwardsToastController::OnToastClick() {
    _tween.Kill();
    // The cast names the base interface whose PlayClick is meant.
    static_cast<IAwardCellServices&>(_services).PlayClick();
    Hide(true);
}

void AwardsToastController::OnHideScreen(bool animated) {
    Hide(animated);
}

void AwardsToastController::Unsubscribe() {
    // Ends listening for failures. Subscribe does not start it again; only OnShowScreen does.
    _loadFail = {};
    if (UiElements::ToastController* toast = _toast.Get()) {
        toast->OnUnsubscribe();
    }
    _isSubscribed = false;
}

void AwardsToastController::OnUnloadScreen() {
    // Unloading plays no hide, so the timer has to be stopped here on its own.
    _tween.Kill();
    if (UiElements::ToastController* toast = _toast.Get()) {
        toast->OnUnload();
    }
}

} // namespace Corvane::Awards::UI
