#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Corvane::VaneUI {
class WindowsManager;
}

namespace Corvane::UiElements {
class MeWindowController;
}

namespace Corvane::Gallery {

// The "me" page: the kit's Me window opened with a sample sender. Its list
// holds a big "Profile" button, a group of three toggles-to-be (Sound,
// Music, Notifications, the last two parted by an empty space), a group of
// Language, Help and About, and Rate, which has no page. The pages slide
// in over the list on a phone and stand beside it on a tablet (Profile
// opens by itself there). Every sender call prints one line through `out`:
// `sound`, `back`, `tab Main`, `pressed KEY`, `page back KEY`. Needs
// StartLocalization and StartThemes; registers the page's templates (again).
struct MePage {
    VaneUI::WindowsManager* Manager = nullptr;
    std::shared_ptr<UiElements::MeWindowController> Window;
};
MePage BuildMePage(std::function<void(const std::string&)> out);

} // namespace Corvane::Gallery
