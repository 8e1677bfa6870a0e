#pragma once

#include "events/framework/ui/popups/CommonSliderPopupScalers.h"
#include "events/framework/ui/popups/CommonSliderPopupVc.h"
#include "events/framework/ui/widgets/CommonMultiTranslateButton.h"

namespace Corvane::Tallyrun::Events::Core {

// The tutorial popup: the title at least 28 high, the tallest page sets
// the viewer's height.
class CommonTutorialPopupVc final
    : public CommonSliderPopupVc<CommonTutorialSliderPage, CommonTutorialSlider, CommonTutorialPopupButton, CommonTutorialButtonStates> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonTutorialPopupVc>& d) {
        d.Base<CommonSliderPopupVc<CommonTutorialSliderPage, CommonTutorialSlider, CommonTutorialPopupButton, CommonTutorialButtonStates>>()
            .Reference(&CommonTutorialPopupVc::_scaler);
    }

    Engine::Handle<CommonTutorialPopupScaler> _scaler;

protected:
    const CommonPopupIdentity& Identity() const override { return CommonPopupFamily::Tutorial; }
    float PageWidth() const override { return _scaler ? _scaler->Width() : 0.0f; }
    void ConfigureWidth() override {
        if (auto* scaler = _scaler.Get())
            scaler->ConfigureWidth(dynamic_cast<Engine::RectTransform*>(transform()->parent()));
    }
    void ConfigureHeight(float title, float viewer) override {
        if (auto* scaler = _scaler.Get())
            scaler->ConfigureHeight(title, viewer);
    }
};

} // namespace Corvane::Tallyrun::Events::Core
