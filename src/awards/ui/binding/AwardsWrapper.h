#pragma once

#include "core/di/Bindable.h"

#include <functional>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Awards::UI {

// Opens the awards screen: on a phone a full window sliding up from the
// bottom (Forward, DownToUp), on a tablet a popup. Nothing without a
// windows manager.
class AwardsWrapper final : public virtual Core::Bindable {
public:
    explicit AwardsWrapper(std::function<VaneUI::IWindowsManager*()> windows)
        : _windows(std::move(windows)) {}

    void OpenAwards();
    // Closes the screen and shows the window before it.
    void CloseAwards();

private:
    std::function<VaneUI::IWindowsManager*()> _windows;
};

} // namespace Corvane::Awards::UI
