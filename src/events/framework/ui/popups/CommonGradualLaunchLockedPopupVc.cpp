/*
 * Runs the popup for an event that is not open to the player yet, with a countdown, a progress bar
 * and a themed background. Open stores the settings and prepares the timer, ShowLogic fills
 * everything in and starts it, and HideLogic and OnHidden stop it. The small Show methods,
 * AnalyticsOpen and AnalyticsAction use _settings unchecked, so they may run only after Open has
 * filled it; ShowLogic and OnOkButtonPressed check it for them.
 */
#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupVc.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/ui/popups/CommonEventsPopupBackgroundController.h"
#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupScaler.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPopupShowSteps.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core {

namespace S = CommonPopupShowSteps;
using namespace CommonPopupSteps;

// Lists what the template sets up. _settings, _content and _ok are left out, as they are filled
// while the popup is in use.
void CommonGradualLaunchLockedPopupVc::DescribeCopy(
    Engine::CopyDescription<CommonGradualLaunchLockedPopupVc>& d) {
    using T = CommonGradualLaunchLockedPopupVc;
    d.Base<CommonEventCorePopupVcBase>()
        .Mapped(&T::_title, RemapText)
        .Mapped(&T::_text, RemapText)
        .Mapped(&T::_sliderText, RemapText)
        .Reference(&T::_buttonOkText)
        .Reference(&T::_scaler)
        .Reference(&T::_contentHolder)
        .Reference(&T::_timer)
        .Reference(&T::_canvas)
        .Reference(&T::_buttonOk)
        .Reference(&T::_backgroundController)
        .Reference(&T::_sliderFill)
        .Reference(&T::_sliderFillArea);
}

// Before the first Open there are no settings, and the family is asked with no id of the caller's.
std::string CommonGradualLaunchLockedPopupVc::ScreenId() const {
    return CommonPopupFamily::WindowId(CommonPopupFamily::GradualLaunchLocked,
                                       _settings ? _settings->ScreenId : std::nullopt);
}

std::string CommonGradualLaunchLockedPopupVc::Screen() const {
    return CommonPopupFamily::AnalyticsScreen(CommonPopupFamily::GradualLaunchLocked,
                                              _settings ? _settings->ScreenId : std::nullopt);
}

void CommonGradualLaunchLockedPopupVc::Open(const CommonGradualLaunchLockedPopupSettings& settings) {
    // Has to come first: AnalyticsOpen dereferences _settings and takes the screen name from it.
    _settings = settings;
    AnalyticsOpen();
    // Gives the timer its event and the keys for its units only; the finish time follows in
    // ShowLogic, which starts it.
    if (auto* timer = _timer.Get())
        timer->Initialize(settings.EventType, settings.AnalyticsEventMeta.EventId, settings.LocDKey,
                          settings.LocHKey, settings.LocMKey, settings.LocSKey,
                          std::make_shared<TimerFormatter>(FrameworkTexts()));
    if (settings.OnOpen)
        settings.OnOpen();
}

void CommonGradualLaunchLockedPopupVc::AnalyticsOpen() {
    BeginOpening(*transform(), _canvas.Get(), _scaler.Get(), *_settings, Screen(), _settings->OpenPlacement);
}

void CommonGradualLaunchLockedPopupVc::ShowLogic(std::function<void()> onComplete) {
    // An empty callback for the base, so that onComplete is called just once, below, after the
    // layout.
    CommonEventCorePopupVcBase::ShowLogic({});
    if (_settings) {
        const float title = ShowTitle();
        const float text = ShowText();
        const float content = ShowContent();
        // A width, unlike the three heights above it: it goes to ConfigureSlider and takes no part
        // in the column's height.
        const float caption = ShowSliderText();
        if (auto* timer = _timer.Get())
            timer->StartTimer(_settings->FinishDateTime, true);
        ShowSlider();
        ShowBackground();
        SetLabel(_buttonOkText.Get(), _settings->LocalizedOkButton);
        // The scaler comes after the texts and the content, because it works with the sizes they
        // have just returned.
        if (auto* scaler = _scaler.Get()) {
            scaler->ConfigureSlider(caption);
            scaler->ConfigureHeight(title, content, text);
        }
        ConfigureArabic();
    }
    if (onComplete)
        onComplete();
}

// The qualified name is needed: inside this class a plain ShowText finds the member below and
// hides the function from CommonPopupSteps.
float CommonGradualLaunchLockedPopupVc::ShowTitle() {
    return CommonPopupSteps::ShowText(_title, _settings->LocalizedTitle);
}

float CommonGradualLaunchLockedPopupVc::ShowText() {
    return CommonPopupSteps::ShowText(_text, _settings->LocalizedText);
}

// The height that the shared ShowText returns is dropped, since the caption sits beside the bar
// and what matters is how wide the block must be. Without a caption the width is 0.
float CommonGradualLaunchLockedPopupVc::ShowSliderText() {
    CommonPopupSteps::ShowText(_sliderText, _settings->LocalizedSliderText);
    auto* caption = _sliderText.Text.Get();
    return caption ? caption->preferredWidth() : 0.0f;
}

float CommonGradualLaunchLockedPopupVc::ShowContent() {
    if (!_settings->PopupContentTemplate)
        ReportMissingContent(ScreenId());
    // Also called when the template is null, so `content` always has a height for the scaler.
    return ReplaceContent(_content, _settings->PopupContentTemplate, _contentHolder.Get(),
                          _settings->AnalyticsEventMeta.EventId);
}

// The value is passed on as it comes, without clamping, so the caller has to keep it within [0,
// 1]. At exactly 0 the whole fill area is hidden; 0.01 already shows it.
void CommonGradualLaunchLockedPopupVc::ShowSlider() {
    const float value = _settings->SliderValue;
    if (auto* fill = _sliderFill.Get())
        fill->SetFillAmount(value);
    S::SetShown(_sliderFillArea.Get(), value != 0);
}

// Runs at every showing. A null Background still has an effect: the controller removes what the
// previous opening painted and paints nothing new.
void CommonGradualLaunchLockedPopupVc::ShowBackground() {
    if (auto* background = _backgroundController.Get())
        background->Initialize(_settings->Background, _settings->FastThemesAccess);
}

void CommonGradualLaunchLockedPopupVc::ConfigureArabic() {
    FixArabic(Localization().get(), {_title, _text, _sliderText});
}

// The timer stops before the base starts hiding. Unlike in ShowLogic, the callback goes to the
// base, which decides when hiding is complete.
void CommonGradualLaunchLockedPopupVc::HideLogic(std::function<void()> onComplete) {
    if (auto* timer = _timer.Get())
        timer->StopTimer(false);
    CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

// The timer is stopped a second time here, with the other value of the flag than in HideLogic.
void CommonGradualLaunchLockedPopupVc::OnHidden() {
    if (auto* timer = _timer.Get())
        timer->StopTimer(true);
}

// The caller's action comes first, then the content is told. Either may be missing: a popup that
// was never shown has no content.
void CommonGradualLaunchLockedPopupVc::OnRealClose() {
    if (_settings && _settings->OnClosed)
        _settings->OnClosed();
    if (auto* content = _content.Get())
        content->AfterHide();
}

void CommonGradualLaunchLockedPopupVc::OnSubscribe() {
    if (auto* ok = _buttonOk.Get())
        _ok = ok->onClick().Subscribe([this] { OnOkButtonPressed(); });
    if (Manager())
        Manager()->SetOnEscape([this] { OnOkButtonPressed(); });
}

// Emptying _ok ends the click subscription; the manager's handler captures `this` as well, so it
// is cleared too and cannot call a popup that no longer listens.
void CommonGradualLaunchLockedPopupVc::OnUnsubscribe() {
    _ok = {};
    if (Manager())
        Manager()->SetOnEscape({});
}

void CommonGradualLaunchLockedPopupVc::AnalyticsAction(const char* action) {
    Analytics::EventsCoreAnalytics::ScreenAction(_settings->AnalyticsEventMeta, Screen(), action,
                                                 _settings->Segment, _settings->Additions);
}

void CommonGradualLaunchLockedPopupVc::OnOkButtonPressed() {
    if (!_settings)
        return;
    // A copy: the action may reopen the popup and replace the settings.
    const CommonGradualLaunchLockedPopupSettings s = *_settings;
    // Sent before the caller's action, because AnalyticsAction reads _settings and not the copy:
    // after a reopening it would report the new event's data.
    AnalyticsAction("ok");
    if (s.SoundClick)
        s.SoundClick();
    if (s.OnOkPressed)
        s.OnOkPressed();
    // Closing comes last, so the sound and the action run while the popup is still open.
    if (Manager())
        Manager()->Back();
}

} // namespace Corvane::Tallyrun::Events::Core
