#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class Image;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

// The look of one hint line: a thin image whose pivot is its centre, and a
// fade image over each end for lines that run off the board.
class HintLineView : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<HintLineView>& d);

    // The template the hint lines copy: `color` with its opacity is every
    // line's colour; `height` the line's thickness.
    static HintLineView* CreateTemplate(Engine::Transform* parent, Engine::Color color, float height);

    Engine::Image* Image() const { return _image.Get(); }
    Engine::Image* FadeLeft() const { return _fadeLeft.Get(); }
    Engine::Image* FadeRight() const { return _fadeRight.Get(); }
    Engine::Color Color() const;
    void SetColor(Engine::Color color);
    void SetFaded(bool fadedLeft, bool fadedRight);

    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::Image> _fadeLeft;
    Engine::Handle<Engine::Image> _fadeRight;
};

} // namespace Corvane::Tallyrun::GameUi
