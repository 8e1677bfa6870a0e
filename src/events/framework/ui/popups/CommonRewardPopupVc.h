#pragma once

#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonSliderPopupScalers.h"
#include "events/framework/ui/popups/CommonSliderPopupVc.h"
#include "events/framework/ui/widgets/CommonMultiTranslateButton.h"

namespace Corvane::Tallyrun::Events::Core {

// The reward popup: the tutorial's twin over award and counted pages; the
// title keeps its measured height and the body's fixed part is smaller
// without dots (one page or none).
class CommonRewardPopupVc final
    : public CommonSliderPopupVc<CommonRewardSliderPage, CommonRewardSlider, CommonRewardPopupButton, CommonRewardButtonStates> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonRewardPopupVc>& d) {
        d.Base<CommonSliderPopupVc<CommonRewardSliderPage, CommonRewardSlider, CommonRewardPopupButton, CommonRewardButtonStates>>()
            .Reference(&CommonRewardPopupVc::_scaler);
    }

    Engine::Handle<CommonRewardPopupScaler> _scaler;

protected:
    const CommonPopupIdentity& Identity() const override { return CommonPopupFamily::Reward; }
    float PageWidth() const override { return _scaler ? _scaler->Width() : 0.0f; }
    void ConfigureWidth() override {
        if (auto* scaler = _scaler.Get())
            scaler->ConfigureWidth(dynamic_cast<Engine::RectTransform*>(transform()->parent()));
    }
    void ConfigureHeight(float title, float viewer) override {
        if (auto* scaler = _scaler.Get())
            scaler->ConfigureHeight(title, viewer, PagesCount() > 1);
    }
};

} // namespace Corvane::Tallyrun::Events::Core
