#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::Core {

// The tutorial's body: the title (at least _titleMinHeight) and under it the
// page viewer, whose top edge follows the title; the body is as tall as
// title, viewer and the fixed part (the space around them, dots, button).
class CommonTutorialPopupScaler : public CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonTutorialPopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _titleRt, _viewerRt;
    float _constHeight = 198;
    float _heightBeforeTitle = 32;
    float _titleMinHeight = 28;

    void ConfigureHeight(float title, float viewer);
};

// The reward popup's body: as the tutorial's, the title at its measured
// height, and a fixed part and viewer bottom that depend on the dots.
class CommonRewardPopupScaler : public CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonRewardPopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _titleRt, _viewerRt;
    float _heightBeforeTitle = 32;
    float _constHeightWithPaginator = 198;
    float _constHeightWithoutPaginator = 162;
    float _offsetWithPaginator = 134;
    float _offsetWithoutPaginator = 98;

    void ConfigureHeight(float title, float viewer, bool usePaginator);
};

} // namespace Corvane::Tallyrun::Events::Core
