/*
 * Fills the won-avatar popup, follows its picture from request to release, and turns two buttons
 * and the back key into one press routine. Open stores the settings that everything later reads,
 * so it has to come before ShowLogic, which writes the texts and starts LoadAvatar. The answer to
 * that request swaps the loading look for the picture or the default one. Presses go through
 * Press, while OnRealClose reports the close and gives the picture back.
 */
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonAvatarLoading.h"
#include "events/framework/ui/popups/CommonAvatarPopupScalers.h"
#include "events/framework/ui/popups/CommonPopupShowSteps.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core {

namespace S = CommonPopupShowSteps;
using namespace CommonPopupSteps;

// The settings, the loaded picture and the click subscriptions are not listed, as they belong to a
// single popup's opening. The bridge is listed because it is set on the templates.
void CommonAvatarRewardPopupVc::DescribeCopy(Engine::CopyDescription<CommonAvatarRewardPopupVc>& d) {
    using T = CommonAvatarRewardPopupVc;
    d.Base<CommonEventCorePopupVcBase>()
        .Field(&T::_avatars)
        .Mapped(&T::_title, RemapText)
        .Mapped(&T::_text, RemapText)
        .Reference(&T::_buttonApplyText)
        .Reference(&T::_buttonLaterText)
        .Reference(&T::_avatarImage)
        .Reference(&T::_avatarShadowImage)
        .Reference(&T::_noWifiShadowImage)
        .Reference(&T::_frameImage)
        .Reference(&T::_avatarGo)
        .Reference(&T::_noInternet)
        .Reference(&T::_loaderGo)
        .Reference(&T::_defaultAvatarGo)
        .Reference(&T::_buttonApply)
        .Reference(&T::_scaler)
        .Reference(&T::_buttonLater)
        .Reference(&T::_canvas)
        .Field(&T::_avatarRewardFrame)
        .Field(&T::_avatarRewardShadowSprite)
        .Field(&T::_avatarRewardNoWiFiSprite);
}

// Works before any Open too: without settings the family's default id is used.
std::string CommonAvatarRewardPopupVc::ScreenId() const {
    return CommonPopupFamily::WindowId(CommonPopupFamily::AvatarReward,
                                       _settings ? _settings->ScreenId : std::nullopt);
}

std::string CommonAvatarRewardPopupVc::Screen() const {
    return CommonPopupFamily::AnalyticsScreen(CommonPopupFamily::AvatarReward,
                                              _settings ? _settings->ScreenId : std::nullopt);
}

const SubControllerAvatars* CommonAvatarRewardPopupVc::Avatars() const {
    return _avatars;
}

void CommonAvatarRewardPopupVc::Open(const CommonAvatarRewardPopupSettings& settings) {
    // Stored before BeginOpening because Screen() reads _settings. In the other order a first
    // opening would pass the default screen, and a repeated one the screen of the opening before
    // it.
    _settings = settings;
    BeginOpening(*transform(), _canvas.Get(), _scaler.Get(), settings, Screen(), settings.OpenPlacement);
}

void CommonAvatarRewardPopupVc::ShowLogic(std::function<void()> onComplete) {
    // The base gets an empty callback so that onComplete is called from this method alone, once
    // the content has been filled in.
    CommonEventCorePopupVcBase::ShowLogic({});
    if (_settings) {
        const CommonAvatarRewardPopupSettings& s = *_settings;
        // Both results are kept for the scaler below, so the two texts have to be set before
        // ConfigureHeight is called.
        const float title = ShowText(_title, s.LocalizedTitle);
        const float text = ShowText(_text, s.LocalizedText);
        SetLabel(_buttonLaterText.Get(), s.LocalizedLaterButton);
        SetLabel(_buttonApplyText.Get(), s.LocalizedApplyButton);
        // Nothing here waits for the picture: onComplete is called at the end whether or not the
        // bridge has answered.
        LoadAvatar();
        if (auto* scaler = _scaler.Get())
            scaler->ConfigureHeight(title, text);
        FixArabic(Localization().get(), {_title, _text});
    }
    if (onComplete)
        onComplete();
}

// Expects _settings to be set, which ShowLogic has checked, since it reads AvatarId without a test
// of its own.
void CommonAvatarRewardPopupVc::LoadAvatar() {
    if (auto* frame = _frameImage.Get())
        frame->SetSprite(_avatarRewardFrame);
    if (auto* shadow = _noWifiShadowImage.Get())
        shadow->SetSprite(_avatarRewardNoWiFiSprite);
    // All four objects are set, not just the loader, because an earlier opening may have left the
    // avatar or the default picture showing. This comes before the request, so an answer is never
    // overwritten by the loading look, however soon it arrives.
    S::SetShown(_noInternet.Get(), true);
    S::SetShown(_loaderGo.Get(), true);
    S::SetShown(_defaultAvatarGo.Get(), false);
    S::SetShown(_avatarGo.Get(), false);
    CommonAvatarLoading::Request(Avatars(), _settings->AvatarId, this,
                                 [this](bool success, const Corvane::Avatars::AvatarSpritePtr& picture) {
                                     // The loader goes away on either outcome. After a failure
                                     // _noInternet and _defaultAvatarGo are on and _avatarGo is
                                     // off; after a success only _avatarGo is on.
                                     S::SetShown(_loaderGo.Get(), false);
                                     if (!success) {
                                         // The no-connection look stays under the default picture.
                                         S::SetShown(_defaultAvatarGo.Get(), true);
                                         return;
                                     }
                                     // _avatarSprite is what OnRealClose later hands to Release,
                                     // together with the same image. The avatar object is shown
                                     // only after its picture and shadow are in place.
                                     CommonAvatarLoading::Keep(Avatars(), _avatarImage.Get(), _avatarSprite,
                                                               picture);
                                     if (auto* shadow = _avatarShadowImage.Get())
                                         shadow->SetSprite(_avatarRewardShadowSprite);
                                     S::SetShown(_noInternet.Get(), false);
                                     S::SetShown(_avatarGo.Get(), true);
                                 });
}

// The base calls this only after a hide logic has run, so a popup that is merely covered keeps its
// picture.
void CommonAvatarRewardPopupVc::OnRealClose() {
    if (_settings && _settings->OnClosed)
        _settings->OnClosed();
    CommonAvatarLoading::Release(Avatars(), _avatarImage.Get(), _avatarSprite);
}

void CommonAvatarRewardPopupVc::OnSubscribe() {
    // The handlers look up _settings at the time of the click, so an Open after subscribing is
    // respected. The conditional yields a copy of the action, which lives until Press returns.
    if (auto* apply = _buttonApply.Get())
        _apply =
            apply->onClick().Subscribe([this] { Press("apply", _settings ? _settings->OnApply : nullptr); });
    if (auto* later = _buttonLater.Get())
        _later =
            later->onClick().Subscribe([this] { Press("later", _settings ? _settings->OnLater : nullptr); });
    if (Manager())
        Manager()->SetOnEscape([this] { Press("later", _settings ? _settings->OnLater : nullptr); });
}

void CommonAvatarRewardPopupVc::OnUnsubscribe() {
    _apply = {};
    _later = {};
    // The escape handler captures this and sits in the manager, so it has to be cleared here along
    // with the clicks. Otherwise the back key would still reach this popup after it stopped
    // listening.
    if (Manager())
        Manager()->SetOnEscape({});
}

void CommonAvatarRewardPopupVc::Press(const char* action, const std::function<void()>& buttonAction) {
    if (!_settings)
        return;
    // Copies: the action may reopen the popup and replace the settings.
    const CommonAvatarRewardPopupSettings s = *_settings;
    const std::function<void()> pressed = buttonAction;
    const std::string screen = Screen();
    PressButton({s.AnalyticsEventMeta, screen, s.Segment, s.Additions, s.SoundClick}, action, pressed,
                Manager());
}

} // namespace Corvane::Tallyrun::Events::Core
