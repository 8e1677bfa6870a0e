#pragma once

#include "engine/ContentSizeFitter.h"

namespace Corvane::Tallyrun::UI {

// A content size fitter whose result is held between limits on each axis
// (a limit of 0 or less is none). The minimum wins over the maximum: with
// minimum 40 and maximum 30 a 35-high content gets 40.
class RestrictedContentSizeFitter : public Engine::ContentSizeFitter {
public:
    static void DescribeCopy(Engine::CopyDescription<RestrictedContentSizeFitter>& d);

    // Both mark the layout for rebuilding.
    void SetVerticalRestrictions(float min, float max);
    void SetHorizontalRestrictions(float min, float max);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void Restrict(int axis, float min, float max);

    float _minWidth = -1;
    float _maxWidth = -1;
    float _minHeight = -1;
    float _maxHeight = -1;
};

} // namespace Corvane::Tallyrun::UI
