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
    : public CommonSliderPopupVc<CommonRewardSliderPage, CommonRewardSlider, CommonRewardPopupButton,
                                 CommonRewardButtonStates, CommonRewardPopupScaler> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonRewardPopupVc>& d) {
        d.Base<CommonSliderPopupVc<CommonRewardSliderPage, CommonRewardSlider, CommonRewardPopupButton,
                                   CommonRewardButtonStates, CommonRewardPopupScaler>>();
    }

protected:
    const CommonPopupIdentity& Identity() const override { return CommonPopupFamily::Reward; }
    void ConfigureHeight(CommonRewardPopupScaler& scaler, float title, float viewer) override {
        scaler.ConfigureHeight(title, viewer, PagesCount() > 1);
    }
};

} // namespace Corvane::Tallyrun::Events::Core
