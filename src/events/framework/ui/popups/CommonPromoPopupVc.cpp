/*
 * Runs the plain promo popup from opening to close. Open stores a copy of the module's settings,
 * and the later steps read that copy, so it has to come before showing and subscribing. ShowLogic
 * fills the blocks, collects their heights and hands them to the scaler; the buttons and the back
 * key go through Press, which reports the action and runs the module's handler. The settings are
 * not cleared on close, and steps that could run before the first Open check for them.
 */
#include "events/framework/ui/popups/CommonPromoPopupVc.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/popups/CommonPromoPopupScaler.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "l10n/TextComponentExt.h"
#include "l10n/api/ILocalizationListener.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core {

using namespace CommonPopupSteps;

// Lists the handles a template sets. The settings, the current content and the subscriptions
// belong to one opening and are left out. The two text pairs are structs holding handles, so they
// go through RemapText.
void CommonPromoPopupVc::DescribeCopy(Engine::CopyDescription<CommonPromoPopupVc>& d) {
    d.Base<CommonEventCorePopupVcBase>()
        .Mapped(&CommonPromoPopupVc::_title, RemapText)
        .Mapped(&CommonPromoPopupVc::_text, RemapText)
        .Reference(&CommonPromoPopupVc::_buttonPlayText)
        .Reference(&CommonPromoPopupVc::_buttonOkText)
        .Reference(&CommonPromoPopupVc::_scaler)
        .Reference(&CommonPromoPopupVc::_buttonPlay)
        .Reference(&CommonPromoPopupVc::_buttonOk)
        .Reference(&CommonPromoPopupVc::_buttonClose)
        .Reference(&CommonPromoPopupVc::_contentHolder)
        .Reference(&CommonPromoPopupVc::_timer)
        .Reference(&CommonPromoPopupVc::_canvas);
}

// Before the first Open there are no settings, and the family gets an empty id to work from.
std::string CommonPromoPopupVc::ScreenId() const {
    return CommonPopupFamily::WindowId(CommonPopupFamily::Promo,
                                       _settings ? _settings->ScreenId : std::nullopt);
}

// The settings are stored first, since ScreenId and the later steps read the member. OnOpen runs
// last, when the popup is set up, and is called through the caller's record, so reopening from
// inside it does not replace the running function.
void CommonPromoPopupVc::Open(const CommonPromoPopupSettings& settings) {
    _settings = settings;
    BeginOpening(*transform(), _canvas.Get(), _scaler.Get(), settings,
                 CommonPopupFamily::AnalyticsScreen(CommonPopupFamily::Promo, settings.ScreenId),
                 settings.OpenPlacement);
    // Gives the timer its event and its texts only; the countdown starts in ShowLogic.
    if (auto* timer = _timer.Get())
        timer->Initialize(settings.EventType, settings.AnalyticsEventMeta.EventId, settings.LocDKey,
                          settings.LocHKey, settings.LocMKey, settings.LocSKey,
                          std::make_shared<TimerFormatter>(FrameworkTexts()));
    if (settings.OnOpen)
        settings.OnOpen();
}

void CommonPromoPopupVc::ShowLogic(std::function<void()> onComplete) {
    // The base gets an empty callback, so that onComplete runs from here, after the popup is
    // filled.
    CommonEventCorePopupVcBase::ShowLogic({});
    if (!_settings) {
        // Without settings there is nothing to show, but the caller still has to be told that the
        // step is over.
        if (onComplete)
            onComplete();
        return;
    }
    const CommonPromoPopupSettings& s = *_settings;
    // ShowText sets the text and returns the height it takes, which the scaler needs below.
    const float title = ShowText(_title, s.LocalizedTitle);
    const float text = ShowText(_text, s.LocalizedText);
    // A missing template is reported, yet the popup still shows, with an empty content block.
    if (!s.PopupContentTemplate)
        ReportMissingContent(ScreenId());
    const float content =
        ReplaceContent(_content, s.PopupContentTemplate, _contentHolder.Get(), s.AnalyticsEventMeta.EventId);
    if (auto* timer = _timer.Get())
        timer->StartTimer(s.FinishDateTime, true);
    ShowPromoButtons({_buttonPlayText.Get(), _buttonOk.Get(), _buttonOkText.Get(), _buttonClose.Get()},
                     s.LocalizedPlayButton, s.LocalizedOkButton, s.NeedCloseButton);
    // The two flags are opposites: without the cross there are two buttons, play and OK (true,
    // false); with it only play stays in the column (false, true). This must come after the
    // heights are known.
    if (auto* scaler = _scaler.Get())
        scaler->ConfigureHeight(title, content, text, !s.NeedCloseButton, s.NeedCloseButton);
    FixArabic(Localization().get(), {_title, _text});
    if (onComplete)
        onComplete();
}

// The timer is stopped before the base starts hiding, and again, with the other flag, in OnHidden.
void CommonPromoPopupVc::HideLogic(std::function<void()> onComplete) {
    if (auto* timer = _timer.Get())
        timer->StopTimer(false);
    CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

void CommonPromoPopupVc::OnHidden() {
    if (auto* timer = _timer.Get())
        timer->StopTimer(true);
}

// The module's OnClosed comes before the content's AfterHide. The content handle is read after
// that callback, so the null check sees the state it left.
void CommonPromoPopupVc::OnRealClose() {
    if (_settings && _settings->OnClosed)
        _settings->OnClosed();
    if (auto* content = _content.Get())
        content->AfterHide();
}

void CommonPromoPopupVc::OnSubscribe() {
    if (auto* play = _buttonPlay.Get())
        _play = play->onClick().Subscribe([this] { OnPlay(); });
    // Read once here, so Open must have run before. Either the cross or OK gets a handler,
    // matching the buttons ShowLogic shows.
    const bool cross = _settings && _settings->NeedCloseButton;
    if (auto* close = _buttonClose.Get(); cross && close)
        _close = close->onClick().Subscribe([this] { OnClose(); });
    if (auto* ok = _buttonOk.Get(); !cross && ok)
        _ok = ok->onClick().Subscribe([this] { OnOk(); });
    if (Manager())
        Manager()->SetOnEscape([this] { OnClose(); });
}

// Dropping the subscriptions ends them. The back key's handler holds this popup too, so it must be
// cleared as well.
void CommonPromoPopupVc::OnUnsubscribe() {
    _play = {};
    _ok = {};
    _close = {};
    if (Manager())
        Manager()->SetOnEscape({});
}

void CommonPromoPopupVc::Press(const char* action, const std::function<void()>& buttonAction) {
    if (!_settings)
        return;
    // A copy: the action may reopen the popup and replace the settings.
    const CommonPromoPopupSettings s = *_settings;
    // Also a copy, so that the action stays alive while it runs even if a caller passes a
    // reference into the settings.
    const std::function<void()> pressed = buttonAction;
    const std::string screen = CommonPopupFamily::AnalyticsScreen(CommonPopupFamily::Promo, s.ScreenId);
    PressButton({s.AnalyticsEventMeta, screen, s.Segment, s.Additions, s.SoundClick}, action, pressed,
                Manager());
}

void CommonPromoPopupVc::OnPlay() {
    // The conditional makes a new function object, empty when there are no settings; it lives
    // until Press returns.
    Press("play", _settings ? _settings->OnPlayPressed : nullptr);
}
void CommonPromoPopupVc::OnOk() {
    Press("ok", _settings ? _settings->OnOkPressed : nullptr);
}
void CommonPromoPopupVc::OnClose() {
    // The cross and the back key both end up here, so both are reported as "close".
    Press("close", _settings ? _settings->OnClosePressed : nullptr);
}

} // namespace Corvane::Tallyrun::Events::Core
