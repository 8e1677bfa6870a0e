#pragma once

namespace Corvane::Core {

// The look of the device status bar a window asks for.
enum class StatusBarStyle { Default = 0, Light = 1, Dark = 2 };

} // namespace Corvane::Core
