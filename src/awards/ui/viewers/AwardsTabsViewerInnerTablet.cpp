/*
 * Stacks the lists in one card and keeps the card as tall as the current list needs. Since the
 * lists overlap, their canvas groups decide which one is seen and touched. Scroller events set the
 * height directly, while Select animates the height and both alphas in one sequence; a direct
 * change ends a running sequence first. The scroller subscriptions last from the first show until
 * HideLogic.
 */
#include "awards/ui/viewers/AwardsTabsViewerInnerTablet.h"

#include "awards/ui/scroller/VaneScrollV2.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Awards::UI {

namespace {

Engine::CanvasGroup* Group(const AwardsTabView& tab) {
    return tab.gameObject()->GetComponent<Engine::CanvasGroup>();
}

// Alpha alone would leave an invisible list on top that still catches touches, so interaction and
// raycasts change with it.
void SetShown(Engine::CanvasGroup* group, bool shown) {
    if (!group) {
        return;
    }
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

} // namespace

void AwardsTabsViewerInnerTablet::DescribeCopy(Engine::CopyDescription<AwardsTabsViewerInnerTablet>& d) {
    d.Base<AwardsTabsViewerBase>()
        .Reference(&AwardsTabsViewerInnerTablet::_background)
        .Field(&AwardsTabsViewerInnerTablet::_offsetWithSegmented)
        .Field(&AwardsTabsViewerInnerTablet::_bottomScrollsOffset);
}

float AwardsTabsViewerInnerTablet::IslandHeight(const AwardsTabView& tab) const {
    const VaneScrollV2* scroller = tab.Scroller();
    const float content = scroller ? scroller->GetContentHeight() - scroller->ScrollOffset() : 0;
    // With the default offsets, 600 of content scrolled by 100 gives 600 - 100 - 24 = 476, or 520
    // with the selector.
    return content - _bottomScrollsOffset + (WithSegmented() ? _offsetWithSegmented : 0);
}

void AwardsTabsViewerInnerTablet::ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex,
                                            bool withSegmented) {
    AwardsTabsViewerBase::ShowLogic(tabs, tabIndex, withSegmented);
    // Goes through the whole cache, not just this showing's tabs, because a list made for an
    // earlier showing may lie in the same place.
    for (const auto& [kind, tab] : Instantiated()) {
        SetShown(Group(*tab), false);
    }
    if (AwardsTabView* current = CurrentTab()) {
        SetShown(Group(*current), true);
    }
    ConfigureIsland();
    // Keeps a second show without a hide in between from subscribing to the same scrollers twice.
    if (!_isSubscribedInternal) {
        _isSubscribedInternal = true;
        for (AwardsTabView* tab : Tabs()) {
            if (VaneScrollV2* scroller = tab->Scroller()) {
                _listEvents.push_back(
                    scroller->ScrollUpdated.Subscribe([this](int index) { OnListMoved(index); }));
                _listEvents.push_back(
                    scroller->ContentPositionUpdate.Subscribe([this](int index) { OnListMoved(index); }));
            }
        }
    }
}

void AwardsTabsViewerInnerTablet::OnListMoved(int tabIndex) {
    if (tabIndex == CurrentIndex()) {
        ConfigureIsland();
    }
}

void AwardsTabsViewerInnerTablet::SetIslandHeight(float height) {
    if (Engine::Image* card = _background.Get()) {
        Engine::RectTransform* rect = card->rectTransform();
        rect->SetSizeDelta({rect->sizeDelta().x, height});
    }
}

void AwardsTabsViewerInnerTablet::ConfigureIsland() {
    // A running switch would overwrite the height set below. Its kill also settles both alphas, so
    // scrolling the current list during a switch ends the fade too.
    _sequence.Kill();
    if (const AwardsTabView* current = CurrentTab()) {
        SetIslandHeight(IslandHeight(*current));
    }
}

void AwardsTabsViewerInnerTablet::ShowTabsRects(const std::vector<AwardsTabView*>& tabs) {
    for (AwardsTabView* tab : tabs) {
        Engine::RectTransform* rect = tab->rectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        // With stretched anchors the size is relative to the parent: in a parent 800 tall, the
        // default 24 makes the list 776 tall, and the top pivot leaves the gap at the bottom.
        rect->SetSizeDelta({0, -_bottomScrollsOffset});
        rect->SetAnchoredPosition({0, 0});
    }
}

void AwardsTabsViewerInnerTablet::ConfigureTabCreated(AwardsTabView& tab) {
    if (VaneScrollV2* scroller = tab.Scroller()) {
        scroller->SetParentCompomentsNull();
    }
    ConfigureTab(tab);
}

void AwardsTabsViewerInnerTablet::ConfigureTab(AwardsTabView& tab) {
    tab.SetLayout(DeviceLayout(true, _rootRt ? _rootRt->rect().height : 0));
}

void AwardsTabsViewerInnerTablet::Select(int index) {
    if (!IsIndex(index)) {
        return;
    }
    // A switch still running ends at once (its kill sets both alphas).
    _sequence.Kill();
    // The old tab and the height are read before the base Select, which replaces the current index
    // and can resize the card.
    AwardsTabView* old = CurrentTab();
    Engine::Image* card = _background.Get();
    const float shownHeight = card ? card->rectTransform()->sizeDelta().y : 0;
    AwardsTabsViewerBase::Select(index);
    // Building the new list reports it as the current tab's, which snaps
    // the card to its height; the switch animates from the height shown.
    SetIslandHeight(shownHeight);
    AwardsTabView* next = CurrentTab();
    // Selecting the current tab again gives no group to fade out; otherwise one group would be
    // driven to 0 and to 1.
    Engine::CanvasGroup* oldGroup = old && old != next ? Group(*old) : nullptr;
    Engine::CanvasGroup* newGroup = Group(*next);
    if (oldGroup) {
        oldGroup->SetInteractable(false);
        oldGroup->SetBlocksRaycasts(false);
    }
    if (newGroup) {
        newGroup->SetInteractable(true);
        newGroup->SetBlocksRaycasts(true);
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (card) {
        Engine::RectTransform* rect = card->rectTransform();
        sequence.Join(
            Engine::Tweens::SizeDelta(rect, {rect->sizeDelta().x, IslandHeight(*next)}, SwitchSeconds)
                .SetEase(Engine::Ease::InOutCubic));
    }
    if (oldGroup) {
        sequence.Join(Engine::Tweens::Alpha(oldGroup, 0, FadeSeconds).SetEase(Engine::Ease::InOutCubic));
    }
    if (newGroup) {
        // Starts when the fade-out ends: the old list is gone at 0.15 s and the new one is full at
        // 0.3 s, together with the card's resize.
        sequence.Insert(FadeSeconds,
                        Engine::Tweens::Alpha(newGroup, 1, FadeSeconds).SetEase(Engine::Ease::InOutCubic));
    }
    // The callback keeps handles and checks them, as a group may be destroyed before the sequence
    // is killed.
    const Engine::Handle<Engine::CanvasGroup> from(oldGroup);
    const Engine::Handle<Engine::CanvasGroup> to(newGroup);
    sequence.SetEase(Engine::Ease::Linear);
    sequence.SetIgnoreTimeScale(true);
    sequence.SetLink(gameObject());
    sequence.OnKill([from, to] {
        if (from) {
            from->SetAlpha(0);
        }
        if (to) {
            to->SetAlpha(1);
        }
    });
    _sequence = sequence;
}

void AwardsTabsViewerInnerTablet::HideLogic() {
    AwardsTabsViewerBase::HideLogic();
    _sequence.Kill();
    // The subscriptions and the flag are cleared together, so the next show subscribes to the
    // scrollers of its own tabs.
    _listEvents.clear();
    _isSubscribedInternal = false;
}

void AwardsTabsViewerInnerTablet::OnOrientationChanged() {
    // Both steps wait two frames after the call. The lists are set up before the card, whose
    // height comes from their content.
    _rotation = Extensions::GamehostEngineComponentExt::DelayFrames(
        this,
        [this] {
            AwardsTabsViewerBase::OnOrientationChanged();
            ConfigureIsland();
        },
        2);
}

void AwardsTabsViewerInnerTablet::OnDestroy() {
    _sequence.Kill();
}

} // namespace Corvane::Awards::UI
