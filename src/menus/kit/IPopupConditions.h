#pragma once

#include <cstdint>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::UI {

// The win screen's rule for its queued popups.
class IPopupConditions {
public:
    virtual ~IPopupConditions() = default;
    virtual bool WinScreenShowConditions(const VaneUI::IWindowsManager& windowsManager,
                                         std::int32_t priority) const = 0;
};

} // namespace Corvane::Tallyrun::UI
