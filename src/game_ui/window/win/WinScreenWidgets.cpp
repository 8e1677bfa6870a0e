/*
 * Creates the result window's cards, lays them out with spacers and drives their animations
 * through a chain of callbacks: ShowLogic, ShowWidgets, a timed sequence, OnAppearedAsync, then
 * PlayWidgetsIsolatedAnimations, which comes round again after a card has played. _widgets holds
 * the created cards, _animatedWidgets queues those still to play and _animating is the one
 * playing; RemoveWidget has to keep the three in step. Code that runs later captures a weak_ptr to
 * _alive, which OnDestroy resets, and tests it before using this. A step that does not call its
 * onComplete stops the queue, and AnimationFinished is then not raised.
 */
#include "game_ui/window/win/WinScreenWidgets.h"

#include "base/Exceptions.h"
#include "core/async/AsyncOperationManager.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutRebuilder.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "session/api/platform/IVaneCrashlytics.h"
#include "ui/helpers/ScrollRectExtensions.h"
#include "ui/windows/widgets/VaneWidgetId.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::GameUi {

void WinScreenWidgets::DescribeCopy(Engine::CopyDescription<WinScreenWidgets>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WinScreenWidgets::_canvasGroup)
        .Reference(&WinScreenWidgets::_scrollRect)
        .Reference(&WinScreenWidgets::_widgetsParent);
}

namespace {

std::string Describe(const std::exception_ptr& error) {
    return Base::ExceptionMessage(error, "unknown error");
}

} // namespace

void WinScreenWidgets::SetWidgetsToShow(WidgetEntries entries) {
    _widgetsToShow = std::move(entries);
    std::int32_t position = 1;
    for (const auto& entry : _widgetsToShow) {
        // With entries A, tournaments, B and a visible tournament, A gets 1, the tournaments card
        // uses up 2 unnumbered and B gets 3; with no visible tournament B gets 2. The functions
        // are tested first because calling an empty std::function throws.
        if (IsTournamentsWidget && IsTournamentsWidget(*entry)) {
            if (HasActiveAndVisibleTournament && HasActiveAndVisibleTournament())
                ++position;
            continue;
        }
        entry->SetWidgetPositionAnalytic(position++);
    }
}

void WinScreenWidgets::SetAvatars(std::shared_ptr<IWinScreenAvatars> avatars) {
    // Null is replaced here so that _avatars can be dereferenced without a check in the animation
    // steps.
    _avatars = avatars ? std::move(avatars) : std::make_shared<NoWinScreenAvatars>();
}

void WinScreenWidgets::OnSubscribe() {
    // Reaches only cards that exist already: _widgets stays empty until the first ShowLogic has
    // run CreateWidgets.
    for (const auto& card : _widgets)
        card->Subscribe();
}

void WinScreenWidgets::OnUnsubscribe() {
    for (const auto& card : _widgets)
        card->Unsubscribe();
}

void WinScreenWidgets::ShowLogic() {
    // Later shows reuse the created cards and leave the animation queue alone, so the tasks and
    // animations are not started again from here.
    if (_wasShown) {
        for (const auto& card : _widgets) {
            card->Show();
            if (Engine::CanvasGroup* group = card->Group())
                group->SetAlpha(1);
        }
        Engine::ScrollRect* scroll = _scrollRect.Get();
        // The exchange empties _keptScroll whatever the other tests give, so one hide restores the
        // place at most once.
        if (const auto kept = std::exchange(_keptScroll, std::nullopt); kept && scroll && scroll->content()) {
            // The list at its full height first, or the scroll would pull
            // the kept place back into the shrunk list's bounds.
            RebuildLayout();
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->content());
            scroll->StopMovement();
            scroll->content()->SetAnchoredPosition(*kept);
        }
        return;
    }
    _wasShown = true;
    CreateWidgets();
    ShowWidgets();
}

void WinScreenWidgets::HideLogic() {
    // Read before the loop below hides the cards, because their hide handlers switch the spacers
    // off and rebuild the layout, which changes the content being measured.
    if (Engine::ScrollRect* scroll = _scrollRect.Get(); _wasShown && scroll && scroll->content())
        _keptScroll = scroll->content()->anchoredPosition();
    _widgetShowSequence.Kill(true);
    for (const auto& card : _widgets)
        card->Hide();
}

Engine::GameObject* WinScreenWidgets::SpacerOf(const IAbstractWidgetController* card) const {
    // The pointer serves only as a map key and is not dereferenced. The result is null for the
    // last card, for a card that is not in the map and for a spacer whose handle no longer
    // resolves.
    const auto it = _emptySpaces.find(card);
    return it == _emptySpaces.end() ? nullptr : it->second.Get();
}

void WinScreenWidgets::CreateWidgets() {
    Engine::RectTransform* parent = _widgetsParent.Get();
    if (!parent)
        parent = rectTransform();
    const std::size_t count = _widgetsToShow.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<IAbstractWidgetController> card = _widgetsToShow[i]->Instantiate(parent);
        card->Initialize();
        // Hidden before the handlers below are subscribed, so this first hide neither looks for a
        // spacer nor rebuilds a half-built list. With the alpha at 0 as well, the card stays
        // invisible until ShowWidgets.
        card->Hide();
        if (Engine::CanvasGroup* group = card->Group())
            group->SetAlpha(0);
        if (Corvane::Utils::ScreenUtils::IsTablet())
            KeepPhoneWidth(*card, *parent);
        // Spacers go between cards only: three cards get two, after the first and the second.
        // RemoveWidget relies on the last card having none.
        if (i + 1 < count) {
            Engine::GameObject* spacer = Engine::GameObject::Create("Space", parent);
            auto* element = spacer->AddComponent<Engine::LayoutElement>();
            element->SetPreferredHeight(SpacerHeight);
            _emptySpaces[card.get()] = spacer;
        }
        // The spacer follows its card in and out; the layout follows both.
        const IAbstractWidgetController* key = card.get();
        // The handlers capture the raw key and not the shared_ptr, so a subscription does not keep
        // its own card alive.
        _cardSubscriptions.push_back(
            card->OnShow().Subscribe([this, key, alive = std::weak_ptr<int>(_alive)] {
                if (alive.expired())
                    return;
                if (Engine::GameObject* spacer = SpacerOf(key))
                    spacer->SetActive(true);
                RebuildLayout();
            }));
        _cardSubscriptions.push_back(
            card->OnHide().Subscribe([this, key, alive = std::weak_ptr<int>(_alive)] {
                if (alive.expired())
                    return;
                if (Engine::GameObject* spacer = SpacerOf(key))
                    spacer->SetActive(false);
                RebuildLayout();
            }));
        _widgets.push_back(std::move(card));
    }
    RebuildLayout();
}

void WinScreenWidgets::KeepPhoneWidth(IAbstractWidgetController& card, Engine::RectTransform& parent) {
    Engine::RectTransform* rect = card.Transform();
    if (!rect)
        return;
    // An element already on the card is reused, so other values set on it stay, such as a
    // preferred height like the one HighScoresWidgetTemplate::Build gives its root.
    auto* element = rect->GetComponent<Engine::LayoutElement>();
    if (!element)
        element = rect->gameObject()->AddComponent<Engine::LayoutElement>();
    auto* layout = parent.GetComponent<Engine::VerticalLayoutGroup>();
    // With paddings of 16 on both sides the card becomes 375 - 32 = 343 wide; with no layout group
    // on the parent it takes the full 375.
    const float margins = layout ? static_cast<float>(layout->padding().left + layout->padding().right) : 0;
    element->SetPreferredWidth(TabletWidgetWidth - margins);
    element->SetFlexibleWidth(-1);
    // A list that stretched its cards would spread them over the whole
    // window; the cards stand centred in the phone's column, as the board
    // and the buttons above and below them do.
    if (layout) {
        // These settings belong to the shared parent, not to the card. Every card on a tablet
        // writes the same values, so the repetition changes nothing.
        layout->SetChildForceExpandWidth(false);
        layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    }
}

void WinScreenWidgets::ShowWidgets() {
    _widgetShowSequence.Kill(true);
    // With no cards the flow ends here: BeforeWidgetsAnimation is not raised and no task is
    // collected.
    if (_widgets.empty()) {
        _animationFinished.Invoke();
        return;
    }
    for (const auto& card : _widgets) {
        card->Show();
        if (Engine::CanvasGroup* group = card->Group())
            group->SetAlpha(1);
        if (!card->HasAnimation())
            continue;
        // Shared animations all start now and get an empty callback, since nothing waits for them.
        // The other cards are queued in list order and play one at a time after the tasks.
        if (card->AnimationType() == UiElements::WidgetAnimationType::Shared) {
            card->LaunchAnimation({});
        } else {
            _animatedWidgets.push_back(card);
        }
    }
    // The cards' own flow starts no sooner than an appearance would end, so
    // the window has subscribed to it by then.
    _widgetShowSequence = Engine::Tweens::NewSequence();
    _widgetShowSequence.SetLink(gameObject());
    _widgetShowSequence.AppendInterval(AppearanceDuration);
    _widgetShowSequence.OnComplete([this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired())
            OnAppeared();
    });
}

void WinScreenWidgets::OnAppeared() {
    std::weak_ptr<int> alive = _alive;
    Utils::AsyncOperationManager::ExecuteSingle(
        [this, alive](Core::Tasks::CancellationToken token) -> Core::Tasks::Task<> {
            // Tested when the operation starts, since the member coroutine below must not be
            // entered through a destroyed object.
            if (alive.expired())
                return Core::Tasks::CompletedTask();
            return OnAppearedAsync(token);
        },
        "OnAppearedAsync");
}

Core::Tasks::Task<> WinScreenWidgets::OnAppearedAsync(Core::Tasks::CancellationToken token) {
    // This copy lives in the coroutine's frame, so it can still be read after a co_await during
    // which the object was destroyed. Reading _alive itself at that point would touch freed
    // memory.
    std::weak_ptr<int> alive = _alive;
    // The list is a member and keeps the tasks of an earlier run, so it is emptied before
    // subscribers append to it.
    _beforeWidgetsAnimationTasks.clear();
    _beforeWidgetsAnimation.Invoke(_beforeWidgetsAnimationTasks);
    // The loop runs over a local copy because the member may change or disappear while a task is
    // suspended.
    const std::vector<BeforeTask> tasks = _beforeWidgetsAnimationTasks;
    for (const BeforeTask& task : tasks) {
        std::exception_ptr failure;
        try {
            co_await task();
        } catch (...) {
            // The exception is only stored here, so that the alive test comes before Crashlytics,
            // a member, is read. A failed task is logged and does not stop the ones after it.
            failure = std::current_exception();
        }
        // A task ended by the screen's teardown resumes here after the
        // widgets are gone: nothing of them may be touched then.
        if (alive.expired())
            co_return;
        if (failure) {
            if (const auto& reporter = Crashlytics) {
                reporter->LogException(Describe(failure), "WinScreenWidgets.OnAppearedAsync");
            }
        }
        // Cancellation ends the flow at this point, before the next task or the cards' animations.
        if (token.IsCancellationRequested())
            co_return;
    }
    PlayWidgetsIsolatedAnimations();
}

// Plays the front card and returns; its finish callback calls this method again. With A and B
// queued, A plays, then B, and the third call finds the queue empty and ends the flow.
void WinScreenWidgets::PlayWidgetsIsolatedAnimations() {
    if (_animatedWidgets.empty()) {
        // Without an earlier scroll the flow ends at once. Otherwise AnimationFinished waits for
        // the scroll back to the top, and the exchange clears the flag so that this happens once.
        if (!std::exchange(_scrolledToCard, false)) {
            _animationFinished.Invoke();
            return;
        }
        // The list went down to a card for its animation; once every card has
        // played it comes back, so the result's title and score show again.
        ScrollTo(1, [this, alive = std::weak_ptr<int>(_alive)] {
            if (!alive.expired())
                _animationFinished.Invoke();
        });
        return;
    }
    std::shared_ptr<IAbstractWidgetController> card = _animatedWidgets.front();
    const auto launch = [this, card, alive = std::weak_ptr<int>(_alive)] {
        if (alive.expired())
            return;
        // Taken off the queue before it plays, so the next call finds the following card at the
        // front.
        std::erase(_animatedWidgets, card);
        // Set before LaunchAnimation because a card may finish inside that call, and its callback
        // is ignored unless _animating is this card.
        _animating = card;
        card->LaunchAnimation([this, card, alive] {
            // A card removed mid-animation has handed the turn on already.
            if (alive.expired() || _animating != card)
                return;
            // Cleared before the follow-up actions. If it stayed set during a reward screen,
            // RemoveWidget could start the next card, and the callback below would then start one
            // more.
            _animating.reset();
            PerformActionsOnAnimationFinished(*card, [this, alive] {
                if (!alive.expired())
                    PlayWidgetsIsolatedAnimations();
            });
        });
    };
    if (card->IsNeedFocusForAnimation())
        ScrollToWidget(*card, launch);
    else
        launch();
}

void WinScreenWidgets::PerformActionsOnAnimationFinished(const IAbstractWidgetController& card,
                                                         std::function<void()> onComplete) {
    if (_avatars->IsAvatarsWidget(card))
        HandleAvatarsWidgetAnimationFinished(std::move(onComplete));
    else
        onComplete();
}

// Forms a loop with RepeatAvatarWidgetAnimation: a reward screen opens, closes, the card animates
// again and the next reward is tried. With two rewards waiting, the third TryOpenRewardScreen
// returns false and onComplete runs, which lets the queue move on.
void WinScreenWidgets::HandleAvatarsWidgetAnimationFinished(std::function<void()> onComplete) {
    IWinScreenAvatars::Colors colors;
    // The window's first colour goes to both the top and the bottom and its second to the centre;
    // without data the avatars' defaults fill the same places.
    colors.Top = _data ? _data->Top : _avatars->DefaultTopColor();
    colors.Centre = _data ? _data->Bottom : _avatars->DefaultMiddleColor();
    colors.Bottom = colors.Top;
    // Either the closing screen or, when none opens, this call goes on.
    auto next = std::make_shared<std::function<void()>>(std::move(onComplete));
    const bool opened =
        _avatars->TryOpenRewardScreen(Placement, colors, [this, next, alive = std::weak_ptr<int>(_alive)] {
            if (!alive.expired())
                RepeatAvatarWidgetAnimation(*next);
        });
    // The continuation sits in shared storage because both the closing callback and this line need
    // it after the move.
    if (!opened)
        (*next)();
}

void WinScreenWidgets::RepeatAvatarWidgetAnimation(std::function<void()> onComplete) {
    // The card is looked up again because RemoveWidget may have taken it out while the reward
    // screen was open; the queue then simply goes on.
    const auto found = std::find_if(_widgets.begin(), _widgets.end(),
                                    [this](const auto& card) { return _avatars->IsAvatarsWidget(*card); });
    if (found == _widgets.end()) {
        onComplete();
        return;
    }
    // Held weakly so that the delay does not prolong the card's life; if it has gone by the time
    // the delay ends, onComplete runs instead.
    std::weak_ptr<IAbstractWidgetController> avatars = *found;
    Engine::Tween wait = Engine::Tweens::DelayedCall(
        AvatarsRepeatDelay,
        [this, avatars, onComplete = std::move(onComplete), alive = std::weak_ptr<int>(_alive)] {
            if (alive.expired())
                return;
            const auto card = avatars.lock();
            Engine::Behaviour* widget = card ? card->WidgetInstance() : nullptr;
            if (!card || !widget) {
                onComplete();
                return;
            }
            // An inactive card is not animated, and the next reward is tried straight away.
            if (card->HasAnimation() && widget->gameObject()->activeInHierarchy()) {
                card->LaunchAnimation([this, onComplete, alive] {
                    if (!alive.expired())
                        HandleAvatarsWidgetAnimationFinished(onComplete);
                });
            } else {
                HandleAvatarsWidgetAnimationFinished(onComplete);
            }
        },
        false);
    wait.SetLink(gameObject());
}

void WinScreenWidgets::ScrollToWidget(const IAbstractWidgetController& card,
                                      std::function<void()> onComplete) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* target = card.Transform();
    // With nothing to scroll, the card's animation still has to start, so onComplete runs at once.
    // _scrolledToCard stays unset and no return scroll follows.
    if (!scroll || !target || !scroll->content()) {
        onComplete();
        return;
    }
    // The target position is computed from the laid-out rectangles, so the layout has to be
    // current first.
    RebuildLayout();
    _scrolledToCard = true;
    ScrollTo(UI::ScrollRectExtensions::CalculateNormalizedScrollPosition(*scroll, *target).y,
             std::move(onComplete));
}

void WinScreenWidgets::ScrollTo(float normalizedY, std::function<void()> onComplete) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) {
        onComplete();
        return;
    }
    // The tween outlives this call, so its functions hold a handle and look the scroll up at each
    // step instead of keeping a raw pointer.
    const Engine::Handle<Engine::ScrollRect> handle(scroll);
    Engine::Tween tween = Engine::Tweens::Value(
        [handle] { return handle.Get() ? handle.Get()->verticalNormalizedPosition() : 0.0f; },
        [handle](float y) {
            Engine::ScrollRect* s = handle.Get();
            if (!s)
                return;
            // The player's scrolling may be locked while the cards play; the
            // list still moves to the card.
            const bool vertical = s->vertical();
            s->SetVertical(true);
            s->SetNormalizedPosition({s->normalizedPosition().x, y});
            s->SetVertical(vertical);
        },
        normalizedY, ScrollToWidgetDuration);
    tween.SetLink(gameObject());
    tween.OnComplete(std::move(onComplete));
}

// Rebuilds immediately, because callers such as ScrollToWidget and ShowLogic depend on the
// resulting sizes in their next statements.
void WinScreenWidgets::RebuildLayout() {
    Engine::RectTransform* parent = _widgetsParent.Get();
    if (parent)
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

void WinScreenWidgets::ClearWidgets() {
    // Subscriptions go first, so that no card handler runs while the cards and their spacers are
    // being dropped.
    _cardSubscriptions.clear();
    _widgets.clear();
    _animating.reset();
    // The keys are card addresses. Left behind, they could match a later card allocated at the
    // same address.
    _emptySpaces.clear();
}

void WinScreenWidgets::RemoveWidget(const VaneUI::Widgets::VaneWidgetId& id) {
    const auto named = [&id](const std::shared_ptr<IAbstractWidgetController>& card) {
        // A card without an id matches nothing and stays.
        const VaneUI::Widgets::VaneWidgetId* own = card->WidgetId();
        return own && *own == id;
    };
    std::erase_if(_widgetsToShow, named);
    std::erase_if(_animatedWidgets, named);
    // Keeps the removed cards alive until the end of the method, since their addresses are still
    // needed to find their spacers.
    std::vector<std::shared_ptr<IAbstractWidgetController>> gone;
    std::ranges::copy_if(_widgets, std::back_inserter(gone), named);
    std::erase_if(_widgets, named);
    // The last card keeps no spacer: the one before it gives its up.
    const bool lastGone = !gone.empty() && !SpacerOf(gone.back().get());
    for (const auto& card : gone) {
        card->Hide();
        if (Engine::GameObject* spacer = SpacerOf(card.get()))
            Engine::Object::Destroy(spacer);
        _emptySpaces.erase(card.get());
        if (Engine::RectTransform* rect = card->Transform())
            rect->gameObject()->SetActive(false);
    }
    if (lastGone && !_widgets.empty()) {
        if (Engine::GameObject* spacer = SpacerOf(_widgets.back().get())) {
            Engine::Object::Destroy(spacer);
            _emptySpaces.erase(_widgets.back().get());
        }
    }
    RebuildLayout();
    if (_animating && named(_animating)) {
        // Cleared first, so a late finish callback from the removed card no longer matches and
        // cannot advance the queue a second time.
        _animating.reset();
        PlayWidgetsIsolatedAnimations();
    }
}

void WinScreenWidgets::OnDestroy() {
    _widgetShowSequence.Kill();
    ClearWidgets();
    // From here on, the deferred callbacks that captured a weak_ptr find it expired and return
    // without touching this object.
    _alive.reset();
}

} // namespace Corvane::Tallyrun::GameUi
