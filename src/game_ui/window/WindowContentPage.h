#pragma once

#include "engine/Behaviour.h"

#include <any>

namespace Corvane::Tallyrun::GameUi {

// A component that is one content part of a window's view. Each hook does
// nothing unless the part needs it.
class WindowContentPage : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WindowContentPage>& d) { d.Base<Engine::Behaviour>(); }

    virtual void OnInit(const std::any& data) { (void)data; }
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    virtual void ShowLogic() {}
    virtual void HideLogic() {}
    virtual void OnUnload() {}
    virtual void OnOrientationChanged() {}
};

} // namespace Corvane::Tallyrun::GameUi
