#pragma once

#include "ui/windows/AbstractWindowContent.h"

#include <any>

namespace Corvane::Tallyrun::GameUi {

// A component that is one content part of the game window's view: the
// kit's window content page whose hooks do nothing unless the part needs it.
class WindowContentPage : public VaneUI::AbstractWindowContent {
public:
    static void DescribeCopy(Engine::CopyDescription<WindowContentPage>& d) { d.Base<Engine::Behaviour>(); }

    void OnInit(const std::any& data) override { (void)data; }
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void ShowLogic() override {}
    void HideLogic() override {}
    void OnUnload() override {}
    void OnOrientationChanged() override {}
};

} // namespace Corvane::Tallyrun::GameUi
