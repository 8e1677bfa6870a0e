#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "menus/banners/kit/BannerScrollSettings.h"
#include "menus/banners/kit/IBannerCountProvider.h"
#include "menus/banners/kit/IBannerSizeProvider.h"
#include "menus/banners/kit/SerializedValue.h"

namespace Corvane::Engine {
class HorizontalLayoutGroup;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::Platform {
class IBannerTypeProvider;
}

namespace Corvane::BannerScrolling {

using DeviceSpecificBannerScrollSettings = SerializedValue<BannerScrollSettings>;

// Sizes every slot and pads the strip so that the banners are centred when
// they all fit. The size is cached until the next orientation change.
class BannerSizeController : public Engine::Behaviour,
                             public IBannerCountProvider,
                             public IBannerSizeProvider {
public:
    static void DescribeCopy(Engine::CopyDescription<BannerSizeController>& d);

    // The template's parts: the strip's layout group and the rectangle whose
    // width the strip may use. Both must outlive this component.
    void Setup(Engine::HorizontalLayoutGroup* bannerContainer, Engine::RectTransform* sizeArea,
               DeviceSpecificBannerScrollSettings regular, DeviceSpecificBannerScrollSettings small);

    // `types` must outlive this component.
    void Initialize(const Platform::IBannerTypeProvider& types);
    void OnOrientationChanged();
    int GetTargetScreenBannerCount() override;
    Engine::Vector2 GetBannerSize() override;

    // Raised when the sizes were computed again because the area changed
    // size (a strip set up before its screen was laid out, a resized window).
    Base::Event<>& SizesChanged() { return _sizesChanged; }

    float FreeScreenWidth() const;
    bool IsScrollable() const;
    float GetDynamicPadding();
    const BannerScrollSettings& Settings() const { return _settings; }

protected:
    // Sizes taken before the area had its width (a strip set up before its
    // first layout) would stay cached until the next orientation change, so
    // the area's width is compared once a frame.
    void LateUpdate() override;

private:
    float AreaWidth() const;

    DeviceSpecificBannerScrollSettings _bannerContainerSizeSettingsRegular;
    DeviceSpecificBannerScrollSettings _bannerContainerSizeSettingsSmall;
    Engine::HorizontalLayoutGroup* _bannerContainer = nullptr;
    Engine::RectTransform* _sizeArea = nullptr;
    BannerScrollSettings _settings;
    Engine::Vector2 _cachedSize;
    bool _isDirty = true;
    const Platform::IBannerTypeProvider* _bannerTypeProvider = nullptr;
    float _sizedForWidth = -1;
    Base::Event<> _sizesChanged;
};

} // namespace Corvane::BannerScrolling
