#pragma once

#include "engine/Input.h"
#include "ui/windows/IWindowController.h"

#include <memory>
#include <utility>

namespace Corvane::VaneUI {

// The two transitions a window carries for its callers, shared by both
// window bases.
class WindowTransitionSlots : public virtual IWindowController {
public:
    std::shared_ptr<IWindowTransition> DefaultOpenTransaction() const final {
        return _defaultOpenTransaction;
    }
    void SetDefaultOpenTransaction(std::shared_ptr<IWindowTransition> transition) final {
        _defaultOpenTransaction = std::move(transition);
    }
    std::shared_ptr<IWindowTransition> DefaultCloseTransaction() const final {
        return _defaultCloseTransaction;
    }
    void SetDefaultCloseTransaction(std::shared_ptr<IWindowTransition> transition) final {
        _defaultCloseTransaction = std::move(transition);
    }

private:
    std::shared_ptr<IWindowTransition> _defaultOpenTransaction;
    std::shared_ptr<IWindowTransition> _defaultCloseTransaction;
};

// Applies what a window wants of multi-touch when it takes input; answers
// the setting to restore when it gives input up.
inline bool ApplyMultiTouch(VaneUiMultiTouch wanted) {
    const bool was = Engine::Input::multiTouchEnabled();
    if (wanted == VaneUiMultiTouch::Enabled)
        Engine::Input::SetMultiTouchEnabled(true);
    if (wanted == VaneUiMultiTouch::Disabled)
        Engine::Input::SetMultiTouchEnabled(false);
    return was;
}
inline void RestoreMultiTouch(VaneUiMultiTouch wanted, bool was) {
    if (wanted != VaneUiMultiTouch::Ignore)
        Engine::Input::SetMultiTouchEnabled(was);
}

} // namespace Corvane::VaneUI
