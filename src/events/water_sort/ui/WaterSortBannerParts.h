#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::UiElements {
class UIGradient;
}
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
}

// The small pieces the water sort banner is made of. Main thread.
namespace Corvane::Tallyrun::Events::WaterSort {

// The moves chip: icon and number, as wide as both with three offsets.
class WaterSortEventBannerCurrencyConfigurator final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortEventBannerCurrencyConfigurator>& d);
    // A 40-wide number and a 24-wide icon with the default offset: 76.
    static float RootWidth(float textWidth, float iconWidth, float offset) {
        return textWidth + 3 * offset + iconWidth;
    }

    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::TextComponent> _text;
    float _offset = 4;

    void Configure(const std::string& formattedCount);
    void UpdateSize();
};

// The play button, as wide as its text with an offset each side, never
// under its minimum.
class WaterSortEventBannerPlayButtonConfigurator final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortEventBannerPlayButtonConfigurator>& d);
    // With the defaults: a 40-wide text 72 (the minimum), 60 wide 80.
    static float RootWidth(float textWidth, float minSize, float offset) {
        return std::max(minSize, textWidth + 2 * offset);
    }

    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localized;
    Engine::Handle<Engine::TextComponent> _text;
    float _minSize = 72;
    float _offset = 10;

    // Re-reads the text and follows its changes.
    void Configure();
    void UpdateSize();

protected:
    void OnDestroy() override { _textChanged.Reset(); }

private:
    Base::Subscription _textChanged;
};

// The banner's two-colour background from the event's theme colours; both
// colours must be found, else the gradient keeps its own.
class WaterSortEventGradient final : public Engine::Behaviour {
public:
    // A theme colour by key, from the banner's theme part or the event's
    // own themes.
    using ColorSource =
        std::function<std::optional<Engine::Color>(std::string_view key, bool fromBannerThemes)>;

    static void DescribeCopy(Engine::CopyDescription<WaterSortEventGradient>& d);

    Engine::Handle<UiElements::UIGradient> _gradient;
    std::string _colorKeyTop;
    std::string _colorKeyBottom;
    bool _useBannerThemes = true;

    void Configure(ColorSource colors);
    void SetColors();

private:
    ColorSource _colors;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
