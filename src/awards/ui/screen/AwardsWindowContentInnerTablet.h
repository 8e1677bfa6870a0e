#pragma once

#include "awards/ui/screen/AwardsWindowContentBase.h"

namespace Corvane::Awards::UI {

// The awards page of another window on tablets (the Me screen's): its inner
// rectangles are narrowed by 112 in landscape and 32 in portrait, and the
// line under the selector shows only with the selector.
class AwardsWindowContentInnerTablet final : public AwardsWindowContentBase {
public:
    static constexpr const char* TemplateName = "awards.me_page";

    static void DescribeCopy(Engine::CopyDescription<AwardsWindowContentInnerTablet>& d);

    Engine::Handle<Engine::RectTransform> _innerContentRt;
    Engine::Handle<Engine::RectTransform> _innerContentBgRt;
    float _offsetXPortrait = 32;
    float _offsetXLandscape = 112;

    void ShowLogic() override;
    void OnOrientationChanged() override;

protected:
    void ConfigureSeparator() override;

private:
    void NarrowInnerRects();
};

} // namespace Corvane::Awards::UI
