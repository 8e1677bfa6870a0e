/*
 * Runs the popup from a copy of the settings that Open stores and every later step reads.
 * ShowLogic fills the labels, sizes the column from them and starts the countdown, and the hide
 * steps stop it. The event is locked afresh at each use, so the popup keeps working without it,
 * only with empty texts and no analytics. Clicks and the back key go through Action, which plays
 * the sound and reports, before the settings' handler runs. Changes of the event and of the app's
 * focus lead to CheckStale.
 */
#include "events/croco_quest/ui/CrocoQuestWelcomePopupVc.h"

#include "core/runtime/CTime.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/ui/CrocoQuestPopupTexts.h"
#include "events/croco_quest/ui/CrocoQuestWelcomePopupScaler.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/TextComponentExt.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Lists the handles to the popup's parts. The settings and the subscriptions are left out: they
// belong to one opening and are set by Open and OnSubscribe.
void CrocoQuestWelcomePopupVc::DescribeCopy(Engine::CopyDescription<CrocoQuestWelcomePopupVc>& d) {
    using T = CrocoQuestWelcomePopupVc;
    d.Base<Core::CommonEventCorePopupVcBase>()
        .Reference(&T::_title)
        .Reference(&T::_text)
        .Reference(&T::_toEvent)
        .Reference(&T::_toEventLabel)
        .Reference(&T::_continue)
        .Reference(&T::_continueLabel)
        .Reference(&T::_scaler)
        .Reference(&T::_timer)
        .Reference(&T::_crocoSpriteRt)
        .Reference(&T::_wavesRootRt)
        .Reference(&T::_canvas);
}

std::string CrocoQuestWelcomePopupVc::ScreenId() const {
    return _settings && !_settings->ScreenId.empty() ? _settings->ScreenId : "g_event_welcome";
}

// Gives an empty string when the settings, the texts or the event are missing, or when the key has
// no translation, so callers can set the result unchecked.
std::string CrocoQuestWelcomePopupVc::Text(const std::string& key) const {
    const auto ev = _settings ? _settings->Ev.lock() : nullptr;
    Core::SubControllerLocalization* texts = _settings ? _settings->Texts : nullptr;
    return texts && ev
               ? texts->GetTranslation(key, Constants::Module::EventTypeId, ev->EventId(), true, false)
                     .value_or("")
               : std::string();
}

void CrocoQuestWelcomePopupVc::Open(const CrocoQuestWelcomePopupSettings& settings) {
    // Stored before anything else, because ScreenId(), called below, reads the id from _settings.
    _settings = settings;
    const auto ev = settings.Ev.lock();
    if (ev) {
        Core::CommonPopupSteps::BeginOpening(*gameObject()->transform(), _canvas.Get(), _scaler.Get(),
                                             settings.IsOverrideSorting, settings.SortingIndex,
                                             ev->AnalyticsMeta(), ScreenId(), settings.OpenPlacement,
                                             ev->Segment(), {});
    } else {
        // The analytics meta and the segment come from the event, so without one only the sorting
        // is applied.
        Core::CommonPopupSteps::ApplySorting(_canvas.Get(), settings.IsOverrideSorting,
                                             settings.SortingIndex);
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        // The id falls back to 0 when the event is already gone. The countdown itself is started
        // later, in ShowLogic.
        timer->Initialize(Constants::Module::EventTypeId, ev ? ev->EventId() : 0, "um_croco_timer_d",
                          "um_croco_timer_h", "um_croco_timer_m", "um_croco_timer_s",
                          std::make_shared<Core::TimerFormatter>(settings.Texts));
    }
    if (settings.OnOpen) {
        settings.OnOpen();
    }
}

void CrocoQuestWelcomePopupVc::ShowLogic(std::function<void()> onComplete) {
    Core::CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    // The base has already taken onComplete, so returning here does not drop the caller's
    // callback.
    if (!_settings) {
        return;
    }
    // The title and text keys come from the settings, while the two button keys are fixed. All
    // four are keys, not finished texts, until Text() translates them.
    const std::pair<Engine::Handle<Engine::TextComponent>, std::string> texts[] = {
        {_title, _settings->LocalizedTitle},
        {_text, _settings->LocalizedText},
        {_toEventLabel, "um_croco_to_event"},
        {_continueLabel, "um_croco_continue"}};
    const bool arabic = _settings->Texts && _settings->Texts->IsArabic();
    for (const auto& [field, key] : texts) {
        if (Engine::TextComponent* text = field.Get()) {
            // The language's font and line spacing first: the lines are cut
            // and the popup's height measured with what will be drawn.
            if (auto* font = text->gameObject()->GetComponent<Localization::LocalizedTextFont>()) {
                font->StartUp();
            }
            text->SetText(Text(key));
            // The text comes in display order: a wrapped one gets its lines
            // back in reading order.
            Localization::TextComponentExt::FixArabicLines(*text, arabic);
        }
    }
    if (CrocoQuestWelcomePopupScaler* scaler = _scaler.Get()) {
        // Has to follow the loop: the preferred heights depend on the text and font that each
        // label has just been given.
        scaler->ConfigureHeight(_crocoSpriteRt.Get(), _wavesRootRt.Get(), PreferredHeightOf(_title.Get()),
                                PreferredHeightOf(_text.Get()));
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        // Counts to the end stored in the settings, so it does not need the event to be alive.
        timer->StartTimer(_settings->FinishDateTime, true);
    }
}

void CrocoQuestWelcomePopupVc::HideLogic(std::function<void()> onComplete) {
    // The countdown is stopped before the base starts hiding. OnHidden stops it again with the
    // other flag once the popup is hidden.
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(false);
    }
    Core::CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

void CrocoQuestWelcomePopupVc::OnHidden() {
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(true);
    }
}

void CrocoQuestWelcomePopupVc::OnRealClose() {
    // Taken as a copy, so the function being run stays alive even if it leads to _settings being
    // replaced.
    const auto closed = _settings ? _settings->OnClosed : nullptr;
    if (closed) {
        closed();
    }
}

void CrocoQuestWelcomePopupVc::OnSubscribe() {
    if (Engine::Button* button = _toEvent.Get()) {
        _toEventClick = button->onClick().Subscribe([this] { OnToEvent(); });
    }
    if (Engine::Button* button = _continue.Get()) {
        _continueClick = button->onClick().Subscribe([this] { OnContinue(); });
    }
    // The back key takes the same path as the continue button, including the sound and the
    // "continue" report.
    if (Manager()) {
        Manager()->SetOnEscape([this] { OnContinue(); });
    }
    // If the event is gone by now there is nothing to listen to, and only a change of the app's
    // focus still reaches CheckStale.
    if (const auto ev = _settings ? _settings->Ev.lock() : nullptr) {
        _stateChanged = ev->EventStateChanged().Subscribe([this] { CheckStale(); });
        _terminated = ev->EventTerminated().Subscribe([this] { CheckStale(); });
    }
}

void CrocoQuestWelcomePopupVc::OnUnsubscribe() {
    // Every handler set in OnSubscribe captures this, so each one is dropped here, the manager's
    // back key handler included.
    _toEventClick = {};
    _continueClick = {};
    _stateChanged = {};
    _terminated = {};
    if (Manager()) {
        Manager()->SetOnEscape({});
    }
}

// The sound needs only the settings, but the report needs a live event. Both click methods call
// this before their handler, as the handler may close the popup.
void CrocoQuestWelcomePopupVc::Action(const char* action) const {
    const auto ev = _settings ? _settings->Ev.lock() : nullptr;
    if (_settings && _settings->SoundClick) {
        _settings->SoundClick();
    }
    if (ev) {
        Core::Analytics::EventsCoreAnalytics::ScreenAction(ev->AnalyticsMeta(), ScreenId(), action,
                                                           ev->Segment());
    }
}

void CrocoQuestWelcomePopupVc::OnContinue() {
    Action("continue");
    // A copy: the handler may close the popup.
    const auto handler = _settings ? _settings->OnContinueButtonClick : nullptr;
    if (handler) {
        handler();
    }
}

void CrocoQuestWelcomePopupVc::OnToEvent() {
    Action("to_event");
    const auto handler = _settings ? _settings->OnToEventButtonClick : nullptr;
    if (handler) {
        handler();
    }
}

void CrocoQuestWelcomePopupVc::CheckStale() {
    if (!_settings || !Manager()) {
        return;
    }
    // The end is read from the settings rather than the event, so the check also works after the
    // event is gone.
    const auto now = Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
    const auto finish = Core::Records::DateTimeExt::ToUnixTimestamp(_settings->FinishDateTime);
    // With an end at 1,000,000 the popup stays at 1,172,799 and closes from 1,172,800 on. The sum
    // is taken in signed 64 bits, so an end near the top of a 32-bit range cannot wrap.
    if (static_cast<std::int64_t>(now) >= static_cast<std::int64_t>(finish) + StaleAfterSeconds) {
        Manager()->Close(Corvane::Core::TypeKey::Of<CrocoQuestWelcomePopupVc>(), true);
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
