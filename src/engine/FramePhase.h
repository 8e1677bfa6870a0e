#pragma once

namespace Corvane::Engine {

// Where the host's frame loop stands. A frame runs the phases in this order;
// between frames the host is Idle.
enum class FramePhase { Idle, Early, Update, Routines, Late, Render, EndOfFrame };

} // namespace Corvane::Engine
