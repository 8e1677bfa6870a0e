#pragma once

#include "events/framework/ui/popups/CommonPopupScaler.h"

namespace Corvane::Tallyrun::Events::Core {

// A popup of a title over a fixed content block over a description: the
// events' width rule, then a height that grows with the title (never under
// _minTitleHeight) and the description, the content and the description
// moving down with the title. The measures are the popup's own (its template
// sets them). The rects are top-anchored; one the template lacks is skipped.
class CommonTitleContentPopupScaler final : public CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonTitleContentPopupScaler>& d);

    // The pieces below the top of the body: each y is the distance of a
    // block's top from the body's top.
    struct Heights {
        float Title = 0;
        float ContentY = 0;
        float DescriptionY = 0;
        float Popup = 0;
    };
    struct Measures {
        float HeightBeforeContent = 0;
        float HeightBeforeDescription = 0;
        float HeightWithoutTexts = 0;
        float MinTitleHeight = 0;
    };
    // `title` and `description`: the texts' preferred heights.
    static Heights Measure(float title, float description, const Measures& measures);

    Engine::Handle<Engine::RectTransform> _titleRt;
    Engine::Handle<Engine::RectTransform> _contentRt;
    Engine::Handle<Engine::RectTransform> _descriptionRt;
    float _heightBeforeContent = 0;
    float _heightBeforeDescription = 0;
    float _heightWithoutTexts = 0;
    float _minTitleHeight = 0;

    void SetMeasures(const Measures& measures);
    // `title` and `description`: the texts' preferred heights.
    void ConfigureHeight(float title, float description);
};

} // namespace Corvane::Tallyrun::Events::Core
