#pragma once

#include "ui/elements/popups/VanePopupData.h"
#include "ui/elements/popups/VanePopupView.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::UiElements {

// The kit's message popup. Its buttons run only their actions (it never
// closes itself: an action does that); the back key runs the data's back
// action, or the manager's own back when that is empty. The data lives from
// Open to the start of the hide. Labels show what the localisation gives
// for their keys (empty for an unknown one), shaped for Arabic and their
// lines re-ordered at the end of the frame.
class VanePopupController : public VaneUI::AbstractWindowController<VanePopupView>,
                            public VaneUI::IOpen<VanePopupData> {
public:
    void Open(const VanePopupData& data) override { _data = data; }
    std::string ScreenId() const override { return _data ? _data->ScreenId : std::string(); }
    const std::optional<VanePopupData>& Data() const { return _data; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnHide(bool playAnimation, std::function<void()> onComplete) override;

private:
    void SetLabel(Engine::TextComponent* label, const std::string& key);

    std::optional<VanePopupData> _data;
    std::shared_ptr<Localization::ILocalizationController> _localization;
};

} // namespace Corvane::UiElements
