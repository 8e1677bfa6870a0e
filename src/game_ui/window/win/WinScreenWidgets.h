#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Tween.h"
#include "game_ui/window/win/IWinScreenAvatars.h"
#include "game_ui/window/win/WinScreenSettings.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Platform {
class IVaneCrashlytics;
}

namespace Corvane::Tallyrun::GameUi {

// The result window's list of cards. The first show creates the cards from
// the entries and shows them at once, raises BeforeWidgetsAnimation so that
// the window adds the tasks that must come first, runs those tasks one
// after another, plays the cards' own animations one by one and raises
// AnimationFinished. Later shows only show the cards again. Main thread only.
class WinScreenWidgets final : public Engine::Behaviour {
public:
    // The colours of the window's background, for the cards that follow it.
    struct Data {
        Engine::Color Top;
        Engine::Color Bottom;
        bool operator==(const Data&) const = default;
    };
    using BeforeTask = std::function<Core::Tasks::Task<>()>;

    static constexpr float SpacerHeight = 24;
    // The least time from the cards' showing to their own flow.
    static constexpr float AppearanceDuration = 0.6f;
    // On a tablet a card is this wide, less the list's side paddings.
    static constexpr float TabletWidgetWidth = 375;
    // How long the list scrolls to a card that asks for focus.
    static constexpr float ScrollToWidgetDuration = 0.3f;
    // The pause after a reward screen before the avatars card animates again.
    static constexpr float AvatarsRepeatDelay = 0.3f;

    static void DescribeCopy(Engine::CopyDescription<WinScreenWidgets>& d);

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Handle<Engine::RectTransform> _widgetsParent;

    // Set before SetWidgetsToShow. A tournaments card gets no number of its
    // own; while a tournament is active and visible the count skips one for
    // it. Empty functions: no card is the tournaments card, none runs.
    std::function<bool(const IAbstractWidgetController&)> IsTournamentsWidget;
    std::function<bool()> HasActiveAndVisibleTournament;
    // Opens the avatars card's reward screens; null is NoWinScreenAvatars.
    void SetAvatars(std::shared_ptr<IWinScreenAvatars> avatars);
    // The window's id, the avatars reward screens' placement.
    std::string Placement = "win_screen";
    // Where a failed task before the cards' animation is logged; null: nowhere.
    std::shared_ptr<Platform::IVaneCrashlytics> Crashlytics;

    // Once, when the window opens; numbers the entries for analytics from 1.
    void SetWidgetsToShow(WidgetEntries entries);
    void OnInit(std::optional<Data> data) { _data = data; }
    const std::optional<Data>& GetData() const { return _data; }
    void OnSubscribe();
    void OnUnsubscribe();
    void ShowLogic();
    void HideLogic();
    void OnUnload() { ClearWidgets(); }
    // The cards of exactly `id` leave the list (hidden with their spacers,
    // left out of later shows); a card whose own animation is playing lets
    // the next card's begin.
    void RemoveWidget(const VaneUI::Widgets::VaneWidgetId& id);

    // Raised when the cards' flow has ended (at once with no cards).
    Base::Event<>& AnimationFinished() { return _animationFinished; }
    // Raised with an empty list once the cards are shown; subscribers append.
    Base::Event<std::vector<BeforeTask>&>& BeforeWidgetsAnimation() { return _beforeWidgetsAnimation; }
    const WidgetEntries& Widgets() const { return _widgets; }
    Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    // The spacer after a card (none after the last).
    Engine::GameObject* SpacerOf(const IAbstractWidgetController* card) const;

protected:
    void OnDestroy() override;

private:
    void CreateWidgets();
    // On a tablet a card keeps the phone's width, centred in the list.
    static void KeepPhoneWidth(IAbstractWidgetController& card, Engine::RectTransform& parent);
    void ShowWidgets();
    void OnAppeared();
    Core::Tasks::Task<> OnAppearedAsync(Core::Tasks::CancellationToken token);
    void PlayWidgetsIsolatedAnimations();
    // Brings the card's centre into view, then calls `onComplete`.
    void ScrollToWidget(const IAbstractWidgetController& card, std::function<void()> onComplete);
    // Moves the list to a vertical normalized position (1 its top), then calls `onComplete`.
    void ScrollTo(float normalizedY, std::function<void()> onComplete);
    void ClearWidgets();
    void RebuildLayout();
    // After each card's own animation: the avatars card's reward screens.
    void PerformActionsOnAnimationFinished(const IAbstractWidgetController& card,
                                           std::function<void()> onComplete);
    void HandleAvatarsWidgetAnimationFinished(std::function<void()> onComplete);
    void RepeatAvatarWidgetAnimation(std::function<void()> onComplete);

    WidgetEntries _widgetsToShow;
    WidgetEntries _widgets;
    std::vector<std::shared_ptr<IAbstractWidgetController>> _animatedWidgets;
    // The card whose own animation plays now; null between them.
    std::shared_ptr<IAbstractWidgetController> _animating;
    std::map<const IAbstractWidgetController*, Engine::Handle<Engine::GameObject>> _emptySpaces;
    std::vector<Base::Subscription> _cardSubscriptions;
    std::vector<BeforeTask> _beforeWidgetsAnimationTasks;
    std::optional<Data> _data;
    std::shared_ptr<IWinScreenAvatars> _avatars = std::make_shared<NoWinScreenAvatars>();
    Engine::Sequence _widgetShowSequence;
    bool _wasShown = false;
    // A card's animation moved the list away from its top.
    bool _scrolledToCard = false;
    // Where the list stood when the screen hid under another one (an event
    // a card opened): the hidden cards shrink it, so the show puts it back.
    std::optional<Engine::Vector2> _keptScroll;
    Base::Event<> _animationFinished;
    Base::Event<std::vector<BeforeTask>&> _beforeWidgetsAnimation;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::GameUi
