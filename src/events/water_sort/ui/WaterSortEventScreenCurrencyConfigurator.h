#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "events/water_sort/ui/WaterSortCounterLayout.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

// The event screen's moves counter button: icon, number and an optional
// advert badge, its frame following the number's width or taking fixed
// layouts, and a short pulse when the number changes. Main thread.
class WaterSortEventScreenCurrencyConfigurator final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortEventScreenCurrencyConfigurator>& d);

    // One fixed layout: the frame's width, the number's size and position.
    struct FixedLayout {
        float Width = 0;
        Engine::Vector2 TextSizeDelta;
        Engine::Vector2 TextAnchoredPosition;
    };

    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Engine::RectTransform> _adsContent;
    WaterSortCounterLayout _layout;
    // True: the frame follows the number; false: the fixed layouts.
    bool _updateContentSize = true;
    FixedLayout _default;
    FixedLayout _adsBadge;

    void SetAdsBadgeState(bool isEnabled);
    void Configure(const std::string& formattedCount);
    void UpdateSizeDynamic();
    void UpdateConstantSize();
    // The pulse to a new number: scale and alpha down, the new text, back up
    // (0.15 s each way); the frame's width follows in 0.3 s. The same number
    // starts none; a new one completes the running pulse first.
    void UpdateCurrencyAnimated(const std::string& formattedCount);
    void KillSequence();
    bool IsPulsing() const { return _sequence && _sequence->IsActive(); }
    void Subscribe(std::function<void()> onClick);
    void Unsubscribe();

protected:
    void OnDestroy() override;

private:
    float IconWidth() const;

    std::optional<Engine::Sequence> _sequence;
    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
