/*
 * Follows an exception from a log line to the native crash call. The crash component hands log
 * lines to the reporter, the reporter drops repeats by a key taken from the trace, and a logger
 * passes on what remains. The Android logger splits the message into name and reason and has the
 * parser turn the trace into frames. Most tests replace that logger with a recorder, while others
 * use it directly against the scripted host.
 */
#include "PlatformTestSupport.h"
#include "core/log/Logging.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "platform/crash/StackTraceParser.h"
#include "platform/crash/VaneCrashReporter.h"
#include "platform/crash/VaneCrashlytics.h"
#include "platform/crash/VaneExceptionLoggerAndroid.h"

#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Corvane::Platform::Testing {
namespace {

using StackTraceParser::ParseFrameString;
using StackTraceParser::ParseStackTraceString;

// Stands in for the native logger and keeps the reports in order. It copies both texts, as the
// views may not outlive the call.
struct RecordingLogger final : IVaneExceptionLogger {
    std::vector<std::pair<std::string, std::string>> Reports;
    void LogException(std::string_view message, std::string_view stackTrace) override {
        Reports.emplace_back(message, stackTrace);
    }
};

// Keeps the log's lines off standard error while the test writes some.
struct QuietLog {
    // SetSink returns the sink it replaces; keeping that one lets the destructor put it back
    // however the test ends.
    QuietLog() : Previous(Log::SetSink([](Log::LogType, const std::string&) {})) {}
    ~QuietLog() { Log::SetSink(std::move(Previous)); }
    Log::Sink Previous;
};

// The run's reporter installed at app load, reporting to a recorder.
class CrashReports : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The namespace is spelled out because inside this class the plain name CrashReports means
        // the fixture itself.
        reporter = Platform::CrashReports::InstallAtAppLoad();
        // From here on reports go to the recorder and make no native call.
        reporter->SetImplementation(logger);
    }
    using Reports = std::vector<std::pair<std::string, std::string>>;

    std::shared_ptr<VaneCrashReporter> reporter;
    // GoogleTest builds a new fixture object for each test, so each one starts with an empty
    // recorder.
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
};

// Two frames, one with a real file and one with the placeholder for an unknown file. Both lines
// end in a newline, which must not yield a third frame.
const std::string Trace = "Foo.Bar.Baz (System.Int32 x) (at Assets/Scripts/Baz.cs:42)\n"
                          "Game.Loop.Tick () (at /<filename unknown>:0)\n";

TEST_F(CrashReports, OneReportIsOneNativeCallWithNameReasonTraceAndFrames) {
    struct Case {
        const char* Name;
        std::string Message;
        std::string Stack;
        std::string Text;
        std::string Frames;
    };
    // The text is name, " : ", reason, ". " and the trace. The split is at the first colon, so
    // "Outer: inner: detail" keeps "inner: detail" as its reason, and a message without a colon is
    // trimmed and named "Exception". The frames of the last case are empty because its first line
    // is no frame.
    const Case cases[] = {
        {"a name and a reason", "NullReferenceException: Object reference not set", Trace,
         "NullReferenceException : Object reference not set. " + Trace,
         R"([{"class":"Foo.Bar","method":"Baz","file":"Baz.cs","line":42},)"
         R"({"class":"Game.Loop","method":"Tick","file":"Game.Loop","line":0}])"},
        {"no colon", "  Something failed ", "", "Exception : Something failed. ", "[]"},
        {"two colons", "Outer: inner: detail", "not a frame\nFoo.Bar ()",
         "Outer : inner: detail. not a frame\nFoo.Bar ()", "[]"},
    };
    // Called directly and not through the reporter, so the dropping of repeats plays no part here.
    VaneExceptionLoggerAndroid android;
    for (const Case& c : cases) {
        // Without this the count of one call would hold for the first case alone.
        Host().ClearCalls();
        android.LogException(c.Message, c.Stack);
        const auto calls = Host().CallsOf("LogGamehostException");
        ASSERT_EQ(calls.size(), 1u) << c.Name;
        EXPECT_EQ(calls[0].ClassName, "com.corvane.wrappers.Crashlytics");
        EXPECT_EQ(calls[0].TextArg(0), c.Text) << c.Name;
        EXPECT_EQ(calls[0].TextArg(1), c.Frames) << c.Name;
    }
}

TEST_F(CrashReports, FramesOfOneLine) {
    using P = FramePattern;
    struct Case {
        std::string Line;
        P Pattern;
        std::optional<StackFrame> Frame;
    };
    const Case cases[] = {
        {"Foo.Bar.Baz (System.Int32 x) (at Assets/Scripts/Baz.cs:42)", P::WithFileInfo,
         StackFrame{"Foo.Bar", "Baz", "Baz.cs", 42}},
        {"Foo.Bar.Baz (System.Int32 x) (at Assets/Scripts/Baz.cs:42)", P::WithoutFileInfo,
         StackFrame{"Foo.Bar", "Baz", "Foo.Bar", 0}},
        {"Game.Loop.Tick () (at /<filename unknown>:0)", P::WithFileInfo,
         StackFrame{"Game.Loop", "Tick", "Game.Loop", 0}},
        {"Big.Line () (at a/b.cs:99999999999)", P::WithFileInfo, StackFrame{"Big", "Line", "b.cs", 0}},
        {"Foo.Bar(int x) (at C:\\src\\Foo.cs:7)", P::WithFileInfo, StackFrame{"Foo", "Bar", "Foo.cs", 7}},
        {"Foo.Bar.Baz (int x)", P::WithFileInfo, std::nullopt},
        {"not a frame at all", P::WithoutFileInfo, std::nullopt},
        {"", P::WithoutFileInfo, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseFrameString(c.Pattern, c.Line), c.Frame) << c.Line;
    }
}

TEST_F(CrashReports, TheFirstLineChoosesThePatternForEveryLine) {
    // Shows that the trailing newline of the trace adds no frame.
    EXPECT_EQ(ParseStackTraceString(Trace).size(), 2u);
    EXPECT_TRUE(ParseStackTraceString("Loading failed\nFoo.Bar.Baz () (at a/b.cs:1)").empty())
        << "a first line matching neither pattern gives no frames";
    // The first line has no file, so the pattern without file information is used for the rest as
    // well. That is why the second frame reports "Qux" and 0, although its line names b.cs:3. The
    // blank line and the one that is no frame are skipped.
    const auto frames = ParseStackTraceString("Foo.Bar.Baz ()\nQux.Run (at a/b.cs:3)\n\nnot a frame");
    EXPECT_EQ(frames, (std::vector<StackFrame>{{"Foo.Bar", "Baz", "Foo.Bar", 0}, {"Qux", "Run", "Qux", 0}}));

    std::string longTrace;
    // Ten thousand lines guard against a limit on length or depth; the last frame, number 9999,
    // shows that nothing was cut off.
    for (int i = 0; i < 10'000; ++i) {
        longTrace += "Ns.Type" + std::to_string(i) +
                     ".Method (System.String s) (at Assets/Scripts/File.cs:" + std::to_string(i) + ")\n";
    }
    const auto many = ParseStackTraceString(longTrace);
    ASSERT_EQ(many.size(), 10'000u);
    EXPECT_EQ(many.back(), (StackFrame{"Ns.Type9999", "Method", "File.cs", 9999}));
}

// The parser reads lines exactly as the patterns do with a backtracking
// regular-expression engine.
TEST_F(CrashReports, TheParserAgreesWithThePatterns) {
    // The patterns are string views, which std::regex does not take directly, hence the copy into
    // a string.
    const std::regex withFile{std::string(StackTraceParser::FrameRegexWithFileInfo)};
    const std::regex withoutFile{std::string(StackTraceParser::FrameRegexWithoutFileInfo)};
    // When adding lines, keep the line numbers within an int: the expected value is built with
    // std::stoi, which throws beyond that range. The overflow case has its place in
    // FramesOfOneLine.
    const char* lines[] = {
        "Foo.Bar.Baz (System.Int32 x) (at Assets/Scripts/Baz.cs:42)",
        "  at Foo.Bar.Baz (x) (at a/b.cs:1)",
        "A.B.C.D(x.y) (at p/q|r\\s.cs:12:34)",
        "Foo.Bar(a) (b) c/d:1 e/f:2",
        "Foo.Bar(a) (b) c/d:1 e/f:",
        "a.b (c) d/e:f:9",
        "Ns.Type`1.Method[T] (T arg) [0x00000] in /path/File.cs:10",
        "UnityEngine.Debug:LogError(Object)",
        // One line split for width; the parentheses tell clang no comma is missing.
        ("System.Runtime.CompilerServices.AsyncMethodBuilderCore+<>c.<ThrowAsync>b__7_0 (System.Object "
         "state) (at "
         "<00000000000000000000000000000000>:0)"),
        "Foo.Bar..Baz ()",
        "Foo..Bar ()",
        ".a.b ()",
        "a. b()",
        "a.b  (x)",
        "a.b\t(x) \t/z:3",
        "a.b() /:1",
        "a.b() //x:1",
        "a.b() x/y:1 z",
        "x.y(",
        "x.y)",
        "a.b(c)d.e(f) g/h:5",
        "one two.three four.five(x) six/seven:8",
        "a.b(x)) y/z:1",
        "a.b(() ) /q:2",
        "k.m(a) :1/x:2",
        ":1 a.b() /c:2",
        "/a.b() c:3",
        "a.b() /x:1:",
    };
    for (const char* line : lines) {
        for (const FramePattern pattern : {FramePattern::WithFileInfo, FramePattern::WithoutFileInfo}) {
            const bool file = pattern == FramePattern::WithFileInfo;
            std::cmatch match;
            // A search, not a full match: a frame may start inside the line, as after the leading
            // "  at ".
            const bool found = std::regex_search(line, match, file ? withFile : withoutFile);
            std::optional<StackFrame> expected;
            if (found) {
                expected = StackFrame{match[1].str(), match[2].str(), match[1].str(), 0};
                // Groups 3 and 4 exist just in the pattern with file information, so they are read
                // in that case alone.
                if (file) {
                    expected->File = match[3].str() == StackTraceParser::FileNamePlaceholder ? match[1].str()
                                                                                             : match[3].str();
                    expected->Line = std::stoi(match[4].str());
                }
            }
            EXPECT_EQ(ParseFrameString(pattern, line), expected)
                << line << (file ? " (with file)" : " (without)");
        }
    }
}

// Of four equal reports the first goes out as it is, the second with "[spam] " in front of its
// message, and the other two are dropped.
TEST_F(CrashReports, ATraceIsReportedOnceAndOnceMoreAsSpam) {
    for (int i = 0; i < 4; ++i) {
        reporter->LogException("E: boom", Trace);
    }
    EXPECT_EQ(logger->Reports, (Reports{{"E: boom", Trace}, {"[spam] E: boom", Trace}}));
}

TEST_F(CrashReports, TheKeyIsTheTracesFirstHundredCharactersOrTheMessage) {
    // The first two traces differ in their 101st character, beyond the key, so the second counts
    // as a repeat despite its other message. The "b" in front changes the key of the third. With
    // an empty trace the message is the key, so two different messages are both reported.
    const std::string shared(100, 'a');
    reporter->LogException("first", shared + "1");
    reporter->LogException("second", shared + "2");
    reporter->LogException("third", "b" + shared);
    reporter->LogException("no trace one", "");
    reporter->LogException("no trace two", "");
    EXPECT_EQ(logger->Reports, (Reports{{"first", shared + "1"},
                                        {"[spam] second", shared + "2"},
                                        {"third", "b" + shared},
                                        {"no trace one", ""},
                                        {"no trace two", ""}}));
}

TEST_F(CrashReports, AFailingNativeCallIsAWarningNotAnError) {
    // Null removes the recorder and brings the native logger back into use, which is what lets the
    // scripted failure below be reached.
    reporter->SetImplementation(nullptr);
    Host().Answer("Crashlytics", "LogGamehostException",
                  [](std::span<const NativeArg>) -> NativeValue { throw std::runtime_error("no reporter"); });
    std::vector<std::pair<Log::LogType, std::string>> lines;
    // The sink refers to the local list, so the old one has to be back before the list goes out of
    // scope.
    auto previous =
        Log::SetSink([&](Log::LogType level, const std::string& text) { lines.emplace_back(level, text); });
    EXPECT_NO_THROW(reporter->LogException("E: x", "")) << "logging never throws";
    Log::SetSink(std::move(previous));
    ASSERT_EQ(lines.size(), 1u);
    // The level matters: the crash component forwards exception lines, so a failure logged as one
    // could come back as a new report.
    EXPECT_EQ(lines[0].first, Log::LogType::Warning);
    EXPECT_NE(lines[0].second.find("no reporter"), std::string::npos);
}

// The crash component on the engine: the log's lines become reports.
class CrashComponent : public CrashReports {
protected:
    // Declared before the quiet log, so it is destroyed after it: the old sink is back by the time
    // the engine goes down.
    Engine::Gamehost engine;
    QuietLog quiet;
};

TEST_F(CrashComponent, ForwardsExceptionLinesAndPostsThoseOfOtherThreads) {
    // With its default arguments the component forwards exception lines; the error and the warning
    // written below leave no report.
    Engine::GameObject::Create("Crash")->AddComponent<VaneCrashlytics>();
    Log::Write(Log::LogType::Exception, "E: on the main thread");
    Log::Write(Log::LogType::Error, "an error line");
    Log::Write(Log::LogType::Warning, "a warning");
    // Joining makes sure the line has been written before the check. Its report is still missing
    // then, since it is posted to the main thread and runs in DrainAll.
    std::thread([] { Log::Write(Log::LogType::Exception, "E: on a worker"); }).join();
    EXPECT_EQ(logger->Reports, (Reports{{"E: on the main thread", ""}}));
    DrainAll();
    EXPECT_EQ(logger->Reports, (Reports{{"E: on the main thread", ""}, {"E: on a worker", ""}}));
}

TEST_F(CrashComponent, OnlyTheFirstComponentSetsTheLimitAndTheHook) {
    Engine::GameObject::Create("First")->AddComponent<VaneCrashlytics>(1, true);
    // This second component asks for a limit of 5 and no error lines, and neither takes effect:
    // the limit stays 1 and the error line is still reported.
    Engine::GameObject::Create("Second")->AddComponent<VaneCrashlytics>(5, false);
    EXPECT_EQ(reporter->SpamCount(), 1);
    Log::Write(Log::LogType::Error, "an error line");
    // The same line again has the same key, as there is no trace. With a limit of 1 it is dropped
    // without a "[spam]" report.
    Log::Write(Log::LogType::Error, "an error line");
    EXPECT_EQ(logger->Reports, (Reports{{"an error line", ""}}))
        << "errors forwarded, limit 1: no spam report";
}

} // namespace
} // namespace Corvane::Platform::Testing
