/*
 * Runs one opening of the event screen: the constructor records and reports it, OnShow fills the
 * view and picks an animation, and OnSubscribe, after a deferred call, either opens a pending
 * popup or wires the input and starts that animation. OnUnsubscribe undoes the wiring and asks for
 * a fresh animation choice, while OnHide ends the state subscription. The event is never stored;
 * handlers that need it look it up through Event() and give up when it is gone. Whether the event
 * counts as completed is fixed at construction, so label, button action and animation agree for
 * the whole opening. Deferred callbacks hold a weak pointer to `_alive` and do nothing once the
 * strategy is destroyed.
 */
#include "events/holiday/ui/screen/EventPreparationScreenStrategy.h"

#include "engine/CanvasSystem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/screen/EventPreparationScreenHelper.h"
#include "events/holiday/ui/SubControllerUi.h"
#include "events/holiday/ui/screen/ButtonWithThemedSelectionStates.h"
#include "events/holiday/ui/screen/EventPreparationScreenAnimation.h"
#include "events/holiday/ui/screen/EventPreparationScreenController.h"
#include "events/holiday/ui/screen/EventPreparationScreenSettings.h"
#include "events/holiday/ui/screen/EventPreparationScreenView.h"
#include "events/holiday/ui/steps/EventPreparationStepsPanel.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace Analytics = Core::Analytics::EventsCoreAnalytics;
using StrategyBase = EventPreparationScreenStrategyBase;
using Default = EventPreparationScreenStrategyDefault;

StrategyBase::EventPreparationScreenStrategyBase(EventPreparationScreenController& screen,
                                                 EventPreparationScreenView& view,
                                                 const EventPreparationScreenSettings& settings,
                                                 VaneUI::IWindowsManager* manager)
    : _screen(screen), _view(view), _settings(settings), _manager(manager) {
    PreparationEvent* event = Event();
    // With no event, nothing is saved or reported and the opening counts as not completed.
    if (!event) {
        return;
    }
    auto& saved = event->Data();
    // Decided once, before a finish popup of this opening can set the skip flag. A won event whose
    // saved state is Finished gives true; an Active one gives false even when won; a Finished one
    // that was not won gives true only if the skip flag was already saved.
    _isCompletedState = event->SavedState() != PreparationEventState::Active &&
                        (saved.NeedSkipFinishPopup() || event->IsWin());
    // The callback writes every new onboarding value straight to disk-backed data through a
    // reference, so it must not be called after the event's data is gone.
    EventPreparationAnalytics::MakeOnboarding(*event, saved.OnboardingValue(), [&saved](std::uint32_t value) {
        saved.SetOnboardingValue(value);
        saved.Save();
    }).OpenEventScreen();
    saved.SetIsEventScreenShown(true);
    saved.SetNeedBadgeOnWidget(false);
    saved.Save();
    Analytics::Screen(event->AnalyticsMeta(), ScreenName, settings.Placement, event->ContentSegment(),
                      EventPreparationAnalytics::GetAdditions(event));
}

StrategyBase::~EventPreparationScreenStrategyBase() = default;

EventPreparationController& StrategyBase::Controller() const {
    return *_settings.Controller;
}
SubControllerUi& StrategyBase::Ui() const {
    return *_settings.Ui;
}

// A non-null result also proves that the settings have a controller, so code past such a check may
// use Controller().
PreparationEvent* StrategyBase::Event() const {
    SubControllerProcessor* processor = _settings.Controller ? _settings.Controller->Processor() : nullptr;
    return processor ? processor->GetEvent(_settings.EventId) : nullptr;
}

void StrategyBase::ScreenAction(const char* action) const {
    if (PreparationEvent* event = Event()) {
        Analytics::ScreenAction(event->AnalyticsMeta(), ScreenName, action, event->ContentSegment(),
                                EventPreparationAnalytics::GetAdditions(event));
    }
}

void StrategyBase::SetControlsInteractable(bool value, bool withAnimation) {
    for (Engine::Button* button : {_view.HelpButton(), _view.ActionButton()}) {
        // A missing button gives null here too, so it skips both steps. The animation flag is set
        // before SetInteractable, so that it already holds when the button changes state.
        if (auto* themed = dynamic_cast<ButtonWithThemedSelectionStates*>(button)) {
            themed->ChangeStateWithAnimation = withAnimation;
        }
        if (button) {
            button->SetInteractable(value);
        }
    }
    if (EventPreparationStepsPanel* panel = _view.LevelsPanel()) {
        panel->SetItemsInteractable(value);
    }
    _view.SetAvatarBadgeInteractable(value);
}

void StrategyBase::OnInfoButton() {
    PreparationEvent* event = Event();
    if (!event) {
        return;
    }
    ScreenAction("tutorial");
    Controller().PlayClickSound(event->EventId());
    Ui().OpenTutorialPopup(*event, _settings.TutorialPages, 0, {});
}

// Needs no event: sounds are addressed by the id from the settings, so the player can still leave
// after the event has gone. Only the analytics action is dropped then.
void StrategyBase::OnBackButton() {
    ScreenAction("back");
    // Stopping comes before the click; the other way round, the click just started would be
    // stopped with the rest.
    Controller().StopAllSounds(_settings.EventId);
    Controller().PlayClickSound(_settings.EventId);
    Core::SubControllerUi* framework = Controller().Framework().Ui;
    if (!framework) {
        return;
    }
    if (_settings.ReturnToWinScreen) {
        framework->ReturnToWinScreen();
    } else {
        framework->OpenStartScreen();
    }
}

void StrategyBase::OnPlayButton() {
    PreparationEvent* event = Event();
    if (!event || !_view.gameObject()) {
        return;
    }
    // Kept in the data common to the module's events, so one press ends the play button hint for
    // later events as well (see OnDelayedSubscribe).
    Controller().SavedData()->Common().SetIsPlayButtonPressed(true);
    Controller().SavedData()->Common().Save();
    Controller().PlayClickSound(event->EventId());
    ScreenAction("play");
    // Stays empty when the view has no action button; the level is requested either way.
    std::optional<ScreenRect> from;
    if (Engine::Button* action = _view.ActionButton()) {
        const Engine::Rect box = Engine::CanvasSystem::WorldBounds(action->rectTransform());
        from = ScreenRect{box.x, box.y, box.width, box.height};
    }
    Controller().RequestLevel(event->EventId(), from);
}

void StrategyBase::OnMainButton() {
    if (!Event()) {
        return;
    }
    Controller().PlayClickSound(_settings.EventId);
    ScreenAction("main");
    if (Core::SubControllerUi* framework = Controller().Framework().Ui) {
        framework->OpenStartScreen();
    }
}

void StrategyBase::OpenStartScreen() {
    Core::SubControllerUi* framework = Controller().Framework().Ui;
    if (!framework) {
        return;
    }
    // The cast fails for a top window of another type and also for null, so Back() runs in both
    // cases. Without a manager this step is skipped and the start screen opens directly.
    const auto top = _manager ? _manager->GetTop() : nullptr;
    if (_manager && !std::dynamic_pointer_cast<EventPreparationScreenController>(top)) {
        // A popup above the screen goes first, at once.
        _manager->Back();
    }
    framework->OpenStartScreen();
}

// The popup is tried last in the condition and the flag is saved only after it has opened, so a
// popup that fails to open is tried again at the next subscription. The flag is common data: once
// shown for one event, the tutorial does not open by itself for another.
bool StrategyBase::TryOpenTutorialPop() {
    PreparationEvent* event = Event();
    auto& common = Controller().SavedData()->Common();
    if (!event || common.IsTutorialPopUpShown() ||
        !Ui().OpenTutorialPopup(*event, _settings.TutorialPages, 0, {})) {
        return false;
    }
    common.SetIsTutorialPopUpShown(true);
    common.Save();
    return true;
}

// Marked as shown only after it has opened, this time in the event's own data. The same flag makes
// a later opening count as completed once the event is no longer Active.
bool StrategyBase::TryOpenFinishWinPopup() {
    PreparationEvent* event = Event();
    if (!event || !event->IsWin() || event->Data().NeedSkipFinishPopup() ||
        !Ui().OpenFinishWinPopup(*event, {})) {
        return false;
    }
    event->Data().SetNeedSkipFinishPopup(true);
    event->Data().Save();
    return true;
}

bool StrategyBase::TryOpenRewardAvatarPopup() {
    PreparationEvent* event = Event();
    return event && event->IsWin() && Ui().TryOpenRewardAvatarPopup(*event, ScreenName);
}

Default::~EventPreparationScreenStrategyDefault() {
    *_alive = false;
}

void Default::OnShow() {
    PreparationEvent* event = Event();
    if (!event) {
        return;
    }
    Ui().SetOpenedEventId(event->EventId());
    // The flag that picks this label also picks the action in SubscribeView, so the button does
    // what it says.
    const std::string text = Ui().Text(*event, _isCompletedState ? "um_holiday_main" : "um_holiday_play");
    const auto opened = EventPreparationScreenHelper::GetOpenedItemsIds(*event);
    _view.Configure(Controller().Framework().Localization, Controller().Framework().ThemesHandle, _settings,
                    *event, opened, text, _isCompletedState);
    CreateAvatarBadge(*event);
    SetAnimation();
    if (_animation) {
        _animation->OnShow();
    }
    // The handler holds a bare `this`, so the subscription must end with the showing; OnHide
    // resets it.
    _stateChanged =
        event->StateChanged().Subscribe([this](PreparationEventState state) { OnStateChanged(state); });
}

// Newly awarded levels come before the completed look: a completed event with two levels still to
// present plays the new items path. If the event is gone, the previous animation is kept.
void Default::SetAnimation() {
    PreparationEvent* event = Event();
    if (!event) {
        return;
    }
    auto awarded = EventPreparationScreenHelper::GetNewAwardedLevelsInfo(*event);
    if (!awarded.empty()) {
        _animation = std::make_unique<EventPreparationScreenAnimationNewItems>(*this, std::move(awarded));
    } else if (_isCompletedState) {
        _animation = std::make_unique<EventPreparationScreenAnimationCompleted>(*this);
    } else {
        _animation = std::make_unique<EventPreparationScreenAnimationNoNewItems>(*this);
    }
}

void Default::OnSubscribe() {
    // A frame later: the window manager finishes its own work first.
    Engine::Tween later = Engine::Tweens::DelayedCall(0, [this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.lock()) {
            OnDelayedSubscribe();
        }
    });
    // The link ties the call to the view's object, but the strategy can go first, so the weak
    // pointer above is needed as well.
    later.SetLink(_view.gameObject());
}

// The screen may have been unsubscribed, or the event may have left, during the delay. If a popup
// opens here, the input stays unwired and this runs again at the next subscription, where the
// saved flag lets it pass the tutorial.
void Default::OnDelayedSubscribe() {
    PreparationEvent* event = Event();
    if (!_screen.IsSubscribedNow() || !event) {
        return;
    }
    if (TryOpenTutorialPop()) {
        return;
    }
    // The popup may outlast this strategy, hence the guarded callback that refreshes the badge.
    if (!event->IsWin() && !event->Data().IsAvatarPromotionPopupShown() &&
        Ui().TryOpenPromotionAvatarPopup(*event, ScreenName, WhileAlive(&Default::ShowAvatarBadge), {}, true,
                                         _view.AvatarBadge())) {
        return;
    }
    SubscribeView();
    if (!Controller().SavedData()->Common().IsPlayButtonPressed() && event->EventProgress() == 0) {
        _view.ShowPlayButtonTutorial();
    }
    // Set by OnUnsubscribe, so the first subscription plays the animation chosen in OnShow and
    // later ones choose again. An animation chosen here gets OnSubscribe without an OnShow before
    // it.
    if (_needUpdateAnimationOnSubscribe) {
        SetAnimation();
    }
    if (_animation) {
        _animation->OnSubscribe();
    }
}

void Default::SubscribeView() {
    _view.Subscribe([this] { OnBackButton(); }, [this] { OnInfoButton(); },
                    [this] {
                        if (_isCompletedState) {
                            OnMainButton();
                        } else {
                            OnPlayButton();
                        }
                    },
                    [this] { OnAvatarBadgeClick(); });
    if (_manager) {
        _manager->SetOnEscape([this] { OnBackButton(); });
    }
}

std::function<void()> Default::WhileAlive(void (Default::*act)()) {
    return [this, act, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.lock()) {
            (this->*act)();
        }
    };
}

// The view is asked last, so a badge is made only for an unfinished win, an event with avatars and
// an available template.
void Default::CreateAvatarBadge(PreparationEvent& event) {
    const Core::SubControllerAvatars* avatars = Controller().Framework().Avatars;
    const auto badgeTemplate = avatars ? avatars->BadgeTemplate() : nullptr;
    if (event.IsWin() || !event.IsAvatars() || !badgeTemplate ||
        !_view.CreateAvatarBadge(*badgeTemplate, avatars, event.Data().IsAvatarPromotionPopupShown())) {
        return;
    }
    ShowAvatarBadge();
}

void Default::ShowAvatarBadge() {
    PreparationEvent* event = Event();
    if (Core::CommonAvatarBadge* badge = _view.AvatarBadge(); badge && event) {
        badge->Show(event->AvatarId(), event->Progress());
    }
}

void Default::OnAvatarBadgeClick() {
    PreparationEvent* event = Event();
    Core::CommonAvatarBadge* badge = _view.AvatarBadge();
    if (!event || !badge || !event->IsAvatars()) {
        return;
    }
    ScreenAction("avatar");
    // Unwired before the click animation starts, so a second tap cannot start it again. The escape
    // handler stays in place meanwhile.
    _view.Unsubscribe();
    Controller().PlayClickSound(event->EventId());
    badge->DoAnimateClick([this, alive = std::weak_ptr<bool>(_alive)] {
        // Must come before any member is touched, since `this` may already be destroyed.
        if (!alive.lock()) {
            return;
        }
        PreparationEvent* shown = Event();
        if (shown && Ui().TryOpenPromotionAvatarPopup(*shown, ScreenName, {}, {}, false, {})) {
            return;
        }
        // Nothing covers the screen, so no new subscription will come.
        SubscribeView();
    });
}

void Default::OnUnsubscribe() {
    _view.HideTutorialHand();
    _view.Unsubscribe();
    if (_manager) {
        // The handler holds a bare `this`; left in place, it could be called after the strategy is
        // gone.
        _manager->SetOnEscape({});
    }
    _needUpdateAnimationOnSubscribe = true;
}

void Default::OnHide() {
    if (_animation) {
        _animation->OnHide();
    }
    Ui().SetOpenedEventId(std::nullopt);
    _stateChanged.Reset();
    if (EventPreparationStepsPanel* panel = _view.LevelsPanel()) {
        panel->StopAnimations();
    }
}

// Only the two states that end the event for good leave the screen. Finished just stops the timer:
// the completed flag is not recomputed, so the button keeps its play action until the next
// opening.
void Default::OnStateChanged(PreparationEventState state) {
    switch (state) {
    case PreparationEventState::FullyFinished:
    case PreparationEventState::DisappearedFromConfig:
        OpenStartScreen();
        break;
    case PreparationEventState::Finished:
        _view.StopTimer();
        break;
    case PreparationEventState::Active:
        if (PreparationEvent* event = Event()) {
            _view.ConfigureTimer(*event);
        }
        break;
    default:
        break;
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
