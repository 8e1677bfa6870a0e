#pragma once

namespace Corvane::Engine {
class Transform;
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

} // namespace Corvane::Tallyrun::SettingsDebugTemplate
