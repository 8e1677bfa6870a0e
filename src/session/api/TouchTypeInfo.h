#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::GameUi {

enum class TouchType : std::int32_t { None = 0, Dragging = 1, Scrolling = 2, Clicking = 3 };

// The kind of the touch in progress, kept by the board's drag input and read
// by the selection when a second cell arrives.
struct TouchTypeInfo {
    TouchType Type = TouchType::None;
};

} // namespace Corvane::Tallyrun::GameUi
