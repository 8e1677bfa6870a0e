#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "game_ui/window/components/PopOverAnimation.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class ContentSizeFitter;
class Graphic;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizedTextTextField;
}

namespace Corvane::Tallyrun::GameUi {

// A speech bubble with an arrow pointing at a target on the screen: picks
// one of twelve arrow positions so the bubble fits the bounds, shows itself
// through its PopOverAnimation and follows the target each frame until it
// hides.
class Popover final : public Engine::Behaviour {
public:
    // On which side of the bubble the arrow sits, then where along it.
    struct ArrowPositionType {
        static constexpr std::int32_t BottomLeft = 1;
        static constexpr std::int32_t BottomMiddle = 2;
        static constexpr std::int32_t BottomRight = 4;
        static constexpr std::int32_t TopLeft = 8;
        static constexpr std::int32_t TopMiddle = 16;
        static constexpr std::int32_t TopRight = 32;
        static constexpr std::int32_t LeftTop = 64;
        static constexpr std::int32_t LeftMiddle = 128;
        static constexpr std::int32_t LeftBottom = 256;
        static constexpr std::int32_t RightTop = 512;
        static constexpr std::int32_t RightMiddle = 1024;
        static constexpr std::int32_t RightBottom = 2048;
        static constexpr std::int32_t Top = 56;
        static constexpr std::int32_t Bottom = 7;
        static constexpr std::int32_t Left = 448;
        static constexpr std::int32_t Right = 3584;
        static constexpr std::int32_t Middle = 18;
        static constexpr std::int32_t All = 2147483647;
    };
    enum class Style { Dark = 0, Light = 1 };
    enum class ResizingType { PreferSingleLine = 0, FixedWidth = 1 };

    struct Params {
        // The element pointed at, called once per show; empty: the
        // popover's own rectangle, held where it is.
        std::function<Engine::RectTransform*()> Target;
        std::optional<std::string> LocalizationKey;
        std::optional<float> VerticalOffset;
        std::optional<float> HorizontalOffset;
        bool Immediately = false;
        std::int32_t AllowedPositions = ArrowPositionType::All;
        int FramesToIgnoreTouches = PopOverAnimation::FramesToIgnoreTouchesDefault;
        std::function<void()> OnUserHide;
        PopOverAnimation::AnimationKind AnimationKind = PopOverAnimation::AnimationKind::FadeIn;
        PopOverAnimation::AnimationKind AnimationKindHide = PopOverAnimation::AnimationKind::FadeIn;
        Style PopoverStyle = Style::Dark;
        std::optional<int> HideAfterSeconds;
        // The placement bounds when the popover has none of its own.
        Engine::RectTransform* ScreenBounds = nullptr;
        bool DestroyOnDisable = false;
        ResizingType Resizing = ResizingType::FixedWidth;
        // Its size is copied to the bubble.
        Engine::RectTransform* SizeExample = nullptr;
    };

    static constexpr float _ArrowExtraPadding = 10;
    static constexpr float _MinBannerPadding = 10;
    static constexpr float _ArrowStepInto = 0.75f;

    static void DescribeCopy(Engine::CopyDescription<Popover>& d);

    void Show(Params par);
    void Hide(bool immediately) { _animation->Hide(immediately); }
    // On the popover of a new window view, with the one it replaces: an
    // open hint comes back here three frames later, shown at once.
    void OnViewChange(Popover* old);

    const std::optional<Params>& ShowParams() const { return _showParams; }
    // The position (or mask) laid out by the last show.
    std::int32_t LaidOut() const { return _laidOut; }
    PopOverAnimation* Animation() const { return _animation; }
    // The single position of `allowed` that fits around `m` within [left,
    // right], BottomLeft when none does.
    std::int32_t ChoosePosition(float m, float left, float right, std::int32_t allowed) const;

    // Template members.
    PopOverAnimation* _animation = nullptr;
    Localization::LocalizedTextTextField* _text = nullptr;
    Engine::RectTransform* _bounds = nullptr;
    Engine::RectTransform* _arrow = nullptr;
    Engine::RectTransform* _banner = nullptr;
    Engine::ContentSizeFitter* _fitter = nullptr;
    std::vector<Engine::Handle<Engine::Graphic>> _backgrounds;
    Engine::TextComponent* _label = nullptr;
    Engine::Color _backgroundDark = Engine::Color::FromBytes(0x1E, 0x24, 0x33);
    Engine::Color _backgroundLight = Engine::Color::white();
    Engine::Color _textDark = Engine::Color::white();
    Engine::Color _textLight = Engine::Color::FromBytes(0x1E, 0x24, 0x33);

protected:
    void OnDisable() override;

private:
    void LayOut(std::int32_t position);
    Engine::Vector2 Offset(std::int32_t position, const Params& par) const;
    Engine::Routine Track(Engine::Handle<Engine::RectTransform> target, Engine::Vector2 offset);
    Engine::Routine RevertWidthNextFrame(float width, Engine::Handle<Engine::RectTransform> bounds);
    static Engine::Routine ShowLater(Engine::Handle<Popover> popover, Params par);

    float _arrowWidth = 0;
    float _arrowHeight = 0;
    float _bannerWidth = 0;
    Engine::RectTransform* _rect = nullptr;
    std::optional<Params> _showParams;
    Engine::Coroutine _tracking;
    std::int32_t _laidOut = 0;
};

} // namespace Corvane::Tallyrun::GameUi
