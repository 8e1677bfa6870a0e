#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::VaneUI {
class IWindowsManager;
}
namespace Corvane::Tallyrun::Events::Core {
class SubControllerLocalization;
class SubControllerThemes;
class SubControllerUi;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::WaterSort::Gallery {

// The ws-popups page's sample event, running in a water sort module that
// opens no file, and the module's door to the page's windows.
class WaterSortPopupsSample {
public:
    virtual ~WaterSortPopupsSample() = default;
    // The page's buttons in order: tutorial, reward, time over, more moves.
    virtual void Open(std::size_t button) = 0;
};

// The parts of the events framework the sample runs on; `Keep` holds them.
struct WaterSortPopupsSampleFramework {
    std::shared_ptr<void> Keep;
    Core::SubControllerUi& Ui;
    Core::SubControllerLocalization& Texts;
    Core::SubControllerThemes& Themes;
};

// The framework's UI is initialized over `manager`, which outlives the
// sample; `print` hears every press.
std::shared_ptr<WaterSortPopupsSample>
MakeWaterSortPopupsSample(WaterSortPopupsSampleFramework framework, VaneUI::IWindowsManager& manager,
                          std::function<void(const std::string&)> print);

} // namespace Corvane::Tallyrun::Events::WaterSort::Gallery
