/*
 * Links banner backgrounds to the theme: Init subscribes, each theme change calls the virtual
 * ApplyBackground, and that reads its values through the TryGet helpers.
 */
#include "ui/windows/widgets/banners/BannerBackgrounds.h"

#include "l10n/themes/ThemeManager.h"
#include "ui/elements/UIGradient.h"

namespace Corvane::VaneUI::Banners {

// Only subscribes; the first colours need a separate ApplyBackground call. The callback holds
// `this`, so the subscription must end with the object, as OnDestroy sees to.
void ThemedBannerBackground::Init() {
    _themeChanged = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { ApplyBackground(); });
}

std::optional<Engine::Color> ThemedBannerBackground::TryGetColor(const std::string& colorKey) {
    return Localization::ThemeManager::GetColorStatic(colorKey);
}

std::optional<bool> ThemedBannerBackground::TryGetState(const std::string& stateKey) {
    return Localization::ThemeManager::GetStateStatic(stateKey);
}

std::optional<std::shared_ptr<Engine::Sprite>>
ThemedBannerBackground::TryGetSprite(const std::string& spriteKey) {
    return Localization::ThemeManager::GetSpriteStatic(spriteKey);
}

void GradientBannerBackground::DescribeCopy(Engine::CopyDescription<GradientBannerBackground>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&GradientBannerBackground::_gradient)
        .Field(&GradientBannerBackground::_topColorKey)
        .Field(&GradientBannerBackground::_downColorKey);
}

// Both colours are fetched before either is used, so a theme with just one of the keys never
// leaves a mixed gradient.
void GradientBannerBackground::ApplyBackground() {
    auto* gradient = _gradient.Get();
    const auto top = TryGetColor(_topColorKey);
    const auto down = TryGetColor(_downColorKey);
    if (!gradient || !top || !down) {
        return;
    }
    gradient->SetColors(*top, *down);
    gradient->ManualUpdate();
}

} // namespace Corvane::VaneUI::Banners
