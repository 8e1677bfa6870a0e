/*
 * Runs the finish popup from opening to closing. Open stores a copy of the settings and begins the
 * opening; ShowLogic fills in the texts, the content and the optional time-over line, collects
 * their heights and hands them to the scaler, which stacks the blocks and sizes the body. The
 * button and the escape key both end in OnButton. _settings is empty until the first Open, so the
 * methods that can run earlier check it.
 */
#include "events/framework/ui/popups/CommonFinishPopupVc.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "l10n/api/ILocalizationListener.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

using namespace CommonPopupSteps;

void CommonFinishPopupTimer::DescribeCopy(Engine::CopyDescription<CommonFinishPopupTimer>& d) {
    d.Base<Engine::Behaviour>()
        .Mapped(&CommonFinishPopupTimer::_title, RemapText)
        .Reference(&CommonFinishPopupTimer::_icon)
        .Field(&CommonFinishPopupTimer::_space)
        .Field(&CommonFinishPopupTimer::_minHeight);
}

// Places icon, gap and text as one group around the holder's middle. With an icon 20 wide, a gap
// of 8 and a text 100 wide the group is 128 wide: the icon's centre goes to -64 + 10 = -54 and the
// text's to -64 + 20 + 8 + 50 = 14. A missing icon or label counts as 0 wide.
float CommonFinishPopupTimer::SetText(const std::string& text) {
    // The text goes in first, because the preferred width read below depends on it.
    const float height = std::max(ShowText(_title, text), _minHeight);
    auto* label = _title.Text.Get();
    const float w = label ? label->preferredWidth() : 0.0f;
    auto* icon = _icon.Get();
    const float iw = icon ? icon->rect().width : 0.0f;
    const float total = w + iw + _space;
    if (icon)
        icon->SetAnchoredPosition({-total / 2 + iw / 2, icon->anchoredPosition().y});
    if (label) {
        auto* rt = label->rectTransform();
        rt->SetAnchoredPosition({-total / 2 + iw + _space + w / 2, rt->anchoredPosition().y});
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, w);
    }
    return height;
}

void CommonFinishPopupScaler::DescribeCopy(Engine::CopyDescription<CommonFinishPopupScaler>& d) {
    d.Base<CommonPopupScaler>()
        .Reference(&CommonFinishPopupScaler::_titleRt)
        .Reference(&CommonFinishPopupScaler::_contentRt)
        .Reference(&CommonFinishPopupScaler::_textRt)
        .Reference(&CommonFinishPopupScaler::_timerRt)
        .Field(&CommonFinishPopupScaler::_heightBeforeTitle)
        .Field(&CommonFinishPopupScaler::_heightBeforeContent)
        .Field(&CommonFinishPopupScaler::_heightBeforeTimer)
        .Field(&CommonFinishPopupScaler::_heightBeforeTextTimer)
        .Field(&CommonFinishPopupScaler::_heightBeforeTextSimple)
        .Field(&CommonFinishPopupScaler::_heightAfterText);
}

// `y` runs down from the body's top. With the default gaps, a title of 30, content of 100 and text
// of 40, the content starts at 86 and ends at 186, the text starts at 210 and the body is 210 +
// 106 + 40 = 356 high. A time-over line of 24 starts at 206, which moves the text to 250 and makes
// the body 396.
void CommonFinishPopupScaler::ConfigureHeight(float title, float content, float text, bool withTimer,
                                              float timer) {
    SetHeight(_titleRt.Get(), title);
    SetHeight(_contentRt.Get(), content);
    SetHeight(_textRt.Get(), text);
    float y = _heightBeforeTitle + title + _heightBeforeContent;
    PlaceAt(_contentRt.Get(), y);
    y += content;
    float gap = _heightBeforeTextSimple;
    if (withTimer) {
        SetHeight(_timerRt.Get(), timer);
        y += _heightBeforeTimer;
        PlaceAt(_timerRt.Get(), y);
        // The line's own height goes into the gap, so `y` stays at the line's top and the two sums
        // below serve both cases.
        gap = _heightBeforeTextTimer + timer;
    }
    PlaceAt(_textRt.Get(), y + gap);
    SetHeight(_popupRt.Get(), y + gap + _heightAfterText + text);
}

// _settings, _content, _timer and _press are left out: they are filled while a popup opens, shows
// and subscribes, not by the template.
void CommonFinishPopupVc::DescribeCopy(Engine::CopyDescription<CommonFinishPopupVc>& d) {
    d.Base<CommonEventCorePopupVcBase>()
        .Mapped(&CommonFinishPopupVc::_title, RemapText)
        .Mapped(&CommonFinishPopupVc::_text, RemapText)
        .Reference(&CommonFinishPopupVc::_buttonText)
        .Reference(&CommonFinishPopupVc::_scaler)
        .Reference(&CommonFinishPopupVc::_button)
        .Reference(&CommonFinishPopupVc::_contentHolder)
        .Reference(&CommonFinishPopupVc::_timerHolder)
        .Field(&CommonFinishPopupVc::_timerTemplate)
        .Reference(&CommonFinishPopupVc::_canvas);
}

std::string CommonFinishPopupVc::ScreenId() const {
    return CommonPopupFamily::WindowId(CommonPopupFamily::Finish,
                                       _settings ? _settings->ScreenId : std::nullopt);
}

// Running out of time changes just the name sent to analytics. ScreenId keeps to Finish in both
// cases, as it is the same window.
std::string CommonFinishPopupVc::AnalyticsScreen() const {
    const bool timeOver = _settings && _settings->AddTimerElapsed;
    return CommonPopupFamily::AnalyticsScreen(timeOver ? CommonPopupFamily::FinishTimeOver
                                                       : CommonPopupFamily::Finish,
                                              _settings ? _settings->ScreenId : std::nullopt);
}

void CommonFinishPopupVc::Open(const CommonFinishPopupSettings& settings) {
    // Stored before anything else, since AnalyticsScreen below reads _settings and not the
    // parameter.
    _settings = settings;
    BeginOpening(*transform(), _canvas.Get(), _scaler.Get(), settings, AnalyticsScreen(),
                 settings.OpenPlacement);
    if (settings.OnOpen)
        settings.OnOpen();
}

void CommonFinishPopupVc::ShowLogic(std::function<void()> onComplete) {
    // The base gets an empty callback so that onComplete runs once, at the end, when the popup is
    // filled and laid out.
    CommonEventCorePopupVcBase::ShowLogic({});
    if (_settings) {
        const CommonFinishPopupSettings& s = *_settings;
        const float title = ShowText(_title, s.LocalizedTitle);
        const float text = ShowText(_text, s.LocalizedText);
        if (!s.PopupContentTemplate)
            ReportMissingContent(ScreenId());
        // Reached with a null template too, after the report above: the opening goes on with an
        // empty block.
        const float content = ReplaceContent(_content, s.PopupContentTemplate, _contentHolder.Get(),
                                             s.AnalyticsEventMeta.EventId);
        float timer = 0;
        if (s.AddTimerElapsed) {
            // The line is made at the first showing that needs it and kept for later ones. If
            // there is no holder or the template gives no line, `timer` stays 0 and the popup
            // still opens.
            if (!_timer && _timerHolder)
                if (auto* made = _timerTemplate.Instantiate(_timerHolder.Get(), {}))
                    _timer = made->GetComponent<CommonFinishPopupTimer>();
            if (auto* line = _timer.Get())
                timer = line->SetText(s.LocalizedTimer);
        }
        // Set at every showing, since a line made for an earlier opening would otherwise stay
        // visible in one without it.
        if (auto* holder = _timerHolder.Get())
            holder->gameObject()->SetActive(s.AddTimerElapsed);
        SetLabel(_buttonText.Get(), s.LocalizedButton);
        if (auto* scaler = _scaler.Get())
            scaler->ConfigureHeight(title, content, text, s.AddTimerElapsed, timer);
        FixArabic(Localization().get(), {_title, _text});
    }
    // Outside the check on _settings: whoever waits for the showing to end is called even when
    // there was nothing to show.
    if (onComplete)
        onComplete();
}

void CommonFinishPopupVc::OnRealClose() {
    if (_settings && _settings->OnClosed)
        _settings->OnClosed();
    if (auto* content = _content.Get())
        content->AfterHide();
}

// The click handler lives as long as _press; the escape handler is held by the window manager and
// has to be taken back by hand in OnUnsubscribe. Both capture `this`.
void CommonFinishPopupVc::OnSubscribe() {
    if (auto* button = _button.Get())
        _press = button->onClick().Subscribe([this] { OnButton(); });
    if (Manager())
        Manager()->SetOnEscape([this] { OnButton(); });
}

void CommonFinishPopupVc::OnUnsubscribe() {
    _press = {};
    if (Manager())
        Manager()->SetOnEscape({});
}

void CommonFinishPopupVc::OnButton() {
    if (!_settings)
        return;
    // A copy: the action may reopen the popup and replace the settings.
    const CommonFinishPopupSettings s = *_settings;
    // Taken before the press for the same reason as the copy: it is worked out from _settings,
    // which the action may replace.
    const std::string screen = AnalyticsScreen();
    PressButton({s.AnalyticsEventMeta, screen, s.Segment, s.Additions, s.SoundClick}, "ok", s.OnButtonPressed,
                Manager());
}

} // namespace Corvane::Tallyrun::Events::Core
