#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "events/framework/ui/banners/EventKitEventBanner.h"
#include "events/framework/ui/timer/EventKitCountdown.h"
#include "events/water_sort/ui/IWaterSortBannerEvent.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class Image;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsThemedColorList;
class CommonEventsThemedStateList;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortEventBannerCurrencyConfigurator;
class WaterSortEventBannerPlayButtonConfigurator;
class WaterSortEventGradient;

enum class WaterSortEventBannerState { Default = 0, Completed = 1 };

// The water sort event's card in the main menu's banner strip: while the
// event runs its moves, a countdown to its end and a play button; once it
// is finished its completed content. A tap on an active event's card opens
// its screen. The timer and moves groups shrink together when the top row
// is too narrow for both. Every part but the rectangle is optional. Main
// thread.
class WaterSortEventBanner final : public Core::EventKitEventBanner<IWaterSortBannerEvent> {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortEventBanner>& d);
    // The scale of the timer and moves groups in a top row `width` wide:
    // W / N below N = both groups' widths + the minimum space, else 1.
    static float FitScale(float width, float timerWidth, float movesWidth, float minSpace);

    Engine::Handle<Engine::RectTransform> _topContentParentRect;
    Engine::Handle<Engine::RectTransform> _timerParentRect;
    Engine::Handle<Engine::RectTransform> _currencyParentRect;
    float _minSpace = 4;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<WaterSortEventGradient> _backgroundGradient;
    Engine::Handle<WaterSortEventBannerPlayButtonConfigurator> _playButtonConfigurator;
    Engine::Handle<WaterSortEventBannerCurrencyConfigurator> _bannerCurrency;
    Engine::Handle<Engine::GameObject> _completedContent;
    Engine::Handle<Engine::GameObject> _defaultContent;
    Engine::Handle<Engine::GameObject> _timerContent;
    Engine::Handle<Engine::GameObject> _currencyContent;
    Engine::Handle<Core::CommonEventsThemedColorList> _themedColors;
    Engine::Handle<Core::CommonEventsThemedStateList> _themedStates;
    std::vector<Engine::Handle<Core::CommonEventsLocalizedTextText>> _localizedTexts;
    Engine::Handle<Engine::Image> _backgroundImage;
    Engine::Handle<Engine::Image> _playButtonImage;
    Engine::Handle<Engine::Image> _currencyCountContentImage;
    Engine::Handle<Engine::Image> _timerContentImage;
    Engine::Handle<Engine::Image> _backgroundShadowImage;
    Engine::Handle<Engine::Image> _backgroundBottomImage;
    Engine::Handle<Engine::Image> _currencyImage;
    Engine::Handle<Engine::Image> _timerImage;
    Engine::Handle<Engine::Image> _plantImage;

    void Configure(IEventBannerHolder& holder, std::uint32_t eventId) override;
    void Show(std::function<void()> onDone) override;
    void Hide(std::function<void()> onDone) override;
    // Contents, button, moves and countdown from the event as it is now.
    void UpdateView();

    WaterSortEventBannerState State() const { return _state; }

protected:
    void OnDestroy() override;

private:
    void ApplySprites(IWaterSortBannerEvent& ev);
    void UpdateTimers(IWaterSortBannerEvent& ev);
    void OnClick() override;
    void StartFit();
    void StopFit();
    Engine::Routine FitTopContent();
    // Without an event, whose flags choose the hide, or without banner data:
    // at once, with no animation and no hidden notice.
    void HideWithoutEvent(std::function<void()> onDone);

    WaterSortEventBannerState _state = WaterSortEventBannerState::Default;
    Core::EventKitCountdown _countdown;
    Engine::Coroutine _fit;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
