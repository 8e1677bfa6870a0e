/*
 * Shows the time left until a finish date as text and fits the root and text widths to it.
 * StartTimer starts the Countdown coroutine, whose steps pass the time left through WriteText to
 * the formatter, the text field and UpdateWidth. A language change takes the same path between
 * steps. Finish clears the routine handle and the language subscription together, so a set _timer
 * marks a count still to be stopped. Initialize comes first, as WriteText does nothing without a
 * formatter.
 */
#include "events/framework/ui/timer/CommonUiTimer.h"

#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/RoutineManager.h"
#include "engine/text/TextComponent.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "l10n/LocalizedTextComponent.h"

namespace Corvane::Tallyrun::Events::Core {

// Lists only scene references and layout settings; the finish time, formatter and running routine
// are not part of it.
void CommonUiTimer::DescribeCopy(Engine::CopyDescription<CommonUiTimer>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CommonUiTimer::_root)
        .Reference(&CommonUiTimer::_textRt)
        .Field(&CommonUiTimer::_additionalWidth)
        .Field(&CommonUiTimer::_isNeedChangeSize)
        .Mapped(&CommonUiTimer::_text, [](CommonTextTextFontPair& pair, const Engine::CloneMap& map) {
            // The pair holds two handles in one field, so each is mapped by hand to its
            // counterpart in the clone.
            pair.Text = Engine::Handle<Engine::TextComponent>(map.Map(pair.Text.Get()));
            pair.Font = Engine::Handle<Localization::LocalizedTextFont>(map.Map(pair.Font.Get()));
        });
}

void CommonUiTimer::Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays,
                               std::string keyHours, std::string keyMinutes, std::string keySeconds,
                               std::shared_ptr<IEventTimerFormatter> formatter) {
    _eventType = eventType;
    _eventId = eventId;
    _name = gameObject()->name();
    _formatter = formatter ? std::move(formatter) : std::make_shared<TimerFormatter>();
    _formatter->Initialize(eventType, eventId, std::move(keyDays), std::move(keyHours), std::move(keyMinutes),
                           std::move(keySeconds));
}

// Uses the ids and name stored by Initialize; type 111 and event 42 report as UiTimer_111_42.
void CommonUiTimer::Report(const char* message) const {
    Analytics::EventsCoreAnalytics::GameHandledExceptionInternal(
        Base::Format("UiTimer_{0}_{1}", _eventType, _eventId), Analytics::ExceptionReason::no_data, _name,
        message);
}

void CommonUiTimer::StartTimer(Corvane::Core::DateTime finishDate, bool zerosOnFinish) {
    // Ends an earlier count without hiding the root, so two routines never write to the same text.
    StopTimer(false);
    auto* root = _root.Get();
    if (!root) {
        Report("Try start (show) timer without root object");
        return;
    }
    root->gameObject()->SetActive(true);
    if (_formatter)
        _formatter->Reset();
    // Has to be set before StartCor, whose first step already reads it.
    _finishTime = finishDate;
    // The first step runs inside StartCor and may end the count at once.
    auto started = Utils::RoutineManager::Instance()->StartCor(Countdown(zerosOnFinish));
    // A count that ended in its first step has already run Finish. Storing its handle or
    // subscribing now would leave both behind with no step left to clear them.
    if (!started.IsRunning())
        return;
    _timer = std::move(started);
    if (const auto localization = Localization::ILocalizationController::Instance())
        _language = localization->OnLanguageChange().Subscribe([this] { OnLanguageChanged(); });
}

// Hiding works even when no count runs, for example after one ended by itself.
void CommonUiTimer::StopTimer(bool andHide) {
    if (andHide)
        if (auto* root = _root.Get())
            root->gameObject()->SetActive(false);
    if (_timer) {
        // Stopped before Finish, which clears the handle needed here.
        Utils::RoutineManager::Instance()->StopCor(_timer);
        Finish();
    }
}

void CommonUiTimer::Finish() {
    _timer = {};
    _language = {};
}

void CommonUiTimer::OnEnable() {
    // Set before UpdateWidth, which would otherwise postpone the work again.
    _isEnabled = true;
    if (_needFixSize)
        UpdateWidth();
}

// Rewrites the text at once instead of leaving the old language up until the next step.
void CommonUiTimer::OnLanguageChanged() {
    if (_formatter)
        _formatter->Reset();
    WriteText(_finishTime - Corvane::Core::CTime::Now());
}

void CommonUiTimer::WriteText(Corvane::Core::TimeSpan left) {
    if (!_formatter)
        return;
    auto text = _formatter->Format(left);
    // No text from the formatter means the field and the widths stay as they are.
    if (!text)
        return;
    if (auto* field = _text.Text.Get())
        field->SetText(std::move(*text));
    UpdateWidth();
}

void CommonUiTimer::UpdateWidth() {
    if (!_isNeedChangeSize)
        return;
    // Measuring waits until the component is enabled; OnEnable then makes up for it once, however
    // many writes came before.
    if (!_isEnabled) {
        _needFixSize = true;
        return;
    }
    _needFixSize = false;
    auto* field = _text.Text.Get();
    if (!field)
        return;
    // With a preferred width of 80 and _additionalWidth 20, the root becomes 100 wide and the text
    // rect 80.
    const float width = field->GetPreferredValues(field->text()).x;
    // The root first: a text stretched over it is sized against its new
    // width, not the one it had.
    if (auto* root = _root.Get())
        root->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width + _additionalWidth);
    if (auto* textRt = _textRt.Get())
        textRt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

// With 2.5 seconds left the steps see about 2.5, 1.5, 0.5 and -0.5, and the last one ends the
// count. It writes zero if zerosOnFinish is set, else the negative span. Exactly zero is written
// as it is and also ends the count.
Engine::Routine CommonUiTimer::Countdown(bool zerosOnFinish) {
    // The routine runs on the shared host and may outlive this component:
    // every step reaches it through the handle.
    const Engine::Handle<CommonUiTimer> self(this);
    // Members are used directly here because this part runs within StartTimer's call, before the
    // first wait.
    if (auto* field = _text.Text.Get())
        field->gameObject()->SetActive(true);
    if (auto* font = _text.Font.Get())
        font->StartUp();
    while (true) {
        // Fetched anew each round, since the component may have gone during the wait.
        CommonUiTimer* timer = self.Get();
        if (!timer)
            co_return;
        if (!timer->_root.Get()) {
            timer->Report("Try timer iteration without root object");
            timer->Finish();
            co_return;
        }
        // Taken from the clock each time, not counted down, so late steps add up to no error.
        const Corvane::Core::TimeSpan left = timer->_finishTime - Corvane::Core::CTime::Now();
        if (zerosOnFinish && left < Corvane::Core::TimeSpan::Zero()) {
            timer->WriteText(Corvane::Core::TimeSpan::Zero());
            timer->Finish();
            co_return;
        }
        timer->WriteText(left);
        if (left <= Corvane::Core::TimeSpan::Zero()) {
            timer->Finish();
            co_return;
        }
        co_yield Engine::WaitForSecondsRealtime{1};
    }
}

} // namespace Corvane::Tallyrun::Events::Core
