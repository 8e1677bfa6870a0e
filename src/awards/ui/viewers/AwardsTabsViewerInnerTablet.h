#pragma once

#include "awards/ui/viewers/AwardsTabsViewerBase.h"
#include "base/Subscription.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class Image;
} // namespace Corvane::Engine

namespace Corvane::Awards::UI {

// The awards page inside another window on tablets: the lists lie on top
// of each other in a card (the island) that is as tall as the current
// list's visible content and follows it as it scrolls. Selecting another
// tab resizes the card and cross-fades the lists in 0.3 s; a select during
// a switch first completes it. Horizontal drags do nothing here.
class AwardsTabsViewerInnerTablet final : public AwardsTabsViewerBase {
public:
    static constexpr float SwitchSeconds = 0.3f;
    static constexpr float FadeSeconds = 0.15f;

    static void DescribeCopy(Engine::CopyDescription<AwardsTabsViewerInnerTablet>& d);

    Engine::Handle<Engine::Image> _background;
    float _offsetWithSegmented = 44;
    float _bottomScrollsOffset = 24;

    void ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented) override;
    void HideLogic() override;
    void OnOrientationChanged() override;
    void Select(int index) override;

    // The card's height for the list: its content less the scrolled part
    // and the bottom space, plus the selector's offset when it shows.
    float IslandHeight(const AwardsTabView& tab) const;
    bool IsSwitching() const { return _sequence.IsActive(); }

protected:
    void ShowTabsRects(const std::vector<AwardsTabView*>& tabs) override;
    void ConfigureTabCreated(AwardsTabView& tab) override;
    void ConfigureTab(AwardsTabView& tab) override;
    void OnDestroy() override;

private:
    void ConfigureIsland();
    void SetIslandHeight(float height);
    void OnListMoved(int tabIndex);

    Engine::Tween _sequence;
    Engine::Coroutine _rotation;
    std::vector<Base::Subscription> _listEvents;
    bool _isSubscribedInternal = false;
};

} // namespace Corvane::Awards::UI
