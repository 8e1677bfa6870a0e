#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace Corvane::Engine {
class Image;
class RectTransform;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// A regular cell's highlight while the player's piece stands on it: an
// image added over `_helperImageRt` (behind the cell's number) that fades in
// over 0.3 s and out again, then goes. A running fade is completed before
// the next change. Main thread.
class SnakesAndLaddersScreenBlockRegular final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenBlockRegular>& d);

    Engine::Handle<Engine::RectTransform> _helperImageRt;
    // The highlight's picture, sliced; null: a plain white fill.
    std::shared_ptr<Engine::Sprite> SpriteSelected;

    void SetSelectionState(bool isSelected, bool animated);
    bool IsSelected() const { return _selectionImage.Get() != nullptr; }

protected:
    void OnDestroy() override { _selectionTween.Kill(); }

private:
    Engine::Handle<Engine::Image> _selectionImage;
    Engine::Tween _selectionTween;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
