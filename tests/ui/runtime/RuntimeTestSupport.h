#pragma once

#include "base/Exceptions.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/Task.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"

#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {

// A host whose frames the test steps, with the engine's error log and the
// unhandled-task handler captured. The dispatcher is empty at the start and
// the end of every test, so one test's continuations never run in another.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : host(Engine::DeviceProfile::ForWindow(100, 100, 160)) {}

    void SetUp() override {
        DrainAll();
        _previousSink = Log::EngineConsole::SetSink([this](Log::ConsoleLevel level, const std::string& text) {
            if (level == Log::ConsoleLevel::Error) {
                errorLines.push_back(text);
            }
        });
        _previousHandler = Core::Tasks::SetUnhandledTaskExceptionHandler(
            [this](std::exception_ptr error) { unhandled.push_back(error); });
    }
    void TearDown() override {
        DrainAll();
        EXPECT_EQ(Core::GamehostMainThreadDispatcher::PendingCount(), 0u);
        Core::Tasks::SetUnhandledTaskExceptionHandler(_previousHandler);
        Log::EngineConsole::SetSink(_previousSink);
        for (Engine::GameObject* go : host.GetRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
    }

    // Drains until nothing is left, including what waits for a later drain.
    static void DrainAll() {
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
    }
    void Frames(int count, float seconds) { host.StepFrames(count, seconds); }

    Engine::Gamehost host;
    std::vector<std::string> errorLines;
    std::vector<std::exception_ptr> unhandled;

private:
    Log::EngineConsole::Sink _previousSink;
    Core::Tasks::UnhandledTaskExceptionHandler _previousHandler;
};

// The argument error a task faulted with: its parameter name and message.
inline std::string ArgumentError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Base::ArgumentException& e) {
        return e.ParamName() + ": " + e.Message();
    } catch (const std::exception& e) {
        return std::string("not an argument error: ") + e.what();
    }
}

// The parameter an ArgumentNullException thrown by `call` names.
inline std::string NullArgumentOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Base::ArgumentNullException& e) {
        return e.ParamName();
    }
    return "nothing thrown";
}

template <typename T> std::string FaultOf(const Core::Tasks::Task<T>& task) {
    if (!task.IsFaulted()) {
        return "not faulted";
    }
    return ArgumentError(task.Exception());
}

} // namespace Corvane::Tallyrun::Testing
