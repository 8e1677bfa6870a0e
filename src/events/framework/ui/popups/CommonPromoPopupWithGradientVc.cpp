/*
 * Runs the gradient promo popup: it stores the settings on Open, and on show paints the body,
 * fills the texts and the content, places the optional background and has the scaler lay out the
 * column. Showing and subscribing both depend on the stored settings, so Open comes first. Clicks
 * and the back key lead to Press, which takes the handler from the settings held at that moment.
 * There is no timer to stop, so hiding needs no step of its own here.
 */
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/popups/CommonPromoPopupGradient.h"
#include "events/framework/ui/popups/CommonPromoPopupScaler.h"
#include "l10n/api/ILocalizationListener.h"
#include "ui/elements/UIGradient.h"
#include "ui/elements/gradients/VaneLinearGradientBase.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core {

using namespace CommonPopupSteps;

// A handle added to the template has to be listed here too. The settings, the content, the
// background and the subscriptions are state of an opening and stay out.
void CommonPromoPopupWithGradientVc::DescribeCopy(
    Engine::CopyDescription<CommonPromoPopupWithGradientVc>& d) {
    d.Base<CommonEventCorePopupVcBase>()
        .Reference(&CommonPromoPopupWithGradientVc::_popup)
        .Mapped(&CommonPromoPopupWithGradientVc::_title, RemapText)
        .Mapped(&CommonPromoPopupWithGradientVc::_text, RemapText)
        .Reference(&CommonPromoPopupWithGradientVc::_buttonPlayText)
        .Reference(&CommonPromoPopupWithGradientVc::_buttonOkText)
        .Reference(&CommonPromoPopupWithGradientVc::_scaler)
        .Reference(&CommonPromoPopupWithGradientVc::_buttonPlay)
        .Reference(&CommonPromoPopupWithGradientVc::_buttonClose)
        .Reference(&CommonPromoPopupWithGradientVc::_buttonOk)
        .Reference(&CommonPromoPopupWithGradientVc::_buttonShadow)
        .Reference(&CommonPromoPopupWithGradientVc::_contentHolder)
        .Reference(&CommonPromoPopupWithGradientVc::_canvas)
        .Reference(&CommonPromoPopupWithGradientVc::_gradient)
        .Reference(&CommonPromoPopupWithGradientVc::_linearGradient);
}

// Works before Open as well: the family then gets an empty id.
std::string CommonPromoPopupWithGradientVc::ScreenId() const {
    return CommonPopupFamily::WindowId(CommonPopupFamily::PromoWithGradient,
                                       _settings ? _settings->ScreenId : std::nullopt);
}

// Stores the settings before anything reads them, then prepares the window, and calls the module's
// OnOpen last, when the popup can already be used.
void CommonPromoPopupWithGradientVc::Open(const CommonPromoPopupWithGradientSettings& settings) {
    _settings = settings;
    BeginOpening(*transform(), _canvas.Get(), _scaler.Get(), settings,
                 CommonPopupFamily::AnalyticsScreen(CommonPopupFamily::PromoWithGradient, settings.ScreenId),
                 settings.OpenPlacement);
    if (settings.OnOpen)
        settings.OnOpen();
}

// Unlike the steps inside the block, onComplete runs with or without settings, so the caller is
// not left waiting. The base gets an empty callback to keep it from being told before the popup is
// filled.
void CommonPromoPopupWithGradientVc::ShowLogic(std::function<void()> onComplete) {
    CommonEventCorePopupVcBase::ShowLogic({});
    if (_settings) {
        const CommonPromoPopupWithGradientSettings& s = *_settings;
        // Passes the two colours and the list of points together with both gradient components;
        // the choice between them is made in Apply. A handle that is not set goes in as null.
        CommonPromoPopupGradient::Apply({s.GradientColorTop, s.GradientColorBottom, s.ButtonShadowColor,
                                         s.GradientPoints, s.GradientAngle},
                                        _gradient.Get(), _linearGradient.Get(), _buttonShadow.Get());
        const float title = ShowText(_title, s.LocalizedTitle);
        const float text = ShowText(_text, s.LocalizedText);
        float content = ReplaceContent(_content, s.PopupContentTemplate, _contentHolder.Get(),
                                       s.AnalyticsEventMeta.EventId);
        // Puts the fixed 220 in place of the height returned above, so that the title and text
        // keep their distance from the top when the module gives no content. Content that reports
        // a height of 0 is not affected, since the template is tested and not the height.
        if (!s.PopupContentTemplate)
            content = ContentHeightWithoutTemplate;
        // With no background template there is no copy, and the whole block is skipped.
        if (auto* background = ReplaceCopy(_background, s.PopupBackgroundTemplate, _popup.Get())) {
            // Behind everything, as tall as the body, its own width kept.
            background->transform()->SetAsFirstSibling();
            auto* rt = background->rectTransform();
            // Read before the anchors change, because the size delta is measured against them.
            const float width = rt->sizeDelta().x;
            rt->SetAnchorMin({0.5f, 0});
            rt->SetAnchorMax({0.5f, 1});
            // The horizontal anchors meet at the centre, so the width is absolute; the vertical
            // ones span the body, so 0 means exactly its height. A picture 400 wide in a body 500
            // high becomes 400 by 500, and it follows when the scaler changes the body's height
            // below.
            rt->SetSizeDelta({width, 0});
            // Told its event, it may take the event's looks.
            background->SetEventId(s.AnalyticsEventMeta.EventId);
            background->Show();
        }
        // Play is given by its label alone, as it is shown either way; OK and the cross are passed
        // with their buttons because the last flag decides between them.
        ShowPromoButtons({_buttonPlayText.Get(), _buttonOk.Get(), _buttonOkText.Get(), _buttonClose.Get()},
                         s.LocalizedPlayButton, s.LocalizedOkButton, s.NeedCloseButton);
        // Comes after the texts and content have given their heights. Without the cross the flags
        // are (true, false), for play and OK; with it they are (false, true).
        if (auto* scaler = _scaler.Get())
            scaler->ConfigureHeight(title, content, text, !s.NeedCloseButton, s.NeedCloseButton);
        FixArabic(Localization().get(), {_title, _text});
    }
    if (onComplete)
        onComplete();
}

// Tells the module first and its content second; either may be absent.
void CommonPromoPopupWithGradientVc::OnRealClose() {
    if (_settings && _settings->OnClosed)
        _settings->OnClosed();
    if (auto* content = _content.Get())
        content->AfterHide();
}

void CommonPromoPopupWithGradientVc::OnSubscribe() {
    using S = CommonPromoPopupWithGradientSettings;
    // The handler is named by its field and not copied, so a click uses the settings current at
    // that time and not those at subscription.
    if (auto* play = _buttonPlay.Get())
        _play = play->onClick().Subscribe([this] { Press("play", &S::OnPlayPressed); });
    // Whether the cross or OK is wired is settled here, once for this subscription. Without
    // settings it would be OK, and Press would then do nothing.
    const bool cross = _settings && _settings->NeedCloseButton;
    if (auto* close = _buttonClose.Get(); cross && close)
        _close = close->onClick().Subscribe([this] { Press("close", &S::OnClosePressed); });
    if (auto* ok = _buttonOk.Get(); !cross && ok)
        _ok = ok->onClick().Subscribe([this] { Press("ok", &S::OnOkPressed); });
    // Set whether or not the cross is shown, so the back key can close a popup that has only play
    // and OK.
    if (Manager())
        Manager()->SetOnEscape([this] { Press("close", &S::OnClosePressed); });
}

// Clears the back key along with the clicks, because its handler captures this popup and must not
// outlast the subscription.
void CommonPromoPopupWithGradientVc::OnUnsubscribe() {
    _play = {};
    _ok = {};
    _close = {};
    if (Manager())
        Manager()->SetOnEscape({});
}

// Takes a pointer to the settings' field, so one method serves play, OK and close.
void CommonPromoPopupWithGradientVc::Press(
    const char* action, std::function<void()> CommonPromoPopupWithGradientSettings::*buttonAction) {
    if (!_settings)
        return;
    // A copy: the action may reopen the popup and replace the settings.
    const CommonPromoPopupWithGradientSettings s = *_settings;
    const std::string screen =
        CommonPopupFamily::AnalyticsScreen(CommonPopupFamily::PromoWithGradient, s.ScreenId);
    // The action is read from the local copy, which lives until this call returns, so it stays
    // valid if the handler opens the popup again.
    PressButton({s.AnalyticsEventMeta, screen, s.Segment, s.Additions, s.SoundClick}, action, s.*buttonAction,
                Manager());
}

} // namespace Corvane::Tallyrun::Events::Core
