/*
 * Drives the menu banner from the event's state. Configure fills in texts, timers and colours for
 * one event, Show subscribes to the retry timer and the event's state, and each change runs
 * SetState, which picks the view, the countdown and whether the button takes presses. Clicks read
 * the event's state anew instead of relying on the view shown. Parts and the controller may be
 * missing, and each use checks for that.
 */
#include "events/croco_quest/ui/CrocoQuestEventBanner.h"

#include "core/log/Logging.h"
#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/ui/CrocoQuestEventBannerGradient.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

// Counts down to `finish` (unix seconds), hidden once it has passed.
void CountDown(Core::CommonUiTimer* timer, std::uint32_t finish, bool show) {
    if (!timer) {
        return;
    }
    // A finish of 0 is the start of 1970, long past, so a date that was not set hides the timer.
    // At the exact finish second the timer is hidden too, as the comparison is strict.
    const auto at = Core::Records::DateTimeExt::FromUnixTimestamp(finish);
    if (show && Corvane::Core::CTime::Now() < at) {
        timer->StartTimer(at, false);
    } else {
        timer->StopTimer(true);
    }
}

} // namespace

// Lists what a copy of the template takes over: parts as references, plain settings as fields. A
// new part has to be added here as well. _isActiveView is left out because SetState works it out.
void CrocoQuestEventBanner::DescribeCopy(Engine::CopyDescription<CrocoQuestEventBanner>& d) {
    using T = CrocoQuestEventBanner;
    d.Base<Core::EventKitControllerBanner<CrocoQuestController>>()
        .Reference(&T::_stateActive)
        .Reference(&T::_background)
        .Reference(&T::_statePause)
        .Reference(&T::_localizedTitle)
        .Reference(&T::_localizedPauseTitle)
        .Reference(&T::_timer)
        .Reference(&T::_pauseTimer)
        .Reference(&T::_buttonRt)
        .Reference(&T::_localizedButton)
        .Field(&T::_minButtonWidth)
        .Field(&T::_buttonTextOffset);
}

// The texts go first, because the button's width is measured from its label afterwards. Without a
// controller the texts and timers are still initialized, with a null localization.
void CrocoQuestEventBanner::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    EventKitControllerBanner::Configure(holder, eventId);
    CrocoQuestController* controller = ModuleController();
    Core::SubControllerLocalization* texts = controller ? controller->Services().Localization : nullptr;
    constexpr std::uint32_t type = Constants::Module::EventTypeId;
    InitializeTexts(texts, type, eventId, {_localizedTitle, _localizedPauseTitle, _localizedButton});
    for (const auto& timer : {_timer, _pauseTimer}) {
        InitializeTimer(timer.Get(), texts, type, eventId, "um_croco_timer");
    }
    // The background needs a controller by reference, so without one it is left as the template
    // built it.
    if (CrocoQuestEventBannerGradient* background = _background.Get(); background && controller) {
        background->Configure(*controller, eventId);
    }
    UpdateButtonSize();
    SetState();
}

// With the defaults, a text 40 wide needs 40 + 2 * 10 = 60 and gets the minimum of 72; a text 100
// wide gets 120. The height is left as it was.
void CrocoQuestEventBanner::UpdateButtonSize() {
    Engine::RectTransform* rt = _buttonRt.Get();
    Core::CommonEventsLocalizedTextText* label = _localizedButton.Get();
    Engine::TextComponent* text = label ? label->_textField.Get() : nullptr;
    if (!rt || !text) {
        return;
    }
    const float width = std::max(_minButtonWidth, text->preferredWidth() + 2 * _buttonTextOffset);
    rt->SetSizeDelta({width, rt->sizeDelta().y});
}

void CrocoQuestEventBanner::SetState() {
    const auto ev = Event();
    // Without a running event the views, timers and button keep their last state.
    if (!ev || ev->IsTerminated()) {
        return;
    }
    const bool isActive = ev->GeneralState() == CrocoQuestGeneralState::Active;
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(isActive);
    }
    // The pause view needs both an active event and a running retry. An event that is no longer
    // active gets the active view even if it is paused; then both countdowns below are asked not
    // to show, so only the title remains.
    _isActiveView = !(isActive && ev->IsEventPaused());
    if (Engine::GameObject* active = _stateActive.Get()) {
        active->SetActive(_isActiveView);
    }
    if (Engine::GameObject* pause = _statePause.Get()) {
        pause->SetActive(!_isActiveView);
    }
    // Both timers are updated on each call, so the one belonging to the hidden view is stopped
    // when the views swap.
    CountDown(_timer.Get(), ev->FinishDate(), _isActiveView && isActive);
    CountDown(_pauseTimer.Get(), ev->NextTryTimer().NextTryTimeoutFinishDate(), !_isActiveView);
}

void CrocoQuestEventBanner::Show(std::function<void()> onDone) {
    const auto ev = Event();
    if (!ev) {
        Core::EventBannerBase::Show(std::move(onDone));
        return;
    }
    // Read before the event is told, at the end of this method, that its banner was seen.
    const bool isFirstShow = !ev->MetaData().HasFlag(CrocoQuestEventFlags::BannerShown);
    ShowThroughHolder(isFirstShow, std::move(onDone));
    // Show can run again on the same banner; the check keeps a second set of subscriptions from
    // being added.
    if (!IsFollowingEvent()) {
        FollowEvent(ev->NextTryTimer().Started().Subscribe([this] { SetState(); }));
        FollowEvent(ev->NextTryTimer().Finished().Subscribe([this] { SetState(); }));
        FollowEvent(ev->EventStateChanged().Subscribe([this] { SetState(); }));
    }
    // The state may have changed between Configure and this show, before anything was subscribed,
    // so it is read again.
    SetState();
    ev->OnBannerShown();
}

void CrocoQuestEventBanner::Hide(std::function<void()> onDone) {
    const auto ev = Event();
    // With no event or a terminated one there is no animation to wait for: the subscriptions end
    // and onDone is called before Hide returns.
    if (!ev || ev->MetaData().HasFlag(CrocoQuestEventFlags::Terminated)) {
        StopFollowingEvent();
        if (onDone) {
            onDone();
        }
        return;
    }
    HideThenTellEvent(nullptr, std::move(onDone));
}

void CrocoQuestEventBanner::OnClick() {
    CrocoQuestController* controller = ModuleController();
    const auto ev = Event();
    // Checked again although SetState disables the button, since the event may have changed state
    // after the last update.
    if (!controller || !ev || ev->GeneralState() != CrocoQuestGeneralState::Active) {
        return;
    }
    ev->Onboarding().BannerClick();
    if (const Core::CommonEventSoundsControllerSimple* sounds = controller->Services().Sounds) {
        sounds->SoundClick();
    }
    // Asks the event at the moment of the click, so a retry that has just ended leads to the event
    // screen even if the pause view is still up.
    if (ev->IsEventPaused()) {
        controller->Windows().OpenPausePopup(ev->EventId(), "g_event_banner_active");
    } else {
        controller->Windows().OpenEventScreen(ev->EventId(), "g_event_banner_active");
    }
    CrocoQuestAnalytics::OnBannerClick(*ev, BannerType());
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
