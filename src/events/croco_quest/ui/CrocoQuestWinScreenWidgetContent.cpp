/*
 * Keeps the card's body in step with the event through three roots, each with its own alpha group.
 * OnInit sets the look at rest, ShowLogic subscribes to the event's termination and the retry's
 * end, and LaunchAnimation or the retry's end plays a change of look. Both animations share
 * _sequence, so the old one is stopped before a new one is stored. While an animation crosses two
 * looks both roots are active, and its completion handler leaves just one. The event is asked for
 * anew in each step, as it may vanish in between.
 */
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetContent.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetProgress.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VaneWidgetButton.h"
#include "ui/windows/widgets/VaneWidgetTimer.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using WidgetState = CrocoQuestWinScreenWidgetState;

// Does nothing for an empty handle or a destroyed group, so a template may lack some of the
// groups.
void SetAlpha(const Engine::Handle<Engine::CanvasGroup>& group, float alpha) {
    if (Engine::CanvasGroup* shown = group.Get()) {
        shown->SetAlpha(alpha);
    }
}

void SetActive(const Engine::Handle<Engine::GameObject>& root, bool active) {
    if (Engine::GameObject* shown = root.Get()) {
        shown->SetActive(active);
    }
}

// OutBack runs past its target before settling on it, so the alpha is not monotonic during the
// fade.
Engine::Tween Fade(const Engine::Handle<Engine::CanvasGroup>& group, float to) {
    return Engine::Tweens::Alpha(group.Get(), to, CrocoQuestWinScreenWidgetContent::ChangeStateSeconds)
        .SetEase(Engine::Ease::OutBack);
}

// The standing the card shows before its animation: the one before the
// last result while that result is still to be shown.
std::uint32_t ShownLevels(const CrocoQuestEvent& ev) {
    const CrocoQuestEventData& record = ev.Progress().Record();
    if (record.ProgressDiff && record.ProgressDiff->HasProgressToShowOnWidget && record.ProgressPrevious) {
        return record.ProgressPrevious->LevelsFinished;
    }
    return ev.Progress().LevelsFinished();
}

bool HasProgressToShow(const CrocoQuestEvent& ev) {
    const CrocoQuestEventData& record = ev.Progress().Record();
    return record.ProgressDiff && record.ProgressDiff->HasProgressToShowOnWidget;
}

} // namespace

// Covers the template's parts only. The data, the current look, the sequence and the subscriptions
// belong to one running card and are not copied.
void CrocoQuestWinScreenWidgetContent::DescribeCopy(
    Engine::CopyDescription<CrocoQuestWinScreenWidgetContent>& d) {
    using T = CrocoQuestWinScreenWidgetContent;
    d.Base<Engine::Behaviour>()
        .Reference(&T::_rt)
        .Reference(&T::_activeRoot)
        .Reference(&T::_pauseRoot)
        .Reference(&T::_completedRoot)
        .Reference(&T::_activeGroup)
        .Reference(&T::_pauseGroup)
        .Reference(&T::_completedGroup)
        .Reference(&T::_texts)
        .Reference(&T::_progress);
}

float CrocoQuestWinScreenWidgetContent::GetContentHeight() const {
    const Engine::RectTransform* rt = _rt.Get();
    return rt ? rt->rect().height : 0.0f;
}

// The function in the data is called each time and its result is not kept. A non-null result also
// means that _data is set, which is why callers then use _data without a check.
CrocoQuestEvent* CrocoQuestWinScreenWidgetContent::Event() const {
    return _data && _data->Ev ? _data->Ev() : nullptr;
}

VaneUI::Widgets::VaneBaseWidgetController* CrocoQuestWinScreenWidgetContent::Card() const {
    return GetComponentInParent<VaneUI::Widgets::VaneBaseWidgetController>();
}

bool CrocoQuestWinScreenWidgetContent::OnInit(
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> data) {
    // Data of another type becomes null here, so Event() gives null and the card is refused just
    // below.
    _data = std::dynamic_pointer_cast<CrocoQuestWinScreenWidgetContentData>(std::move(data));
    CrocoQuestEvent* ev = Event();
    if (!ev) {
        return false;
    }
    if (ev->IsTerminated()) {
        HideLogic();
        return false;
    }
    for (const auto& text : _texts) {
        if (Core::CommonEventsLocalizedTextText* label = text.Get()) {
            label->Initialize(_data->Texts, Constants::Module::EventTypeId, ev->EventId());
        }
    }
    UpdateState();
    _isInitialized = true;
    return true;
}

// Also records the look in _state, which LaunchAnimation and OnUnload rely on. Code that switches
// a root directly leaves _state as it was.
void CrocoQuestWinScreenWidgetContent::ShowOnly(WidgetState state) {
    _state = state;
    SetActive(_activeRoot, state == WidgetState::Active);
    SetActive(_pauseRoot, state == WidgetState::Pause);
    SetActive(_completedRoot, state == WidgetState::Completed);
}

void CrocoQuestWinScreenWidgetContent::ShowSample(WidgetState state, std::uint32_t progress,
                                                  std::uint32_t target, const std::string& barText) {
    // A fade may have left a group at 0, and an active root with such a group would stay
    // invisible.
    for (const auto* group : {&_activeGroup, &_pauseGroup, &_completedGroup}) {
        SetAlpha(*group, 1);
    }
    ShowOnly(state);
    if (CrocoQuestWinScreenWidgetProgress* bar = _progress.Get()) {
        bar->Configure(progress, target, barText);
    }
}

void CrocoQuestWinScreenWidgetContent::ShowButton(bool shown, float alpha) {
    VaneUI::Widgets::VaneBaseWidgetController* card = Card();
    VaneUI::Widgets::VaneWidgetButton* button = card ? card->Button.Get() : nullptr;
    if (!button) {
        return;
    }
    Engine::GameObject* object = button->gameObject();
    object->SetActive(shown);
    auto* group = object->GetComponent<Engine::CanvasGroup>();
    if (!group) {
        // Added on first use, so after this call a button has a group that OnPauseTimerFinished
        // can fade in.
        group = object->AddComponent<Engine::CanvasGroup>();
    }
    group->SetAlpha(alpha);
    if (shown) {
        button->UpdateText();
    }
}

bool CrocoQuestWinScreenWidgetContent::IsButtonShown() const {
    VaneUI::Widgets::VaneBaseWidgetController* card = Card();
    VaneUI::Widgets::VaneWidgetButton* button = card ? card->Button.Get() : nullptr;
    return button && button->gameObject()->activeSelf();
}

// Builds new timer data with its own end time and takes only the formatter from the card's data.
// Without a timer or that data the countdown is left alone.
void CrocoQuestWinScreenWidgetContent::RestartTimer(CrocoQuestEvent& ev) {
    VaneUI::Widgets::VaneBaseWidgetController* card = Card();
    VaneUI::Widgets::VaneWidgetTimer* timer = card ? card->Timer.Get() : nullptr;
    const auto& shared = card && card->Data() ? card->Data()->TimerData : nullptr;
    if (!timer || !shared) {
        return;
    }
    const std::uint32_t end =
        ev.IsEventPaused() ? ev.NextTryTimer().NextTryTimeoutFinishDate() : ev.FinishDate();
    timer->StopTimer(false);
    timer->Initialize(std::make_shared<VaneUI::Widgets::VaneWidgetTimerData>(
        Core::Records::DateTimeExt::FromUnixTimestamp(end), shared->TimerFormatter));
    timer->StartTimer();
}

void CrocoQuestWinScreenWidgetContent::UpdateState() {
    CrocoQuestEvent* ev = Event();
    if (!ev) {
        return;
    }
    // The progress controller's number is cast directly, so its values must match the enum: 0
    // Active, 1 Pause, 2 Completed. Another value would match no root and leave all three off.
    const auto state = static_cast<WidgetState>(ev->Progress().GetWidgetState());
    for (const auto* group : {&_activeGroup, &_pauseGroup, &_completedGroup}) {
        SetAlpha(*group, 1);
    }
    ShowOnly(state);
    // A won race whose last step is still to be shown is in the Active look too, but there is
    // nothing left to play, so it gets no button.
    ShowButton(state == WidgetState::Active && !ev->IsRaceComplete(), 1);
    RestartTimer(*ev);
    // Set only when the bar starts from an older standing. LaunchAnimation clears it again.
    _hasAnimation = state == WidgetState::Active && HasProgressToShow(*ev);
    if (state == WidgetState::Active) {
        ConfigureProgressBar();
    }
}

void CrocoQuestWinScreenWidgetContent::ConfigureProgressBar() {
    CrocoQuestEvent* ev = Event();
    CrocoQuestWinScreenWidgetProgress* bar = _progress.Get();
    if (!ev || !bar) {
        return;
    }
    // If the standing rose from 3 to 4 and that result is not yet shown, this gives 3, and
    // LaunchAnimation later fills the bar to 4.
    const std::uint32_t progress = ShownLevels(*ev);
    const std::uint32_t target = ev->Progress().LevelsTotal();
    bar->Configure(progress, target,
                   CrocoQuestWinScreenWidgetProgress::ProgressText(_data->ProgressMask, progress, target));
}

void CrocoQuestWinScreenWidgetContent::ShowLogic() {
    CrocoQuestEvent* ev = Event();
    if (!ev) {
        return;
    }
    if (ev->IsTerminated()) {
        HideLogic();
        return;
    }
    ConfigureProgressBar();
    // The checks keep a repeated ShowLogic from subscribing twice. HideLogic resets both
    // subscriptions, so showing the card again subscribes anew.
    if (!_terminated.Active()) {
        _terminated = ev->EventTerminated().Subscribe([this] { OnTerminated(); });
    }
    if (!_retryEnded.Active()) {
        _retryEnded = ev->NextTryTimer().Finished().Subscribe([this] { OnPauseTimerFinished(); });
    }
}

// Completes a running sequence, whereas OnDestroy kills it. The member is emptied in either case.
void CrocoQuestWinScreenWidgetContent::StopSequence() {
    if (_sequence.IsActive()) {
        _sequence.Complete();
    }
    _sequence = {};
}

void CrocoQuestWinScreenWidgetContent::HideLogic() {
    StopSequence();
    _terminated.Reset();
    _retryEnded.Reset();
}

void CrocoQuestWinScreenWidgetContent::OnUnload() {
    // Must come before _state is read: a sequence still crossing to the won look changes _state
    // only in its completion handler.
    HideLogic();
    CrocoQuestEvent* ev = Event();
    if (ev && _state == WidgetState::Completed) {
        // CrocoQuestWidgetChoice::Choose reads this flag and then returns None. SaveMeta is called
        // after the flag is set, so that the saved record contains it.
        ev->MetaData().SetFlag(CrocoQuestEventFlags::WidgetCompletedStateShown);
        if (_data->SaveMeta) {
            _data->SaveMeta();
        }
    }
}

void CrocoQuestWinScreenWidgetContent::OnDestroy() {
    _terminated.Reset();
    _retryEnded.Reset();
    // Killed rather than completed, because its callbacks capture this and would work on a body
    // being destroyed.
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
    _sequence = {};
}

void CrocoQuestWinScreenWidgetContent::LaunchAnimation(std::function<void()> onComplete) {
    _hasAnimation = false;
    StopSequence();
    CrocoQuestEvent* ev = Event();
    CrocoQuestWinScreenWidgetProgress* bar = _progress.Get();
    // Nothing can be animated, but the callback is still called so that a caller waiting for it
    // can go on.
    if (!ev || !bar) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    const std::uint32_t levels = ev->Progress().LevelsFinished();
    const std::uint32_t target = ev->Progress().LevelsTotal();
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(bar->GetProgressSequence(
        levels, ProgressSeconds,
        CrocoQuestWinScreenWidgetProgress::ProgressText(_data->ProgressMask, levels, target)));
    // For the winning result the steps follow one another: 0.5 s of filling, 0.7 s of waiting, 0.3
    // s fading out and 0.3 s fading in, 1.8 s in all. Other results end after the first 0.5 s.
    const bool toCompleted = _state == WidgetState::Active && ev->IsRaceComplete();
    if (toCompleted) {
        _sequence.AppendInterval(BeforeCompletedSeconds)
            .Append(Fade(_activeGroup, 0))
            .AppendCallback([this] {
                // Made transparent before its root is switched on, so it does not flash at full
                // alpha ahead of its fade.
                SetAlpha(_completedGroup, 0);
                SetActive(_completedRoot, true);
            })
            .Append(Fade(_completedGroup, 1));
    }
    _sequence.OnComplete([this, toCompleted, onComplete = std::move(onComplete)] {
        // Emptied before onComplete is called, so that a sequence started by the callback is not
        // wiped afterwards.
        _sequence = {};
        if (toCompleted) {
            // The fade left the Active group at 0. It is restored so that the look is visible if
            // it is shown again.
            SetAlpha(_activeGroup, 1);
            SetAlpha(_completedGroup, 1);
            ShowOnly(WidgetState::Completed);
        }
        if (onComplete) {
            onComplete();
        }
    });
    // Recorded as the animation starts, not when it ends, so a card closed halfway has already
    // recorded it.
    ev->Progress().SetProgressShownOnWidget();
}

void CrocoQuestWinScreenWidgetContent::OnTerminated() {
    if (_isTerminated) {
        return;
    }
    // Nothing in this class sets it back, so a retry end arriving later is ignored.
    _isTerminated = true;
    HideLogic();
}

void CrocoQuestWinScreenWidgetContent::OnPauseTimerFinished() {
    CrocoQuestEvent* ev = Event();
    if (_isTerminated || !ev) {
        return;
    }
    if (ev->IsTerminated()) {
        OnTerminated();
        return;
    }
    // The bar is brought up to date while the Active look is still hidden, then its root is
    // switched on at alpha 0 for the fade.
    ConfigureProgressBar();
    SetAlpha(_activeGroup, 0);
    SetActive(_activeRoot, true);
    // Switched on but transparent, so that it can fade in along with the Active look. A won race
    // keeps the button off.
    ShowButton(!ev->IsRaceComplete(), 0);
    RestartTimer(*ev);
    StopSequence();
    VaneUI::Widgets::VaneBaseWidgetController* card = Card();
    VaneUI::Widgets::VaneWidgetButton* button = card ? card->Button.Get() : nullptr;
    auto* buttonGroup = button ? button->gameObject()->GetComponent<Engine::CanvasGroup>() : nullptr;
    _sequence = Engine::Tweens::NewSequence();
    // The Pause look fades out for 0.3 s, then the Active one fades in for 0.3 s, with the
    // button's fade joined to it.
    _sequence.Append(Fade(_pauseGroup, 0)).Append(Fade(_activeGroup, 1));
    if (buttonGroup) {
        _sequence.Join(
            Engine::Tweens::Alpha(buttonGroup, 1, ChangeStateSeconds).SetEase(Engine::Ease::OutBack));
    }
    // The group is held by a handle, not the raw pointer, because the button may be destroyed
    // before the sequence ends.
    _sequence.OnComplete([this, buttonGroup = Engine::Handle<Engine::CanvasGroup>(buttonGroup)] {
        _sequence = {};
        SetAlpha(_activeGroup, 1);
        SetAlpha(_pauseGroup, 1);
        SetAlpha(buttonGroup, 1);
        // Until this call both roots are active and _state still says Pause.
        ShowOnly(WidgetState::Active);
    });
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
