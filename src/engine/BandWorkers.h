#pragma once

#include <functional>

namespace Corvane::Engine::BandWorkers {

// Runs job(0) to job(count - 1) at once and returns when every one has
// ended: job(0) on the calling thread, the others on worker threads the
// current runtime keeps until it ends. One run at a time (callers on other
// threads wait); a job must not start another run and must not throw. With
// no runtime the jobs run one after another on the caller.
void Run(int count, const std::function<void(int)>& job);

} // namespace Corvane::Engine::BandWorkers
