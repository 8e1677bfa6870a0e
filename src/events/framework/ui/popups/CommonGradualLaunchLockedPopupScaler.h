#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::Core {

// The locked popup's column: the content with the padlock right under it,
// title, text, then the progress bar block (bar, gap, caption) and the
// button's space. Blocks are top-anchored; missing ones are skipped.
class CommonGradualLaunchLockedPopupScaler : public CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonGradualLaunchLockedPopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _titleRt, _contentRt, _lockerRt, _sliderBlockRt, _sliderRt,
        _sliderTextRt, _textRt;
    float _offset = 10;
    float _spacing = 6;
    float _heightBeforeTitle = 16;
    float _heightBeforeText = 16;
    float _heightBeforeSliderBlock = 8;
    float _heightAfterSliderBlock = 106;

    // The block holds the bar, the gap, the caption `captionWidth` wide and
    // an offset at each end.
    void ConfigureSlider(float captionWidth);
    void ConfigureHeight(float title, float content, float text);
};

} // namespace Corvane::Tallyrun::Events::Core
