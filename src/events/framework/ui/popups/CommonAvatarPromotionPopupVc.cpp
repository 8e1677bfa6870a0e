/*
 * Runs the avatar promotion popup from opening to closing, with an optional flight of the avatar
 * into the event's badge. Open stores the settings that the later steps read, and ShowLogic fills
 * in the texts, starts the countdown and requests the picture. The button and the escape key both
 * lead to OnButton, which either closes the popup or starts the flight, whose last callback closes
 * it. The flight changes the popup's own transforms and alphas, so their values are saved
 * beforehand and put back at the next Open.
 */
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/popups/CommonAvatarLoading.h"
#include "events/framework/ui/popups/CommonAvatarPopupScalers.h"
#include "events/framework/ui/popups/CommonPopupShowSteps.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/popups/CurvePathAnimation.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core {

namespace S = CommonPopupShowSteps;
using namespace CommonPopupSteps;

void CommonAvatarPromotionPopupVc::DescribeCopy(Engine::CopyDescription<CommonAvatarPromotionPopupVc>& d) {
    using T = CommonAvatarPromotionPopupVc;
    d.Base<CommonEventCorePopupVcBase>()
        .Field(&T::_avatars)
        .Mapped(&T::_title, RemapText)
        .Mapped(&T::_text, RemapText)
        .Reference(&T::_buttonText)
        .Reference(&T::_button)
        .Reference(&T::_avatarImage)
        .Reference(&T::_avatarShadowImage)
        .Reference(&T::_avatarGo)
        .Reference(&T::_noInternet)
        .Reference(&T::_defaultAvatar)
        .Reference(&T::_spinner)
        .Reference(&T::_timer)
        .Reference(&T::_scaler)
        .Reference(&T::_canvas)
        .Field(&T::_avatarPromoShadow)
        .Reference(&T::_avatarAnimationTransform)
        .Reference(&T::_avatarAnimationCanvas)
        .Reference(&T::_popupRt)
        .Reference(&T::_popupCg)
        .Reference(&T::_avatarShadow)
        .Reference(&T::_avatarBackground)
        .Reference(&T::_lockCg)
        .Reference(&T::_overlayImg)
        .Field(&T::_defaultAnimationSortingIndex);
}

// Before the first Open there are no settings, so no screen id is passed on.
std::string CommonAvatarPromotionPopupVc::ScreenId() const {
    return CommonPopupFamily::WindowId(CommonPopupFamily::AvatarPromotion,
                                       _settings ? _settings->ScreenId : std::nullopt);
}

std::string CommonAvatarPromotionPopupVc::Screen() const {
    return CommonPopupFamily::AnalyticsScreen(CommonPopupFamily::AvatarPromotion,
                                              _settings ? _settings->ScreenId : std::nullopt);
}

const SubControllerAvatars* CommonAvatarPromotionPopupVc::Avatars() const {
    return _avatars;
}

// Undoes an earlier flight first, so that the opening steps work on the popup's original layout.
// The settings must be stored before Screen() is called, since it reads the screen id from them.
void CommonAvatarPromotionPopupVc::Open(const CommonAvatarPromotionPopupSettings& settings) {
    PutBackAfterFlight();
    _settings = settings;
    BeginOpening(*transform(), _canvas.Get(), _scaler.Get(), settings, Screen(), settings.OpenPlacement);
    // A flight stopped midway has not reached the callback that lowers this canvas, so it is
    // lowered here too.
    if (auto* canvas = _avatarAnimationCanvas.Get())
        canvas->SetOverrideSorting(false);
    if (auto* timer = _timer.Get())
        timer->Initialize(settings.EventType, settings.AnalyticsEventMeta.EventId, settings.LocDKey,
                          settings.LocHKey, settings.LocMKey, settings.LocSKey,
                          std::make_shared<TimerFormatter>(FrameworkTexts()));
}

// The base gets an empty callback because onComplete has to wait until the contents are filled in;
// it is then called here, with or without settings.
void CommonAvatarPromotionPopupVc::ShowLogic(std::function<void()> onComplete) {
    CommonEventCorePopupVcBase::ShowLogic({});
    if (_settings) {
        const CommonAvatarPromotionPopupSettings& s = *_settings;
        // The heights returned for both texts are what the scaler needs below, so the texts are
        // set before the layout.
        const float title = ShowText(_title, s.LocalizedTitle);
        const float text = ShowText(_text, s.LocalizedText);
        SetLabel(_buttonText.Get(), s.LocalizedButton);
        if (auto* timer = _timer.Get())
            timer->StartTimer(s.FinishDateTime, true);
        // The layout does not wait for the picture: the avatar's block has a fixed height in the
        // scaler.
        LoadAvatar();
        if (auto* scaler = _scaler.Get())
            scaler->ConfigureHeight(title, text);
        FixArabic(Localization().get(), {_title, _text});
    }
    if (onComplete)
        onComplete();
}

// Three looks are possible: waiting shows the no-connection object with the spinner, failure shows
// it with the default avatar, and success shows the avatar alone. The waiting look is set before
// the request so that an immediate answer is not overwritten. Needs _settings, which ShowLogic has
// checked.
void CommonAvatarPromotionPopupVc::LoadAvatar() {
    if (auto* shadow = _avatarShadowImage.Get())
        shadow->SetSprite(_avatarPromoShadow);
    S::SetShown(_noInternet.Get(), true);
    S::SetShown(_spinner.Get(), true);
    S::SetShown(_avatarGo.Get(), false);
    S::SetShown(_defaultAvatar.Get(), false);
    CommonAvatarLoading::Request(Avatars(), _settings->AvatarId, this,
                                 [this](bool success, const Corvane::Avatars::AvatarSpritePtr& picture) {
                                     S::SetShown(_spinner.Get(), false);
                                     if (!success) {
                                         S::SetShown(_noInternet.Get(), true);
                                         S::SetShown(_defaultAvatar.Get(), true);
                                         return;
                                     }
                                     // Keeps the picture until OnRealClose; one left from an
                                     // earlier request is given back first.
                                     CommonAvatarLoading::Keep(Avatars(), _avatarImage.Get(), _avatarSprite,
                                                               picture);
                                     S::SetShown(_noInternet.Get(), false);
                                     S::SetShown(_avatarGo.Get(), true);
                                 });
}

// The countdown stops before the base begins to hide the popup; OnHidden stops it again with the
// other argument.
void CommonAvatarPromotionPopupVc::HideLogic(std::function<void()> onComplete) {
    if (auto* timer = _timer.Get())
        timer->StopTimer(false);
    CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

void CommonAvatarPromotionPopupVc::OnHidden() {
    if (auto* timer = _timer.Get())
        timer->StopTimer(true);
}

// The module's action runs first, while the avatar is still in place, and then the picture goes
// back to the bridge.
void CommonAvatarPromotionPopupVc::OnRealClose() {
    if (_settings && _settings->OnClosed)
        _settings->OnClosed();
    CommonAvatarLoading::Release(Avatars(), _avatarImage.Get(), _avatarSprite);
}

void CommonAvatarPromotionPopupVc::OnSubscribe() {
    if (auto* button = _button.Get())
        _click = button->onClick().Subscribe([this] { OnButton(); });
    // Escape does the same as the button, including its analytics, its action and the flight, so
    // there is no way out that skips them.
    if (Manager())
        Manager()->SetOnEscape([this] { OnButton(); });
}

void CommonAvatarPromotionPopupVc::OnUnsubscribe() {
    _click = {};
    if (Manager())
        Manager()->SetOnEscape({});
}

// Presses before Open or during a flight are ignored, so the flight cannot start twice.
void CommonAvatarPromotionPopupVc::OnButton() {
    if (!_settings || IsFlying())
        return;
    // A copy: the action may reopen the popup and replace the settings.
    const CommonAvatarPromotionPopupSettings s = *_settings;
    // Taken before the button's action for the same reason as the copy: a reopening could change
    // the screen id.
    const std::string screen = Screen();
    // With the flight the popup closes when the avatar lands, not now.
    PressButton({s.AnalyticsEventMeta, screen, s.Segment, s.Additions, s.SoundClick}, "continue",
                s.OnButtonClick, s.WithBadgeAnimation ? nullptr : Manager());
    if (!s.WithBadgeAnimation)
        return;
    // The button and escape are disconnected before the flight, which closes the popup by itself.
    Unsubscribe();
    Fly();
}

namespace {

// The 1 for a missing image is never written anywhere, because SetAlphaOf skips missing images as
// well.
float AlphaOf(const Engine::Image* image) {
    return image ? image->color().a : 1.0f;
}
void SetAlphaOf(Engine::Image* image, float alpha) {
    if (!image)
        return;
    Engine::Color colour = image->color();
    colour.a = alpha;
    image->SetColor(colour);
}

} // namespace

// Kills the sequence before restoring, otherwise a running tween could overwrite the restored
// values. Does nothing more when no flight has taken place since the last restore.
void CommonAvatarPromotionPopupVc::PutBackAfterFlight() {
    _sequence.Kill();
    if (!_beforeFlight)
        return;
    const BeforeFlight& was = *_beforeFlight;
    if (auto* block = _avatarAnimationTransform.Get()) {
        if (auto* parent = was.Parent.Get()) {
            // The local position and scale were saved relative to this parent, so the block
            // returns to it before they are written. The sibling index likewise counts among this
            // parent's children.
            block->SetParent(parent, false);
            block->SetSiblingIndex(was.SiblingIndex);
        }
        block->SetLocalPosition(was.LocalPosition);
        block->SetLocalScale(was.LocalScale);
    }
    if (auto* body = _popupRt.Get())
        body->SetLocalScale(was.BodyScale);
    if (auto* group = _popupCg.Get())
        group->SetAlpha(was.BodyAlpha);
    if (auto* lock = _lockCg.Get())
        lock->SetAlpha(was.LockAlpha);
    SetAlphaOf(_avatarBackground.Get(), was.BackgroundAlpha);
    SetAlphaOf(_avatarShadow.Get(), was.ShadowAlpha);
    SetAlphaOf(_overlayImg.Get(), was.OverlayAlpha);
    // Clearing the record makes the next Open skip the restore unless another flight has saved new
    // values.
    _beforeFlight.reset();
}

// Saves the look, then builds one timeline: the body shrinks and fades from 0.1 s to 0.3 s, the
// avatar leaves at 0.3 s, and the overlay fades from 0.8 s to 1 s. Needs _settings, which OnButton
// has checked.
void CommonAvatarPromotionPopupVc::Fly() {
    {
        // Everything the tweens or the reparenting below will change is recorded here; a newly
        // animated part must be added both here and in PutBackAfterFlight.
        BeforeFlight was;
        if (auto* block = _avatarAnimationTransform.Get()) {
            was.Parent = block->parent();
            was.SiblingIndex = block->GetSiblingIndex();
            was.LocalPosition = block->localPosition();
            was.LocalScale = block->localScale();
        }
        if (auto* body = _popupRt.Get())
            was.BodyScale = body->localScale();
        if (auto* group = _popupCg.Get())
            was.BodyAlpha = group->alpha();
        if (auto* lock = _lockCg.Get())
            was.LockAlpha = lock->alpha();
        was.BackgroundAlpha = AlphaOf(_avatarBackground.Get());
        was.ShadowAlpha = AlphaOf(_avatarShadow.Get());
        was.OverlayAlpha = AlphaOf(_overlayImg.Get());
        _beforeFlight = was;
    }
    using Engine::Tweens::Alpha;
    using Engine::Tweens::LocalScale;
    const Engine::EaseCurve a = AvatarAnimationCurves::A();
    const Engine::EaseCurve b = AvatarAnimationCurves::B();
    const Engine::EaseCurve c = AvatarAnimationCurves::C();
    // A popup with its own sorting index of 10 gives the badge 11 and the flying avatar 12, so
    // both are drawn over the popup. Otherwise the default index is the badge's, and the avatar
    // gets one more.
    const int badgeOrder =
        _settings->IsOverrideSorting ? _settings->SortingIndex + 1 : _defaultAnimationSortingIndex;
    // Held as a handle because the callback runs later, when the badge may be gone; it is looked
    // up again there.
    Engine::Handle<CommonAvatarBadge> badge = _settings->AvatarBadge;
    auto* block = _avatarAnimationTransform.Get();

    Engine::Sequence flight = Engine::Tweens::NewSequence();
    if (auto* body = _popupRt.Get())
        flight.Insert(0.1f, LocalScale(body, 0.5f, 0.2f).SetEase(a));
    if (auto* group = _popupCg.Get())
        flight.Insert(0.1f, Alpha(group, 0, 0.2f).SetEase(a));
    if (auto* lock = _lockCg.Get())
        flight.Insert(0.15f, Alpha(lock, 0, 0.05f).SetEase(b));
    for (auto* image : {_avatarBackground.Get(), _avatarShadow.Get()})
        if (image)
            flight.Insert(0.15f, Alpha(image, 0, 0.05f).SetEase(b));
    // The badge's entrance starts together with the avatar's departure. Its slide takes 0.5 s, so
    // its own avatar begins to grow at 0.8 s of this timeline.
    flight.InsertCallback(0.3f, [this, badge, badgeOrder] {
        if (auto* canvas = _avatarAnimationCanvas.Get()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(badgeOrder + 1);
        }
        if (auto* target = badge.Get())
            target->DoPromoAnimation(badgeOrder);
    });
    if (block) {
        // Flies above the body, which shrinks and fades under it.
        block->SetParent(transform(), true);
        // Read after the change of parent, because the local scale the tween works on is now
        // relative to the popup's root. A scale of 1 shrinks to 0.175, between 0.3 s and 0.7 s.
        const float scale = block->localScale().x;
        // The target position is taken now, before the badge's entrance moves it. Without a badge
        // the avatar only shrinks where it is.
        if (auto* target = badge.Get(); target && target->AvatarRootRt())
            flight.Insert(0.3f, CurvePathAnimation::GetPathTween(block, target->AvatarRootRt()->position(),
                                                                 0.5f, c, 0.5f));
        flight.Insert(0.3f, LocalScale(block, scale * 0.175f, 0.4f).SetEase(c));
    }
    if (auto* overlay = _overlayImg.Get())
        flight.Insert(0.8f, Alpha(overlay, 0, 0.2f).SetEase(b));
    // OnButton withheld the manager from PressButton, so this is where a popup with a flight gets
    // closed.
    flight.InsertCallback(FlightDuration, [this] {
        if (auto* canvas = _avatarAnimationCanvas.Get())
            canvas->SetOverrideSorting(false);
        if (Manager())
            Manager()->Close<CommonAvatarPromotionPopupVc>(true);
    });
    // The link stops the flight if the popup is destroyed, since the callbacks use `this`. The
    // stored sequence lets the next Open kill it.
    flight.SetLink(this);
    _sequence = flight;
}

} // namespace Corvane::Tallyrun::Events::Core
