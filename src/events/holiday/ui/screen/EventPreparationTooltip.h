#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Corvane::Engine {
class CanvasGroup;
class ContentSizeFitter;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// A text bubble with an arrow that points at a spot of the screen and keeps
// inside its area: it fades in, stays 3 s and fades out. The bubble is
// anchored at its area's lower left corner, so its anchored position runs
// from 0 to the area's size; its template makes it transparent. Missing
// parts are skipped. Main thread.
class EventPreparationTooltip final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationTooltip>& d);

    static constexpr float Rise = 8;
    static constexpr float ShowTime = 3;

    Engine::Handle<Engine::RectTransform> _parentRectTransform;
    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Handle<Engine::RectTransform> _contentRectTransform;
    Engine::Handle<Engine::ContentSizeFitter> _contentSizeFitter;
    Engine::Handle<Engine::CanvasGroup> _tooltipCanvasGroup;
    Engine::Handle<Engine::TextComponent> _text;
    Engine::Vector2 _positionOffset{0, 0};
    float _offsetFromParentSide = 10;
    float _arrowOffset = 16;
    float _maxWidth = 260;

    // Where the bubble and its body go, in the area's space: the bubble's
    // anchored position kept off the area's sides and below its top, and
    // the body's shift that keeps it off the left side (mirrored: the shift
    // in the body's own, mirrored, space).
    struct Placement {
        Engine::Vector2 Anchored;
        float BodyShift = 0;
    };
    Placement Place(Engine::Vector2 anchored, float bodyWidth, Engine::Vector2 area, bool mirrored) const;

    // The bubble at the world `position` moved by `additionalOffset` and
    // _positionOffset; the body fits `text` up to _maxWidth.
    void ShowTooltip(const std::string& text, bool needFixArabicLines, Engine::Vector3 position,
                     Engine::Vector2 additionalOffset);
    // Only while shown.
    void HideTooltip();
    bool IsShown() const { return _isShown; }

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    float FitBody(const std::string& text, bool needFixArabicLines);

    Engine::Sequence _sequence;
    bool _isShown = false;
};

} // namespace Corvane::Tallyrun::Events::Preparation
