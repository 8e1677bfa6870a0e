/*
 * Shows or removes a cell's highlight by adding an Image component to the helper's own object and
 * destroying it again. The image's existence is the selected state, so a cell that is fading out
 * still counts as selected until the fade completes.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockRegular.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {
namespace Blocks = Constants::Animations::Blocks;
} // namespace

void SnakesAndLaddersScreenBlockRegular::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenBlockRegular>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersScreenBlockRegular::_helperImageRt)
        .Reference(&SnakesAndLaddersScreenBlockRegular::_selectionImage)
        .Field(&SnakesAndLaddersScreenBlockRegular::SpriteSelected);
}

void SnakesAndLaddersScreenBlockRegular::SetSelectionState(bool isSelected, bool animated) {
    // Completing runs the old fade's callback at once. A pending fade-out thus destroys its image
    // here, and a new selection below adds a fresh one instead of reusing an image about to go.
    _selectionTween.Complete();
    _selectionTween = {};
    Engine::RectTransform* helper = _helperImageRt.Get();
    if (!helper) {
        return;
    }
    const auto curve =
        AnimationCurveExt::CreateCurve(Blocks::Ease.X1, Blocks::Ease.Y1, Blocks::Ease.X2, Blocks::Ease.Y2);
    if (isSelected) {
        Engine::Image* image = _selectionImage.Get();
        // An image still present, as when the cell is selected twice, is reused, so there is one
        // highlight at a time.
        if (!image) {
            image = helper->gameObject()->AddComponent<Engine::Image>();
            if (SpriteSelected) {
                image->SetSprite(SpriteSelected);
                image->SetType(Engine::Image::Type::Sliced);
            }
            _selectionImage = image;
        }
        if (!animated) {
            image->SetColor(Engine::Color::white());
            return;
        }
        // Even an image already opaque starts again from transparent.
        image->SetColor({1, 1, 1, 0});
        _selectionTween = Engine::Tweens::Alpha(image, 1, Blocks::SelectionDuration).SetEase(curve);
        _selectionTween.OnComplete([this] { _selectionTween = {}; });
        return;
    }
    Engine::Image* image = _selectionImage.Get();
    if (!image) {
        return;
    }
    if (!animated) {
        // The handle is cleared before the image goes, so IsSelected() is already false by then.
        _selectionImage = {};
        Engine::Object::DestroyImmediate(image);
        return;
    }
    _selectionTween = Engine::Tweens::Alpha(image, 0, Blocks::SelectionDuration).SetEase(curve);
    _selectionTween.OnComplete([this] {
        _selectionTween = {};
        // Looked up again at the end of the fade, since the image may have been destroyed
        // meanwhile.
        if (Engine::Image* fading = _selectionImage.Get()) {
            _selectionImage = {};
            Engine::Object::DestroyImmediate(fading);
        }
    });
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
