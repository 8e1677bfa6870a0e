#pragma once

#include "core/runtime/TimeSpan.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

#include <functional>
#include <optional>

// The waits that count the engine's frames or its real time since start-up,
// for the main thread. The waits in game time and the one-operation-per-id
// registry need no engine: core/async/.
namespace Corvane::Tallyrun::Utils {

namespace GamehostTask {

// Completes once `frames` more frames have begun; 0 completes at once. The
// token is looked at after each frame. A negative count gives a faulted task
// (ArgumentOutOfRangeException "frames", "Value should be non-negative").
Core::Tasks::Task<> DelayFrames(int frames, Core::Tasks::CancellationToken token = {});

} // namespace GamehostTask

namespace AsyncOperationManager {

using FuncWithCallback = std::function<void(std::function<void()> complete)>;

// Completes when `funcWithCallback` calls its completion action (at once when
// it does so inside the call), or once `timeout` of real time has passed
// since the call, which is no error. Without a timeout and a call it never
// completes. Looked at once a frame; main thread.
Core::Tasks::Task<> AwaitContinuation(FuncWithCallback funcWithCallback,
                                      std::optional<Core::TimeSpan> timeout = std::nullopt);

} // namespace AsyncOperationManager

} // namespace Corvane::Tallyrun::Utils
