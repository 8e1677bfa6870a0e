// The daily result screens' cards: made from the game's entries, placed by
// priority with their spacers, faded in one after the other, then each
// card's own animation in turn.
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreenMath.h"
#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/win/WinScreenWidgetsTracker.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/VaneWidgetData.h"

#include <algorithm>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

namespace M = DailyChallengeResultScreenMath;
namespace T = Engine::Tweens;

// The gap is an object of its own with only a preferred height, so the column's layout does the
// spacing and a gap can be switched off together with its card.
Engine::GameObject* MakeSpacer(Engine::Transform* parent) {
    Engine::GameObject* spacer = Engine::GameObject::Create("EmptySpace", parent);
    spacer->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(
        DailyChallengeResultScreen::SpaceBetweenWidgets);
    return spacer;
}

// On a tablet the cards keep a phone's width, centred in the list; the
// list's other rows still span it.
void FitCardToPhoneWidth(Engine::GameObject& card, const Engine::VerticalLayoutGroup& column) {
    auto* element = card.GetComponent<Engine::LayoutElement>();
    if (!element) {
        card.AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);
        return;
    }
    // TabletWidgetWidth is measured across the column's padding, so the padding comes off first: a
    // width of 600 with 20 on each side would leave the card 560.
    element->SetPreferredWidth(DailyChallengeResultScreen::TabletWidgetWidth -
                               static_cast<float>(column.padding().horizontal()));
    element->SetFlexibleWidth(-1);
}

} // namespace

// Rebuilds the list from _settings: old cards go, each entry of both kits becomes a hidden
// adapter, then cards and spacers are put in order and the layout is rebuilt. Without a scroll
// rect or its content it returns before clearing, so the old cards stay. The cards appear only in
// ShowWidgetsAnimation.
void DailyChallengeResultScreen::UpdateWidgets() {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content)
        return;
    ClearWidgets();
    // Rows already in the content stay ahead of the cards: this count is handed to Place as the
    // first index to use.
    const int firstChild = content->childCount();
    bool anyShown = false;
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    const bool tablet = column && Utils::ScreenUtils::IsTablet();
    // With forced expansion on, the column would stretch the cards again and undo the width given
    // by FitCardToPhoneWidth.
    if (tablet) {
        column->SetChildForceExpandWidth(false);
        column->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    }
    // CreateInstance has to come first, since an adapter without a card ignores the calls that
    // follow.
    const auto add = [&](std::unique_ptr<DailyChallengeWidgetAdapterBase> adapter, bool spacer) {
        adapter->CreateInstance(content);
        adapter->Initialize();
        if (Engine::GameObject* view = adapter->GetInstanceView(); view && tablet)
            FitCardToPhoneWidth(*view, *column);
        // The card is asked on the left of the ||, so it is asked even when an earlier one has
        // already answered yes. The answer is taken before Hide.
        anyShown = adapter->GetWidgetStateOnShow() || anyShown;
        adapter->Hide();
        if (Engine::CanvasGroup* group = adapter->Group())
            group->SetAlpha(0);
        // Subscribed only after the Hide above, so hiding a new card doesn't run
        // OnWidgetStateChanged over a half-built list.
        _widgetEvents.push_back(adapter->OnShow().Subscribe([this] { OnWidgetStateChanged(); }));
        _widgetEvents.push_back(adapter->OnHide().Subscribe([this] { OnWidgetStateChanged(); }));
        if (spacer)
            _spacers.emplace_back(MakeSpacer(content));
        _widgets.push_back(std::move(adapter));
    };
    const Engine::Canvas* canvas = GetComponent<Engine::Canvas>();
    for (std::size_t i = 0; i < _settings.Widgets.size(); ++i) {
        const DailyChallengeWidgetPair& pair = _settings.Widgets[i];
        // Positions count from 1 in the order of the settings, before the sort by priority: the
        // third entry gets 3 even if it ends up at the top.
        if (pair.Data && pair.Data->AnalyticsData)
            pair.Data->AnalyticsData->WidgetPosition = static_cast<std::int32_t>(i + 1);
        // A wallet card sorts one step above this screen's canvas: order 10 gives 11, and no
        // canvas gives 1 with no override. This must be set before add, which passes the data to
        // the card in Initialize.
        if (auto* wallet = dynamic_cast<VaneUI::Wallet::VaneWalletsWidgetData*>(pair.Data.get())) {
            wallet->SortingIndex = (canvas ? canvas->sortingOrder() : 0) + 1;
            wallet->IsOverrideSorting = canvas && canvas->overrideSorting();
        }
        add(std::make_unique<DailyChallengeWidgetAdapter>(pair.WidgetTemplate, pair.Data, pair.Priority),
            true);
    }
    const std::size_t legacy = _settings.WidgetsLegacy.size();
    // Only the last older card goes without a spacer, so two current and three older cards make
    // five cards and four spacers. With no older cards there are as many spacers as cards.
    for (std::size_t j = 0; j < legacy; ++j) {
        const DailyChallengeWidgetPairLegacy& pair = _settings.WidgetsLegacy[j];
        add(std::make_unique<DailyChallengeWidgetLegacyAdapter>(pair.WidgetTemplate, pair.Data,
                                                                pair.Priority),
            j + 1 < legacy);
    }
    // The sort works on indices because the adapters can only be moved. With lower first,
    // priorities 5, 1, 3 give the order 1, 2, 0. Each index may come up only once, as its pointer
    // is empty after the move. The adapters themselves stay where they are in memory, so callbacks
    // that hold their address remain valid.
    std::vector<int> priorities;
    for (const auto& widget : _widgets)
        priorities.push_back(widget->Priority);
    std::vector<std::unique_ptr<DailyChallengeWidgetAdapterBase>> sorted;
    for (const int index : M::OrderByPriority(priorities))
        sorted.push_back(std::move(_widgets[static_cast<std::size_t>(index)]));
    _widgets = std::move(sorted);
    const M::Placement placement =
        M::Place(firstChild, static_cast<int>(_widgets.size()), static_cast<int>(_spacers.size()));
    // From here on spacer k belongs to the card at sorted place k, whichever card it was made
    // with; OnWidgetStateChanged relies on this pairing. There may be one spacer fewer than cards,
    // hence the check on k.
    for (std::size_t k = 0; k < _widgets.size(); ++k) {
        if (Engine::RectTransform* card = _widgets[k]->Transform())
            card->SetSiblingIndex(placement.CardSibling[k]);
        if (k < placement.SpacerSibling.size()) {
            if (Engine::GameObject* spacer = _spacers[k].Get())
                spacer->transform()->SetSiblingIndex(placement.SpacerSibling[k]);
        }
    }
    // The cards have all been told to hide by now, so the layout goes by what they answered
    // beforehand and not by which are active.
    UpdateWidgetLayout(anyShown);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

// Order matters: the cards are unsubscribed while _widgets still lists them, and the screen's own
// subscriptions are dropped before the views are destroyed, so a card on its way out can't call
// OnWidgetStateChanged. _animatedWidgets holds plain pointers to adapters owned by _widgets, so it
// has to be emptied along with it.
void DailyChallengeResultScreen::ClearWidgets() {
    UnsubscribeWidgets();
    _widgetEvents.clear();
    for (const auto& widget : _widgets) {
        if (Engine::GameObject* view = widget->GetInstanceView())
            Engine::Object::Destroy(view);
    }
    for (const auto& spacer : _spacers) {
        if (Engine::GameObject* object = spacer.Get())
            Engine::Object::Destroy(object);
    }
    _widgets.clear();
    _spacers.clear();
    _animatedWidgets.clear();
}

void DailyChallengeResultScreen::UpdateWidgetLayout(bool hasWidgets) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll)
        return;
    scroll->SetEnabled(hasWidgets);
    // With scrolling off the player couldn't bring a displaced list back, so the content returns
    // to its origin.
    if (!hasWidgets && scroll->content())
        scroll->content()->SetAnchoredPosition({0, 0});
    for (const auto& element : _widgetsDependentLayoutElements) {
        if (DailyChallengeWinScreenWidgetsDependentLayoutElement* e = element.Get())
            e->SetHasWidgets(hasWidgets);
    }
    for (const auto& space : _dynamicEmptySpaces) {
        if (DailyChallengeWinScreenDynamicEmptySpace* s = space.Get())
            s->SetHasWidgets(hasWidgets);
    }
}

// Runs on a card's show or hide event and brings the rest in line with the cards' real state.
// Spacer k follows card k: with three cards, hiding the middle one also switches off the second
// spacer, so one gap is left between the outer two and not a double one.
void DailyChallengeResultScreen::OnWidgetStateChanged() {
    bool visible = false;
    for (std::size_t k = 0; k < _widgets.size(); ++k) {
        Engine::GameObject* view = _widgets[k]->GetInstanceView();
        const bool active = view && view->activeSelf();
        visible = visible || active;
        if (k < _spacers.size()) {
            if (Engine::GameObject* spacer = _spacers[k].Get(); spacer && spacer->activeSelf() != active)
                spacer->SetActive(active);
        }
    }
    UpdateWidgetLayout(visible);
    UpdateDynamicEmptySpace();
    if (Engine::ScrollRect* scroll = _scrollRect.Get(); scroll && scroll->content())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->content());
}

// Reveals the cards and pins the orientation until the animations are over. onSubscribe runs once
// the reveal has played. onFinallyDone follows at once if no card has an isolated animation;
// otherwise it is kept in _isolatedAfterPopups for later.
void DailyChallengeResultScreen::ShowWidgetsAnimation(std::function<void()> onSubscribe,
                                                      std::function<void()> onFinallyDone) {
    PinOrientation(true);
    DailyChallengeUtils::SafeKill(_widgetShowSequence, false);
    Engine::Sequence sequence = T::NewSequence();
    float at = M::FirstWidgetDelay;
    for (const auto& widget : _widgets) {
        widget->Show();
        if (Engine::CanvasGroup* group = widget->Group()) {
            group->SetAlpha(0);
            sequence.Insert(at, T::Alpha(group, 1, WidgetFadeSeconds));
        }
        if (Engine::RectTransform* rect = widget->ContentParent()) {
            // The resting place is read before the content is moved down by one spacing, and the
            // tween brings it back: with a spacing of 30, content resting at -100 starts from
            // -130.
            const Engine::Vector2 place = rect->anchoredPosition();
            rect->SetAnchoredPosition({place.x, place.y - SpaceBetweenWidgets});
            sequence.Insert(at, T::AnchoredPosition(rect, place, WidgetRiseSeconds));
        }
        // Only a card with an isolated animation moves the start time on. For a plain, an isolated
        // and another plain card, the first two start at FirstWidgetDelay and the third
        // IsolatedWidgetStep later.
        if (widget->HasAnimation() && widget->AnimationType() == UiElements::WidgetAnimationType::Isolated) {
            _animatedWidgets.push_back(widget.get());
            at += M::IsolatedWidgetStep;
        }
    }
    // On this path the orientation stays pinned and WidgetAnimationsDone is not called yet;
    // PlayWidgetsIsolatedAnimations does both when its queue runs out.
    if (!_animatedWidgets.empty()) {
        sequence.AppendCallback(
            [this, onSubscribe = std::move(onSubscribe), onFinallyDone = std::move(onFinallyDone)]() mutable {
                if (onSubscribe)
                    onSubscribe();
                // The cards' own animations play once the rate-us prompt is over.
                _isolatedAfterPopups = std::move(onFinallyDone);
            });
    } else {
        sequence.OnComplete(
            [this, onSubscribe = std::move(onSubscribe), onFinallyDone = std::move(onFinallyDone)] {
                if (onSubscribe)
                    onSubscribe();
                if (onFinallyDone)
                    onFinallyDone();
                PinOrientation(false);
                WidgetAnimationsDone();
            });
    }
    sequence.SetLink(gameObject());
    _widgetShowSequence = sequence;
    sequence.Play();
}

// Plays the queued cards one at a time: each animation's completion calls this method again and
// passes onFinallyDone along. With two cards the first call launches one, the second the other,
// and the third finds the queue empty and finishes.
void DailyChallengeResultScreen::PlayWidgetsIsolatedAnimations(std::function<void()> onFinallyDone) {
    if (_animatedWidgets.empty()) {
        WidgetAnimationsDone();
        PinOrientation(false);
        if (onFinallyDone)
            onFinallyDone();
        return;
    }
    DailyChallengeWidgetAdapterBase* widget = _animatedWidgets.front();
    // The card leaves the queue at launch, not before the scroll. The front is compared again
    // because the queue may have changed while the list was scrolling, and popping an empty one is
    // undefined.
    auto launch = [this, widget, onFinallyDone = std::move(onFinallyDone)]() mutable {
        if (!_animatedWidgets.empty() && _animatedWidgets.front() == widget)
            _animatedWidgets.pop_front();
        widget->LaunchAnimation([this, onFinallyDone = std::move(onFinallyDone)]() mutable {
            PlayWidgetsIsolatedAnimations(std::move(onFinallyDone));
        });
    };
    if (widget->IsNeedFocusForAnimation()) {
        ScrollToWidget(*widget, std::move(launch));
    } else {
        launch();
    }
}

void DailyChallengeResultScreen::ScrollToWidget(DailyChallengeWidgetAdapterBase& widget,
                                                std::function<void()> onComplete) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* card = widget.Transform();
    // With nothing to scroll, completion is still reported, or the waiting animation would never
    // launch and the chain would stop.
    if (!scroll || !card || !scroll->viewport() || !scroll->content()) {
        if (onComplete)
            onComplete();
        return;
    }
    // Corners 0 and 1 are the bottom and top of the left edge, so their mean is the centre height:
    // a card from 100 to 300 is centred at 200.
    const auto view = scroll->viewport()->GetWorldCorners();
    const auto bounds = card->GetWorldCorners();
    const float target = M::ScrollPositionToCentre(
        scroll->verticalNormalizedPosition(), (view[0].y + view[1].y) / 2, (bounds[0].y + bounds[1].y) / 2,
        scroll->content()->rect().height, scroll->viewport()->rect().height);
    DailyChallengeUtils::SafeKill(_scrollTween, false);
    // The tween holds a handle and not the pointer, so a step taken after the scroll rect is gone
    // reads 0 and writes nothing.
    const Engine::Handle<Engine::ScrollRect> handle = scroll;
    Engine::Tween tween =
        T::Value([handle] { return handle.Get() ? handle.Get()->verticalNormalizedPosition() : 0.0f; },
                 [handle](float y) {
                     if (Engine::ScrollRect* s = handle.Get())
                         s->SetNormalizedPosition({s->horizontalNormalizedPosition(), y});
                 },
                 target, ScrollToWidgetSeconds);
    tween.SetLink(gameObject()).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
    _scrollTween = tween;
}

// Without a controller in the context this does nothing.
void DailyChallengeResultScreen::PinOrientation(bool pinned) {
    if (const auto root = DailyChallengeContext::GetInstance<DailyChallengeController>()) {
        pinned ? root->DisableAutorotation() : root->EnableAutorotation();
    }
}

void DailyChallengeResultScreen::WidgetAnimationsDone() {
    if (_settings.WidgetAnimationComplete)
        _settings.WidgetAnimationComplete();
    if (_extension)
        _extension->OnWidgetsAnimationFinished();
}

// Lists, from top to bottom, the analytics names of active cards whose full height lies within the
// viewport.
std::vector<std::string> DailyChallengeResultScreen::WidgetsInSight() const {
    std::vector<std::string> names;
    const Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll || !scroll->viewport())
        return names;
    const auto view = scroll->viewport()->GetWorldCorners();
    for (const auto& widget : _widgets) {
        const Engine::Behaviour* card = widget->WidgetInstance();
        const Engine::RectTransform* rect = widget->Transform();
        if (!card || !rect || !card->gameObject()->activeInHierarchy())
            continue;
        // The reports know cards by their classes' analytics names; the
        // others are never listed, as on the game's own result window.
        const auto name = GameUi::WinScreenWidgetsTracker::AnalyticsName(typeid(*card));
        if (!name)
            continue;
        // Half a unit of slack at either end: in a view from 0 to 1000, a card whose bottom is at
        // -0.3 still counts, while one at -1 doesn't.
        const auto corners = rect->GetWorldCorners();
        if (corners[0].y >= view[0].y - 0.5f && corners[1].y <= view[1].y + 0.5f)
            names.emplace_back(*name);
    }
    return names;
}

// The flag lets each card be subscribed once however often this is called. ClearWidgets resets it
// through UnsubscribeWidgets, so newly built cards need a new call.
void DailyChallengeResultScreen::SubscribeWidgets() {
    if (_widgetsSubscribed)
        return;
    _widgetsSubscribed = true;
    for (const auto& widget : _widgets)
        widget->Subscribe();
}

void DailyChallengeResultScreen::UnsubscribeWidgets() {
    if (!_widgetsSubscribed)
        return;
    _widgetsSubscribed = false;
    for (const auto& widget : _widgets)
        widget->Unsubscribe();
}

// Fades the screen out only after the OK button and only if the settings ask for it; otherwise the
// closing steps run before this method returns.
void DailyChallengeResultScreen::PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) {
    DailyChallengeUtils::SafeKill(_hideSequence, false);
    _hideSequence.reset();
    const auto finish = [this, hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
        _hideSequence.reset();
        if (hideLogic)
            hideLogic();
        if (onComplete)
            onComplete();
        // Last: the way to the calendar leaves the scene.
        OnHidden();
    };
    if (!_isOkButtonClicked || !_settings.NeedHideAnimation) {
        finish();
        return;
    }
    Engine::Sequence sequence = T::NewSequence();
    if (Engine::CanvasGroup* rays = _raysCanvasGroup.Get(); rays && _settings.NeedShowRays)
        sequence.Insert(0, T::Alpha(rays, 0, HideFadeSeconds));
    for (const auto& widget : _widgets) {
        if (Engine::CanvasGroup* group = widget->Group())
            sequence.Insert(0, T::Alpha(group, 0, HideFadeSeconds));
    }
    for (const auto& element : _hiddenElements) {
        if (Engine::Graphic* graphic = element.Get())
            sequence.Insert(0, T::Alpha(graphic, 0, HideFadeSeconds));
    }
    // The closing steps come at a fixed time, even if no element was there to fade.
    sequence.InsertCallback(HideSeconds, finish);
    sequence.SetLink(gameObject());
    _hideSequence = sequence;
    sequence.Play();
}

// A scroll stopped here doesn't launch its card's animation, so the isolated chain ends there too.
// _hideSequence is left alone; PlayHide looks after it.
void DailyChallengeResultScreen::KillAllSequences() {
    // Not completed: a completion would subscribe a screen that is going.
    DailyChallengeUtils::SafeKill(_widgetShowSequence, false);
    DailyChallengeUtils::SafeKill(_scrollTween, false);
}

} // namespace Corvane::Tallyrun::DailyChallenge
