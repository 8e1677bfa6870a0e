/*
 * Gives tests an isolated place for files, a record of console output and a way to finish queued
 * work without waiting for frames. The folder and the console capture undo their effect on
 * destruction, so they belong in a test's scope. Pump alternates between the dispatcher and the
 * game clock, because either can give the other new work.
 */
#pragma once

#include "board/BoardFixture.h"
#include "board/tools/playtest/PlayTestRunner.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskClock.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace ToolsTests {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Process id and counter keep apart tests running side by side and several folders in one
        // test. Outside a running test there is no test info, so the name falls back to "test".
        _path = std::filesystem::temp_directory_path() /
                ("tallyrun-" + std::string(info ? info->name() : "test") + "-" + std::to_string(::getpid()) +
                 "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        // With an error code the removal reports failure without throwing, which in a destructor
        // would end the process.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    // A copy would remove the same folder a second time, perhaps while the other is in use.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// Creates missing parent folders and replaces an existing file; binary mode keeps line ends as
// given.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Collects what is written to the engine's console while it lives.
class ConsoleCapture {
public:
    ConsoleCapture()
        : _previous(Corvane::Log::EngineConsole::SetSink(
              [this](Corvane::Log::ConsoleLevel, const std::string& text) { _lines.push_back(text); })) {}
    ~ConsoleCapture() { Corvane::Log::EngineConsole::SetSink(std::move(_previous)); }
    // The sink holds this object's address, so it must not be copied. Nested captures have to end
    // in reverse order to restore the right sink.
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    Corvane::Log::EngineConsole::Sink _previous;
    std::vector<std::string> _lines;
};

// Runs the main thread's queued work and the game clock's delays until
// nothing is left: what frames would do, without waiting.
inline void Pump() {
    using Corvane::Core::GamehostMainThreadDispatcher;
    using Corvane::Core::Tasks::TaskClock;
    while (true) {
        // The queue is emptied before time moves on, since a drained task may queue more. Work
        // that keeps requeueing itself would keep this from returning.
        if (GamehostMainThreadDispatcher::Drain() != 0) {
            continue;
        }
        if (TaskClock::Game().PendingDelays() == 0) {
            return;
        }
        TaskClock::Game().Advance(0.1);
    }
}

// A play-test game with the given outcome and adds, for runners fed by hand.
inline Corvane::Tallyrun::PlayTest::PlayTestRunner::RunResult Game(bool won, int adds = 5, int addsUsed = 0) {
    Corvane::Tallyrun::PlayTest::PlayTestRunner::RunResult run;
    run.HasWon = won;
    run.AddsOnStart = adds;
    run.AddsUsed = addsUsed;
    run.PlusInfos = Corvane::Tallyrun::Gameplay::PlusMovesInfo(adds);
    return run;
}

} // namespace ToolsTests
