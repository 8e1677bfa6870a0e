#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::UiElements {
class UIGradient;
}

namespace Corvane::VaneUI::Banners {

// A banner's background; the base does nothing.
class BannerBackgroundBase : public Engine::Behaviour {
public:
    virtual void Init() {}
    virtual void ApplyBackground() {}
};

// A background that applies itself again on every theme change, from Init
// until it is destroyed.
class ThemedBannerBackground : public BannerBackgroundBase {
public:
    void Init() override;

protected:
    void OnDestroy() override { _themeChanged = {}; }
    static std::optional<Engine::Color> TryGetColor(const std::string& colorKey);
    static std::optional<bool> TryGetState(const std::string& stateKey);
    static std::optional<std::shared_ptr<Engine::Sprite>> TryGetSprite(const std::string& spriteKey);

private:
    Base::Subscription _themeChanged;
};

// Two theme colours, top and bottom, on the background's gradient. A theme
// without either key leaves the gradient as it is.
class GradientBannerBackground : public ThemedBannerBackground {
public:
    static void DescribeCopy(Engine::CopyDescription<GradientBannerBackground>& d);

    Engine::Handle<UiElements::UIGradient> _gradient;
    std::string _topColorKey;
    std::string _downColorKey;

    void ApplyBackground() override;
};

} // namespace Corvane::VaneUI::Banners
