/*
 * Shows the pause popup with a countdown to the next try and closes it through one path, shared by
 * the button and the escape key. Open must come first, since it stores the settings that the later
 * steps read. ShowLogic then fills the texts, sizes the popup and subscribes to the event, and
 * ConfigureTimer decides at the show and at each notification whether the countdown runs. The
 * event is held weakly, so every use locks it and copes with it being gone.
 */
#include "events/croco_quest/ui/CrocoQuestPausePopupVc.h"

#include "core/runtime/CTime.h"
#include "engine/Canvas.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/ui/CrocoQuestPausePopupScaler.h"
#include "events/croco_quest/ui/CrocoQuestPopupTexts.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "l10n/TextComponentExt.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The settings and subscriptions are not listed: Open, ShowLogic and OnSubscribe fill them for the
// popup being shown.
void CrocoQuestPausePopupVc::DescribeCopy(Engine::CopyDescription<CrocoQuestPausePopupVc>& d) {
    using T = CrocoQuestPausePopupVc;
    d.Base<Core::CommonEventCorePopupVcBase>()
        .Reference(&T::_buttonOk)
        .Reference(&T::_content)
        .Reference(&T::_drawing)
        .Reference(&T::_textTitle)
        .Reference(&T::_textDescription)
        .Reference(&T::_textButtonOk)
        .Reference(&T::_timer)
        .Reference(&T::_scaler)
        .Reference(&T::_canvas)
        .Field(&T::_titleKey)
        .Field(&T::_descriptionKey)
        .Field(&T::_okKey);
}

// Missing settings, missing texts and an unknown key all give an empty string, so a label is
// blanked and does not keep its template text.
std::string CrocoQuestPausePopupVc::Text(const std::string& key, std::uint32_t eventId) const {
    Core::SubControllerLocalization* texts = _settings ? _settings->Texts : nullptr;
    return texts
               ? texts->GetTranslation(key, Constants::Module::EventTypeId, eventId, true, false).value_or("")
               : std::string();
}

void CrocoQuestPausePopupVc::Open(const CrocoQuestPausePopupSettings& settings) {
    _settings = settings;
    Core::CommonPopupSteps::ApplySorting(_canvas.Get(), settings.IsOverrideOrder, settings.SortingIndex);
    if (Engine::Image* content = _content.Get()) {
        content->SetSprite(settings.ContentSprite);
    }
    if (Engine::GameObject* drawing = _drawing.Get()) {
        // The template's own drawing stands in only when the settings bring no sprite, so the two
        // pictures do not overlap.
        drawing->SetActive(settings.ContentSprite == nullptr);
    }
}

void CrocoQuestPausePopupVc::ShowLogic(std::function<void()> onComplete) {
    const auto ev = _settings ? _settings->Ev.lock() : nullptr;
    if (ev) {
        CrocoQuestAnalytics::OnScreenShow(*ev, CrocoQuestAnalytics::ScreenType::g_event_pause,
                                          _settings->Placement);
    }
    if (_settings && _settings->OnShown) {
        _settings->OnShown();
    }
    Core::CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    CrocoQuestPausePopupScaler* scaler = _scaler.Get();
    if (scaler) {
        // The width is set before the texts are measured, because a wrapped text's height depends
        // on the width it has.
        scaler->ConfigureWidth();
    }
    const std::uint32_t eventId = ev ? ev->EventId() : 0;
    const std::pair<Engine::Handle<Engine::TextComponent>, const std::string*> texts[] = {
        {_textTitle, &_titleKey}, {_textDescription, &_descriptionKey}, {_textButtonOk, &_okKey}};
    const bool arabic = _settings && _settings->Texts && _settings->Texts->IsArabic();
    for (const auto& [field, key] : texts) {
        if (Engine::TextComponent* text = field.Get()) {
            text->SetText(Text(*key, eventId));
            // Display order in: a wrapped text's lines back in reading order.
            Localization::TextComponentExt::FixArabicLines(*text, arabic);
        }
    }
    if (scaler) {
        // Measured only after the texts are set and their Arabic lines fixed; earlier, the heights
        // would be those of the old strings.
        scaler->ConfigureHeight(PreferredHeightOf(_textTitle.Get()),
                                PreferredHeightOf(_textDescription.Get()));
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(Constants::Module::EventTypeId, eventId, "um_croco_timer_d", "um_croco_timer_h",
                          "um_croco_timer_m", "um_croco_timer_s",
                          std::make_shared<Core::TimerFormatter>(_settings ? _settings->Texts : nullptr));
    }
    if (ev) {
        // Subscribed before the first ConfigureTimer call, because that call drops both
        // subscriptions when there is nothing to count down. In the reverse order they would stay
        // on with the countdown already stopped.
        _stateChanged = ev->EventStateChanged().Subscribe([this] { ConfigureTimer(); });
        _retryEnded = ev->NextTryTimer().Finished().Subscribe([this] { ConfigureTimer(); });
    }
    ConfigureTimer();
}

// Runs at the show, when the event's state changes and when the retry timer finishes. Without a
// timer component it leaves everything as it is.
void CrocoQuestPausePopupVc::ConfigureTimer() {
    Core::CommonUiTimer* timer = _timer.Get();
    const auto ev = _settings ? _settings->Ev.lock() : nullptr;
    if (!timer) {
        return;
    }
    const auto finish =
        ev ? Core::Records::DateTimeExt::FromUnixTimestamp(ev->NextTryTimer().NextTryTimeoutFinishDate())
           : Corvane::Core::DateTime();
    // The missing event is tested first, so the default finish date is never compared with the
    // clock. The comparison is strict: at the exact finish second the countdown is still started.
    if (!ev || ev->GeneralState() == CrocoQuestGeneralState::Finished || !ev->IsEventPaused() ||
        Corvane::Core::CTime::Now() > finish) {
        timer->StopTimer(true);
        // With the subscriptions gone, a later state change cannot bring the countdown back; only
        // another show subscribes again.
        _stateChanged = {};
        _retryEnded = {};
        return;
    }
    // The retry's end shows no zeros: the countdown goes with it.
    timer->StartTimer(finish, false);
}

void CrocoQuestPausePopupVc::HideLogic(std::function<void()> onComplete) {
    // Dropped before the timer stops, so a state change while the popup is hiding cannot start the
    // countdown again.
    _stateChanged = {};
    _retryEnded = {};
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(false);
    }
    Core::CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

void CrocoQuestPausePopupVc::OnSubscribe() {
    if (Engine::Button* ok = _buttonOk.Get()) {
        _ok = ok->onClick().Subscribe([this] { OnClickOk(); });
    }
    if (Manager()) {
        Manager()->SetOnEscape([this] { OnClickOk(); });
    }
}

void CrocoQuestPausePopupVc::OnUnsubscribe() {
    _ok = {};
    if (Manager()) {
        // The handler captures this popup, so it is taken back from the manager before the popup
        // goes away.
        Manager()->SetOnEscape({});
    }
}

void CrocoQuestPausePopupVc::OnClickOk() {
    // Copies: going back may destroy the popup and its settings.
    const auto settings = _settings;
    if (!settings) {
        return;
    }
    if (const auto ev = settings->Ev.lock()) {
        CrocoQuestAnalytics::OnScreenAction(*ev, CrocoQuestAnalytics::ScreenType::g_event_pause,
                                            Core::Analytics::ScreenActionType::ok);
    }
    if (settings->SoundClick) {
        settings->SoundClick();
    }
    // From here on only the local copy is read, since the popup itself may be gone after Back.
    // OnClosed therefore runs last, once the manager has been told to go back.
    if (Manager()) {
        Manager()->Back();
    }
    if (settings->OnClosed) {
        settings->OnClosed();
    }
}

// Repeats the unsubscribing for a popup destroyed without being hidden, and clears the sprite so
// that the image no longer refers to it.
void CrocoQuestPausePopupVc::OnDestroy() {
    _stateChanged = {};
    _retryEnded = {};
    _settings.reset();
    if (Engine::Image* content = _content.Get()) {
        content->SetSprite(nullptr);
    }
    Core::CommonEventCorePopupVcBase::OnDestroy();
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
