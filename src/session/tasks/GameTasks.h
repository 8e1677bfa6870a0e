#pragma once

#include "base/Event.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Platform {
class IGameErrorsAndExceptionsAnalyticsSender;
class IVaneCrashlytics;
} // namespace Corvane::Platform

namespace Corvane::Tallyrun::Gameplay {

// Where a failed step is reported; a null one is left out.
struct GameTasksReporters {
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    std::shared_ptr<Platform::IVaneCrashlytics> Crashlytics;
};

// Starts the game controller's steps without waiting for them, counts the
// ones still running, shares one cancellation token among them and reports
// their failures. It does not order steps: a step that must run alone waits
// through CountChanged until it is the only one left. Main thread only.
class GameTasks {
public:
    using Step = std::function<Core::Tasks::Task<>(Core::Tasks::CancellationToken)>;

    // `quitting` is the application's quitting notification, or null; the
    // runner disposes itself when it is raised. Failures go to `reporters`.
    explicit GameTasks(Base::Event<>* quitting = nullptr, GameTasksReporters reporters = {});
    GameTasks(const GameTasks&) = delete;
    GameTasks& operator=(const GameTasks&) = delete;
    ~GameTasks();

    std::int32_t Count() const;
    // The number of running steps after each change; raised outside the
    // count's lock, so handlers may read Count or start steps.
    Base::Event<std::int32_t>& CountChanged();

    // Starts `func` with the runner's token and returns at once (after the
    // step's first wait, or its end). `keepAlive` (the game controller) is
    // held until the step ends, so a step resumed after its scene has gone
    // still finds what it uses. Cancellation ends a step quietly; an
    // IncorrectSceneException is reported to analytics only; any other
    // failure to analytics and the crash reporter, each under
    // "GameTasks." + operationId. Nothing reaches the caller. After Dispose
    // the step is not called.
    void ExecuteAsync(Step func, std::string operationId, std::shared_ptr<const void> keepAlive = nullptr);

    // Cancels the token and refuses new steps; running steps still end and
    // leave the count. A second call does nothing.
    void Dispose();

    // Shared with the steps still running.
    struct State;

private:
    std::shared_ptr<State> _state;
    Base::Subscription _quitting;
};

} // namespace Corvane::Tallyrun::Gameplay
