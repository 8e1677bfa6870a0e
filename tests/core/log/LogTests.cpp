/*
 * Tests logging from the tag switches through the two log classes to the listeners of written
 * lines. Several tests put a LogCapture in place first and then compare what arrived at the
 * console with what was written. The switches and declared tags are shared by the whole process,
 * so these tests use tag names of their own. The listener tests pin that a line goes to the sink
 * first and then to the listeners, and that a listener may itself write.
 */
#include "base/Exceptions.h"
#include "core/data/LogCapture.h"
#include "core/log/CLog.h"
#include "core/log/CLogAttribute.h"
#include "core/log/GamehostLog.h"
#include "core/log/Logging.h"
#include "core/log/StringBuilderLog.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace Corvane::Log {
namespace {

// These constants are built before the tests run, so their tags are known when UpdateLogTags
// collects them. "[aa_test]" is declared twice on purpose, to show that the list drops duplicates.
const CLogAttribute FirstDeclaration("[zz_test]", {"[aa_test]"});
const CLogAttribute SecondDeclaration("[aa_test]");
const CLogsEnumAttribute EnumDeclaration({"mm_test_value"});

TEST(LogSwitches, SwitchesAreKeptButLoggingStaysOff) {
    CLog::SetLog("[switch_test]", true);
    // The static IsLog answers false even though the switch is on; the instance's IsLogEnabled
    // gives the stored value.
    EXPECT_FALSE(CLog::IsLog("[switch_test]"));
    EXPECT_TRUE(CLog::GetCurrent().IsLogEnabled("[switch_test]"));
    CLog::SetLog("[switch_test]", false);
    EXPECT_FALSE(CLog::GetCurrent().IsLogEnabled("[switch_test]"));
    // Setting the same tag twice must overwrite its entry, not add a second one.
    int entries = 0;
    for (const auto& entry : CLog::GetCurrent().Logs()) {
        entries += entry.first == "[switch_test]" ? 1 : 0;
    }
    EXPECT_EQ(entries, 1);
    CLog::Save();
    bool saved = false;
    for (const auto& pair : CLog::GetCurrent().Serialized()) {
        // A switch that is off is saved too, as a pair with the value false.
        saved = saved || (pair.Key == "[switch_test]" && !pair.Value);
    }
    EXPECT_TRUE(saved);
}

TEST(LogSwitches, DeclaredTagsAreListedOnceAndSorted) {
    // The old entry shows that the vector is replaced, not added to.
    std::vector<std::string> tags{"stale"};
    CLog::UpdateLogTags(tags);
    EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end()));
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "[aa_test]"), 1);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "[zz_test]"), 1);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "mm_test_value"), 1);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "[context]"), 1) << "the project context's tag";
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "stale"), 0);
    EXPECT_EQ(FirstDeclaration.Tags(), (std::vector<std::string>{"[zz_test]", "[aa_test]"}));
}

TEST(StringBuilderLogs, BuffersPerKind) {
    StringBuilderLog log;
    EXPECT_EQ(log.GetLog(), "");
    log.Log("plain");
    log.LogWarning("warn");
    log.LogError("err");
    log.LogAssert("assert");
    // The general Log call puts an Assert line into the plain buffer, while LogAssert has a buffer
    // of its own. An Error line given by kind does join the error buffer.
    log.Log("by kind assert", LogType::Assert);
    log.Log("by kind error", LogType::Error);
    log.LogException(std::runtime_error("broken"));
    EXPECT_EQ(log.GetLog(LogType::Log), "plain\nby kind assert\n");
    EXPECT_EQ(log.GetLog(LogType::Assert), "assert\n");
    // The full log is grouped by kind, not by time: exceptions, errors, asserts, warnings, then
    // plain lines. Within a kind the writing order stays.
    EXPECT_EQ(log.GetLog(),
              "std.runtime_error: broken\nerr\nby kind error\nassert\nwarn\nplain\nby kind assert\n");
    // Caught by hand because the parameter name is checked as well as the type.
    try {
        log.GetLog(static_cast<LogType>(5));
        FAIL();
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "logType");
    }
    EXPECT_THROW(log.Log("x", static_cast<LogType>(-1)), Base::ArgumentOutOfRangeException);
}

TEST(GamehostLogs, ForwardToTheConsoleAtTheMatchingLevelAndDropAsserts) {
    Tests::LogCapture console;
    GamehostLog log;
    log.Log("plain");
    log.LogWarning("warn");
    log.LogError("err");
    log.LogAssert("assert");
    log.LogException(std::runtime_error("broken"));
    // Five calls leave four lines, since the assert is dropped. The exception arrives as its bare
    // message, without the type name that StringBuilderLog puts in front.
    EXPECT_EQ(console.Lines,
              (std::vector<std::pair<ConsoleLevel, std::string>>{{ConsoleLevel::Log, "plain"},
                                                                 {ConsoleLevel::Warning, "warn"},
                                                                 {ConsoleLevel::Error, "err"},
                                                                 {ConsoleLevel::Exception, "broken"}}));
}

// The listeners see every line after the sink, on the writing thread; what
// they write themselves or throw never comes back to them or the writer.
TEST(LogListeners, SeeEveryLineOnceWithoutLoopingOrThrowing) {
    Tests::LogCapture console;
    using Line = std::tuple<LogType, std::string, std::string, std::thread::id>;
    std::vector<Line> seen;
    auto recording =
        LineWritten().Subscribe([&](LogType level, const std::string& text, const std::string& stack) {
            seen.emplace_back(level, text, stack, std::this_thread::get_id());
            // If this line were raised to the listeners again, it would call this one without end.
            Write(LogType::Error, "written by a listener: " + text);
        });
    auto throwing = LineWritten().Subscribe(
        [](LogType, const std::string&, const std::string&) { throw std::runtime_error("listener broke"); });
    Write(LogType::Exception, "boom");
    // The join ends the worker's access to seen before the main thread reads it, so this test
    // needs no lock.
    std::thread([] { Write(LogType::Warning, "from a worker"); }).join();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(std::get<0>(seen[0]), LogType::Exception);
    EXPECT_EQ(std::get<1>(seen[0]), "boom");
    EXPECT_EQ(std::get<2>(seen[0]), "") << "the program's lines carry no stack text";
    EXPECT_EQ(std::get<3>(seen[0]), std::this_thread::get_id());
    EXPECT_EQ(std::get<1>(seen[1]), "from a worker");
    EXPECT_NE(std::get<3>(seen[1]), std::this_thread::get_id());
    // The sink got the listener's own lines; the listeners did not.
    EXPECT_EQ(console.Lines.size(), 4u);
    // Each echo follows its line in the sink: "boom", its echo, the worker's line, its echo. That
    // makes four lines, with the first echo at index 1.
    EXPECT_EQ(console.Lines[1],
              (std::pair<ConsoleLevel, std::string>{ConsoleLevel::Error, "written by a listener: boom"}));
}

// Only the raising thread's own lines are held back: a line another thread
// writes while one thread's listeners run is raised on that thread, and once
// a raise ends (even by a throw) the next line of its thread is raised again.
TEST(LogListeners, WhileOneThreadRaisesAnotherThreadsLinesStillReachTheListeners) {
    Tests::LogCapture console;
    std::mutex seenMutex;
    std::vector<std::pair<std::string, std::thread::id>> seen;
    auto recording = LineWritten().Subscribe([&](LogType, const std::string& text, const std::string&) {
        {
            // The inner block releases the lock before the worker starts. The worker's line enters
            // this same listener and takes the same mutex, so holding it across the join below
            // would deadlock.
            std::lock_guard lock(seenMutex);
            seen.emplace_back(text, std::this_thread::get_id());
        }
        Write(LogType::Log, "echo of " + text);
        // Only "first" starts a worker, so the worker's own line does not start another.
        if (text == "first") {
            std::thread([] { Write(LogType::Warning, "from a worker meanwhile"); }).join();
        }
    });
    auto throwing = LineWritten().Subscribe([](LogType, const std::string& text, const std::string&) {
        if (text == "first") {
            throw std::runtime_error("listener broke");
        }
    });
    Write(LogType::Log, "first");
    // This line is seen only if the throw during "first" did not leave the thread marked as still
    // raising.
    Write(LogType::Log, "second");
    const auto main = std::this_thread::get_id();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(std::string("first"), main));
    EXPECT_EQ(seen[1].first, "from a worker meanwhile");
    EXPECT_NE(seen[1].second, main);
    EXPECT_EQ(seen[2], std::make_pair(std::string("second"), main));
    // Three lines, "first", the worker's and "second", each with one echo.
    EXPECT_EQ(console.Lines.size(), 6u) << "every line and echo reached the sink";
}

} // namespace
} // namespace Corvane::Log
