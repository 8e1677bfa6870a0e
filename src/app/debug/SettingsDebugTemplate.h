#pragma once

namespace Corvane::Engine {
class Transform;
}
namespace Corvane::VaneUI {
class UiSceneSettings;
}
namespace Corvane::Tallyrun {
class SettingsDebugContent;
}

// The settings debug page's template "SettingsDebugContent": rows of plain
// developer controls (not localised) over the whole of its parent.
namespace Corvane::Tallyrun::SettingsDebugTemplate {

inline constexpr const char* Name = "SettingsDebugContent";

void Register();
// The page built under `parent`.
SettingsDebugContent* Build(Engine::Transform* parent);

// The page's window (SettingsDebugWindowView): a header with the title and
// a back button over the page. RegisterWindow registers the page too.
void RegisterWindow();
// Adds the window to a scene's phone and tablet windows.
void AddWindowTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::SettingsDebugTemplate
