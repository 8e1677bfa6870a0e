/*
 * Ties the shared slider popup to the tutorial's page, slider, button and scaler types. The base
 * does the work and calls back here for the family entry behind the screen id and for the body's
 * layout.
 */
#pragma once

#include "events/framework/ui/popups/CommonSliderPopupScalers.h"
#include "events/framework/ui/popups/CommonSliderPopupVc.h"
#include "events/framework/ui/widgets/CommonMultiTranslateButton.h"

namespace Corvane::Tallyrun::Events::Core {

// The tutorial popup: the title at least 28 high, the tallest page sets
// the viewer's height.
class CommonTutorialPopupVc final
    : public CommonSliderPopupVc<CommonTutorialSliderPage, CommonTutorialSlider, CommonTutorialPopupButton,
                                 CommonTutorialButtonStates, CommonTutorialPopupScaler> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonTutorialPopupVc>& d) {
        d.Base<CommonSliderPopupVc<CommonTutorialSliderPage, CommonTutorialSlider, CommonTutorialPopupButton,
                                   CommonTutorialButtonStates, CommonTutorialPopupScaler>>();
    }

protected:
    const CommonPopupIdentity& Identity() const override { return CommonPopupFamily::Tutorial; }
    // ShowLogic passes the title's height first and the tallest page's second; both are floats, so
    // a swap would still compile.
    void ConfigureHeight(CommonTutorialPopupScaler& scaler, float title, float viewer) override {
        scaler.ConfigureHeight(title, viewer);
    }
};

} // namespace Corvane::Tallyrun::Events::Core
