#pragma once

namespace Corvane::Engine {
class GameObject;
}
namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::UI::Banners::Gallery {

// The "banners" page: the main menu's strip with five numbered developer
// banners on the device's settings (two a phone screen, up to four in
// landscape). Dragging snaps; "AddButton" adds a banner, which is scrolled
// into view; a banner's "Close" removes it and the strip closes the gap.
// Mirrored in a right-to-left language. Needs StartLocalization.
Engine::GameObject* BuildBannersPage(const Localization::LocalizationControllerBase& localization);

} // namespace Corvane::Tallyrun::UI::Banners::Gallery
