#pragma once

#include "base/Subscription.h"
#include "events/holiday/records/EventPersistantData.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationController;
class EventPreparationScreenAnimationBase;
class EventPreparationScreenController;
class EventPreparationScreenView;
class EventPreparationStepItem;
class PreparationEvent;
class SubControllerUi;
struct EventPreparationScreenSettings;

// What the holiday's screen does for one opening: it reports the opening,
// wires the buttons, opens the tutorial and avatar popups before its own
// sequence, and picks the path that plays (new stages, nothing new, or
// completed). The screen, its view, its settings and the manager outlive
// the strategy; the event is looked up by id at each use. Main thread.
class EventPreparationScreenStrategyBase {
public:
    static constexpr const char* ScreenName = "ge_screen";

    EventPreparationScreenStrategyBase(EventPreparationScreenController& screen,
                                       EventPreparationScreenView& view,
                                       const EventPreparationScreenSettings& settings,
                                       VaneUI::IWindowsManager* manager);
    virtual ~EventPreparationScreenStrategyBase();
    EventPreparationScreenStrategyBase(const EventPreparationScreenStrategyBase&) = delete;
    EventPreparationScreenStrategyBase& operator=(const EventPreparationScreenStrategyBase&) = delete;

    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnLevelsPanelItemClick(EventPreparationStepItem& item) = 0;
    virtual void OnBackButton();

    std::string ScreenId() const { return ScreenName; }
    void OnInfoButton();
    void OnPlayButton();
    void OnMainButton();
    void OpenStartScreen();
    bool TryOpenTutorialPop();
    bool TryOpenFinishWinPopup();
    bool TryOpenRewardAvatarPopup();

    // Null once the event has left the module.
    PreparationEvent* Event() const;
    EventPreparationScreenView& View() const { return _view; }
    const EventPreparationScreenSettings& Settings() const { return _settings; }
    EventPreparationScreenController& Screen() const { return _screen; }
    EventPreparationController& Controller() const;
    SubControllerUi& Ui() const;
    VaneUI::IWindowsManager* Manager() const { return _manager; }
    bool IsCompletedState() const { return _isCompletedState; }
    // Help, action and step buttons (and the badge) at once.
    void SetControlsInteractable(bool value, bool withAnimation);

protected:
    EventPreparationScreenController& _screen;
    EventPreparationScreenView& _view;
    const EventPreparationScreenSettings& _settings;
    VaneUI::IWindowsManager* _manager;
    bool _isCompletedState = false;
    bool _needUpdateAnimationOnSubscribe = false;
    std::unique_ptr<EventPreparationScreenAnimationBase> _animation;

    // "lo_screen_action" of the screen with `action`.
    void ScreenAction(const char* action) const;
};

class EventPreparationScreenStrategyDefault final : public EventPreparationScreenStrategyBase {
public:
    using EventPreparationScreenStrategyBase::EventPreparationScreenStrategyBase;
    ~EventPreparationScreenStrategyDefault() override;

    void OnShow() override;
    void OnHide() override;
    // The subscription's work runs a frame later (OnDelayedSubscribe).
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnLevelsPanelItemClick(EventPreparationStepItem&) override {}
    void OnDelayedSubscribe();
    // A tap on the avatar badge: the promotion popup over the screen, once
    // the badge's click has played; the screen takes input again when the
    // popup does not open.
    void OnAvatarBadgeClick();
    void SetAnimation();
    void OnStateChanged(PreparationEventState state);
    EventPreparationScreenAnimationBase* Animation() const { return _animation.get(); }

private:
    // The badge while the event runs and has an avatar (none otherwise).
    void CreateAvatarBadge(PreparationEvent& event);
    void ShowAvatarBadge();
    // The buttons, the badge and the back key wired to the screen's actions.
    void SubscribeView();
    // `act` run only while this strategy lives.
    std::function<void()> WhileAlive(void (EventPreparationScreenStrategyDefault::*act)());

    Base::Subscription _stateChanged;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Tallyrun::Events::Preparation
