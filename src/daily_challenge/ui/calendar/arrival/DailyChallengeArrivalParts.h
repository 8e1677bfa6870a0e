#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"

#include <array>
#include <vector>

namespace Corvane::Engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

// The star that flies from the win screen into the won day. Its canvas is
// on only during a flight.
class DailyChallengeAnimationBehaviour final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeAnimationBehaviour>& d);

    Engine::Handle<Engine::RectTransform> Rect;
    Engine::Handle<Engine::Canvas> Canvas;
    Engine::Handle<Engine::Image> Image;
};

// A cover over the whole calendar with a square hole in it, drawn as four
// rectangles around the hole: grown past the screen's diagonal, the hole
// uncovers everything. The strips follow the hole once a frame.
class DailyChallengeAnimationInvertedMask final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeAnimationInvertedMask>& d);

    // The hole: centre-anchored in the mask's rectangle.
    Engine::Handle<Engine::RectTransform> MaskImageRect;
    // Left, right, top, bottom.
    std::vector<Engine::Handle<Engine::Image>> MaskImage;
    Engine::Handle<Engine::Canvas> Canvas;
    Engine::Handle<Engine::CanvasGroup> CanvasGroup;

    // Lays the strips around the hole now.
    void LayOut();

protected:
    void LateUpdate() override;
};

// The four strips of a cover `size` big (centre origin) around a hole at
// `centre` of `holeSize`, each as (centre, size); a strip the hole covers
// has no size.
struct MaskStrip {
    Engine::Vector2 Centre;
    Engine::Vector2 Size;
};
std::array<MaskStrip, 4> MaskStrips(Engine::Vector2 size, Engine::Vector2 centre, Engine::Vector2 holeSize);

namespace DailyChallengeArrivalTemplates {
// The flying star and the mask, each under `parent` with its canvas off.
DailyChallengeAnimationBehaviour* BuildStar(Engine::Transform* parent);
DailyChallengeAnimationInvertedMask* BuildMask(Engine::Transform* parent);
} // namespace DailyChallengeArrivalTemplates

} // namespace Corvane::Tallyrun::DailyChallenge
