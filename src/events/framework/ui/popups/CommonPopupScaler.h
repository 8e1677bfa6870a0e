#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::Core {

// The width rule every event popup's scaler applies: the body is as wide as
// the parent less two indents, at most _maxWidth; without a parent the
// width is _maxWidth and the body stays as it is. Popups add their heights.
class CommonPopupScaler : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonPopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _popupRt;
    float _minIndent = 16;
    float _maxWidth = 327;

    void ConfigureWidth(Engine::RectTransform* parent);
    float Width() const { return _width; }

protected:
    // The height rule's steps: a block takes its height, and sits `y` below
    // the top of the body (it is top-anchored). A missing block is skipped.
    static void SetHeight(Engine::RectTransform* rt, float height);
    static void PlaceAt(Engine::RectTransform* rt, float y);

private:
    float _width = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
