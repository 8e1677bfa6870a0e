#pragma once

#include <any>

namespace Corvane::Tallyrun::GameUi {

// One content part of a window, driven by its window through the window's
// own life steps, in the window's list order.
class IWindowContentController {
public:
    virtual ~IWindowContentController() = default;

    // `data` is the part's own argument, often empty.
    virtual void OnInit(const std::any& data) = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void ShowLogic() = 0;
    virtual void HideLogic() = 0;
    virtual void OnUnload() = 0;
    virtual void OnOrientationChanged() = 0;
};

} // namespace Corvane::Tallyrun::GameUi
