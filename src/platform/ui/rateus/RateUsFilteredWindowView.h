/*
 * Declares the filtered rate-us view, which splits the answer between a five-star button and a
 * fewer-stars button. A template builder fills Parts with plain pointers and passes them to Setup;
 * the view's own members are handles to the same objects. The buttons report through the three
 * callbacks given to SubscribeButtons. UpdateLayout relies on UpdateLocalization to put the texts
 * in first, because the height of wrapped text depends on its words. A change of the root's width
 * leads back into the same layout.
 */
#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "ui/windows/AbstractWindowView.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane::Engine {
class Canvas;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::UI {
class VaneButton;
}

namespace Corvane::Platform {

// The star-rating window: a title, a row of stars between two
// descriptions, a five-star button, a fewer-stars button and a close
// button, laid out for the root's width.
class RateUsFilteredWindowView : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "rateus.rate_us_filtered";

    // Layout units.
    struct Layout {
        // The values are unsigned, so a subtraction between them wraps instead of going negative:
        // 288 - 327 gives 4294967257. Convert to float before taking differences.
        std::uint32_t ContentMinWidth = 288;
        // The template authors the card at 327 by 338, the same numbers as this width and
        // ContentMinHeight, so change them together.
        std::uint32_t ContentMaxWidth = 327;
        std::uint32_t ContentMinHeight = 338;
        std::uint32_t MinContentPadding = 32;
        std::uint32_t MinTitleHeight = 28;
        std::uint32_t MinDescription1Height = 40;
        std::uint32_t MinDescription2Height = 20;
        std::uint32_t SpaceBeforeTitle = 40;
        std::uint32_t SpaceBeforeStars = 92;
        std::uint32_t SpaceBeforeDescription = 98;
        std::uint32_t SpaceBetweenDescription = 6;
        std::uint32_t SpaceAfterDescription = 106;
        std::uint32_t StarsSpace = 1;
        std::uint32_t StarsSpaceSmall = 0;
        // Five stars of 50 with four gaps of 1 span 254 units; five of StarsSizeSmall with no gaps
        // span 220.
        std::uint32_t StarsSize = 50;
        std::uint32_t StarsSizeSmall = 44;
        std::uint32_t StarsSmallResolution = 312;
        // The template insets the button row by 48, twice this margin, so a 327 wide card has 279
        // units for both buttons and the space between them.
        std::uint32_t ButtonMargins = 24;
        std::uint32_t ButtonPaddings = 16;
        std::uint32_t ButtonSpaceDefault = 16;
        std::uint32_t ButtonSpaceMin = 8;
    };

    // The number 1 parts (rect, text, image) belong to ButtonYes, the five-star button, and the
    // number 2 parts to ButtonNo, the fewer-stars button. Mixing the pairs would size or colour
    // one button by the other's text.
    struct Parts {
        Engine::Canvas* Canvas = nullptr;
        Engine::RectTransform* RootRect = nullptr;
        Engine::RectTransform* ContentRect = nullptr;
        Engine::RectTransform* StarsRect = nullptr;
        Engine::RectTransform* ButtonsParent = nullptr;
        Engine::RectTransform* Button1Rect = nullptr;
        Engine::RectTransform* Button2Rect = nullptr;
        // In the order the stars were created, Star1 to Star5 in the template. The vector fixes no
        // count of its own.
        std::vector<Engine::RectTransform*> StarsRects;
        Engine::TextComponent* Title = nullptr;
        Engine::TextComponent* Description1 = nullptr;
        Engine::TextComponent* Description2 = nullptr;
        Engine::TextComponent* Button1 = nullptr;
        Engine::TextComponent* Button2 = nullptr;
        Tallyrun::UI::VaneButton* ButtonYes = nullptr;
        Tallyrun::UI::VaneButton* ButtonNo = nullptr;
        Tallyrun::UI::VaneButton* Close = nullptr;
        // May be null.
        Tallyrun::UI::VaneButton* Background = nullptr;
        Engine::Image* BackgroundImage = nullptr;
        Engine::Image* ContentImage = nullptr;
        Engine::Image* Button1Image = nullptr;
        Engine::Image* Button2Image = nullptr;
        Engine::TextComponent* CloseText = nullptr;
    };

    // Lists what a copy of the view takes over from its source. A new member that Setup fills has
    // to be listed as well, or a copy starts with its default.
    static void DescribeCopy(Engine::CopyDescription<RateUsFilteredWindowView>& d);

    // Authored in templates.
    void Setup(const Parts& parts);
    const Layout& LayoutSettings() const { return _layout; }
    // Stores the numbers and moves nothing; the window keeps its present layout until the next one
    // runs.
    void SetLayoutSettings(const Layout& layout) { _layout = layout; }
    // This getter and the ones below read a handle, so callers must expect null when the part was
    // not given.
    Engine::Canvas* Canvas() const { return _canvas.Get(); }
    Tallyrun::UI::VaneButton* ButtonYes() const { return _buttonYes.Get(); }
    Tallyrun::UI::VaneButton* ButtonNo() const { return _buttonNo.Get(); }
    Tallyrun::UI::VaneButton* CloseButton() const { return _close.Get(); }
    Tallyrun::UI::VaneButton* BackgroundButton() const { return _background.Get(); }
    Engine::TextComponent* Button1Text() const { return _button1.Get(); }
    Engine::TextComponent* Button2Text() const { return _button2.Get(); }
    std::vector<Engine::TextComponent*> Texts() const;

    // Set by the controller: puts the current texts in before each layout.
    std::function<void()> UpdateLocalization;

    // One callback for each answer and one for closing. They stay with the buttons, so whatever
    // they capture must live until the listeners are removed.
    void SubscribeButtons(std::function<void()> onYes, std::function<void()> onNo,
                          std::function<void()> onClose);
    // The canvas draws in `order`; 0 gives it back its own order.
    void SetSortingOrder(int order);
    // Nothing without UpdateLocalization.
    void UpdateLayout();

protected:
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    // A new root width lays the window out again.
    void OnRectTransformDimensionsChange() override;

private:
    void ApplyTheme();
    // Takes a float width, which keeps the arithmetic clear of the unsigned Layout values.
    void LayOutButtons(float width);

    Layout _layout;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::RectTransform> _rootRect;
    Engine::Handle<Engine::RectTransform> _contentRect;
    Engine::Handle<Engine::RectTransform> _starsRect;
    Engine::Handle<Engine::RectTransform> _buttonsParent;
    Engine::Handle<Engine::RectTransform> _button1Rect;
    Engine::Handle<Engine::RectTransform> _button2Rect;
    // One handle for each entry of Parts::StarsRects, so a single star can be gone while the
    // others remain.
    std::vector<Engine::Handle<Engine::RectTransform>> _starsRects;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _description1;
    Engine::Handle<Engine::TextComponent> _description2;
    Engine::Handle<Engine::TextComponent> _button1;
    Engine::Handle<Engine::TextComponent> _button2;
    Engine::Handle<Tallyrun::UI::VaneButton> _buttonYes;
    Engine::Handle<Tallyrun::UI::VaneButton> _buttonNo;
    Engine::Handle<Tallyrun::UI::VaneButton> _close;
    Engine::Handle<Tallyrun::UI::VaneButton> _background;
    Engine::Handle<Engine::Image> _backgroundImage;
    Engine::Handle<Engine::Image> _contentImage;
    Engine::Handle<Engine::Image> _button1Image;
    Engine::Handle<Engine::Image> _button2Image;
    Engine::Handle<Engine::TextComponent> _closeText;
    // Starts at 0, so the first positive root width already counts as a new one.
    float _lastRootWidth = 0;
    Base::Subscription _themeChanged;
    // The template's own drawing order.
    bool _ownOverrideSorting = false;
    // This pair has to be read from the canvas before the first SetSortingOrder, which overwrites
    // the canvas's values.
    int _ownSortingOrder = 0;
};

} // namespace Corvane::Platform
