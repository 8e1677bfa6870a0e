#pragma once

#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/windows/widgets/VaneAbstractWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Corvane::Engine {
class Image;
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizedTextFont;
}

namespace Corvane::VaneUI::Widgets {

// A promo body's image, texts (already localised) and colours.
struct VanePromoWidgetContentData : VaneBaseWidgetContentData {
    VanePromoWidgetContentData(std::shared_ptr<const VaneWidgetId> id, float contentHeight,
                               bool imageScaleForRtl)
        : VaneBaseWidgetContentData(std::move(id), contentHeight), ImageScaleForRtl(imageScaleForRtl) {}

    std::shared_ptr<Engine::Sprite> Sprite;
    std::shared_ptr<Engine::Sprite> Background;
    Engine::Color TitleColor{1, 1, 1, 1};
    Engine::Color TextColor{1, 1, 1, 0.8f};
    std::string Title;
    std::string Text;
    // When given, they replace Title and Text, and the two colours.
    std::function<std::pair<std::string, std::string>()> GetContentTexts;
    std::function<std::pair<Engine::Color, Engine::Color>()> GetContentTextColors;
    std::function<void()> OnUnload;
    bool OverrideSpriteSize = false;
    Engine::Vector2 CustomSpriteSize{};
    // True keeps the image unmirrored in right-to-left languages.
    bool ImageScaleForRtl = false;
    // Says whether the language is right to left; by default left to right.
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();

    std::pair<std::string, std::string> GetTexts() const {
        return GetContentTexts ? GetContentTexts() : std::pair{Title, Text};
    }
    std::pair<Engine::Color, Engine::Color> GetTextColors() const {
        return GetContentTextColors ? GetContentTextColors() : std::pair{TitleColor, TextColor};
    }
};

// The body of a promo card: image, title and text, whose heights decide the
// card's height.
class VanePromoWidgetContent : public VaneAbstractWidgetContent {
public:
    static void DescribeCopy(Engine::CopyDescription<VanePromoWidgetContent>& d);

    // In layout units.
    struct LayoutSettings {
        std::int32_t DefaultHeight = 66;
        std::int32_t DefaultTitleHeight = 20;
        std::int32_t DefaultTextHeight = 26;
        std::int32_t TitleTopOffset = 9;
        std::int32_t TextSpace = 2;
        std::int32_t TextBottomOffset = 9;
    };

    LayoutSettings Layout;
    Engine::Handle<Engine::RectTransform> Rect;
    Engine::Handle<Engine::TextComponent> Title;
    Engine::Handle<Localization::LocalizedTextFont> TitleFont;
    Engine::Handle<Engine::TextComponent> Text;
    Engine::Handle<Localization::LocalizedTextFont> TextFont;
    Engine::Handle<Engine::RectTransform> ImageParentRect;
    Engine::Handle<Engine::Image> Image;
    Engine::Handle<Engine::Image> Background;

    bool IsInitialized() const override { return _isInitialized; }
    UiElements::WidgetAnimationType AnimationType() const override { return _animationType; }
    bool HasAnimation() const override { return _hasAnimation; }
    bool IsNeedFocusForAnimation() const override { return _isNeedFocusForAnimation; }
    float GetContentHeight() const override { return _calculatedHeight; }
    bool OnInit(std::shared_ptr<VaneAbstractWidgetContentData> data) override;
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void ShowLogic() override {}
    void HideLogic() override {}
    void OnUnload() override;
    void OnOrientationChanged() override {}

    // Title and text heights (their preferred heights, the defaults at
    // least) and the body's height from them.
    void UpdateContentSize();
    float Width() const { return _width; }
    // How many times the height was computed; a width change under the
    // threshold leaves it.
    int SizeComputations() const { return _sizeComputations; }

protected:
    void OnRectTransformDimensionsChange() override;

private:
    std::shared_ptr<VanePromoWidgetContentData> _data;
    bool _isInitialized = false;
    UiElements::WidgetAnimationType _animationType = UiElements::WidgetAnimationType::Isolated;
    bool _hasAnimation = false;
    bool _isNeedFocusForAnimation = false;
    float _width = 0;
    float _calculatedHeight = 0;
    int _sizeComputations = 0;
};

} // namespace Corvane::VaneUI::Widgets
