#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::VaneUI {

// Keeps its rectangle's pivot midway between the inner edges of a top and a
// bottom border (with centred pivots). It follows the borders' positions,
// checked each frame; a change of their heights alone is not noticed.
class CenterRectTransform : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CenterRectTransform>& d);

    // Authored in templates.
    void SetBorders(Engine::RectTransform* top, Engine::RectTransform* bottom) {
        _topBorder = top;
        _bottomBorder = bottom;
    }

protected:
    void Start() override { Center(); }
    void Update() override { Center(); }

private:
    void Center();

    Engine::RectTransform* _topBorder = nullptr;
    Engine::RectTransform* _bottomBorder = nullptr;
    float _previousTop = 0;
    float _previousBottom = 0;
};

} // namespace Corvane::VaneUI
