/*
 * Exercises the bridge between the C++ side and the Android plugins against a scripted host, which
 * records native calls, gives prepared answers and emits messages. Outgoing calls go through
 * AndroidInvoker, which picks a class by module and converts the result to the type asked for.
 * Incoming messages reach the listeners of VaneDispatcher, which starts itself when the first
 * listener is registered. The dispatcher is shared by the whole process, so the tests rely on the
 * fixture for a fresh start.
 */
#include "PlatformTestSupport.h"
#include "base/Exceptions.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"

#include <atomic>
#include <stdexcept>

namespace Corvane::Platform::Testing {
namespace {

using NativeBridge = PlatformTest;

TEST_F(NativeBridge, FirstListenerAsksTheVersionThenRegistersTheHandler) {
    Host().Answer("GamehostPlugin", "GetModuleVersion", NativeValue(std::string("12.3.456-beta")));
    int seen = 0;
    // The address of `seen` is the listener's owner. Registering twice under it must leave one
    // callback, which the count of 1 after a single message proves below.
    VaneDispatcher::RegisterListener(&seen, [&seen](const std::string&, const std::string&) { ++seen; });
    VaneDispatcher::RegisterListener(&seen, [&seen](const std::string&, const std::string&) { ++seen; });

    EXPECT_EQ(Host().CallNames(), (std::vector<std::string>{"GamehostPlugin.GetModuleVersion",
                                                            "WrapperAndroid.SetGamehostMessageHandler"}));
    const Fakes::NativeCall handler = Host().CallsOf("SetGamehostMessageHandler").at(0);
    EXPECT_EQ(handler.TextArg(0), "{\"logs\":False}");
    EXPECT_TRUE(std::holds_alternative<std::shared_ptr<INativeMessageHandler>>(handler.Args.at(1)));
    EXPECT_EQ(VaneDispatcher::ModuleVersion(), "12.3.456");

    // Registered once, so each message arrives once; a second start asks nothing.
    Host().EmitAndWait("Anything", "{}");
    EXPECT_EQ(seen, 1);
    VaneDispatcher::Initialize();
    EXPECT_EQ(Host().CallsOf("SetGamehostMessageHandler").size(), 1u);
}

// The result starts at the first digit and ends with the version: "v1.2" loses its letter, and the
// third group of "4.56.7890" is cut to three digits, 789. A text with no version in it comes back
// unchanged.
TEST_F(NativeBridge, VersionTextsAreCutToTheirVersionPart) {
    const struct {
        const char* Text;
        const char* Version;
    } cases[] = {{"12.3.456-beta", "12.3.456"},
                 {"v1.2", "1.2"},
                 {"build 4.56.7890", "4.56.789"},
                 {"none", "none"},
                 {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(AndroidInvoker::CutVersion(c.Text), c.Version) << c.Text;
    }
}

TEST_F(NativeBridge, ModulesOutsideTheTableFail) {
    try {
        // The cast builds a module value beyond the table. ADD_FAILURE is reached just when no
        // exception comes, so a silent acceptance fails the test too.
        AndroidInvoker::GetNativeClass(static_cast<AndroidModule>(18));
        ADD_FAILURE() << "module 18 was accepted";
    } catch (const Base::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Wrong android module type: 18");
    }
    try {
        // This module is a valid enumerator without a class name, hence a different exception from
        // the one for a number outside the table.
        AndroidInvoker::GetNativeClassName(AndroidModule::GamehostUtils);
        ADD_FAILURE() << "GamehostUtils has a class";
    } catch (const Base::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "androidModule");
    }
    EXPECT_EQ(AndroidInvoker::GetNativeClass(AndroidModule::Consent),
              AndroidInvoker::GetNativeClass(AndroidModule::Consent));
}

TEST_F(NativeBridge, ListenerAfterAThrowingOneStillGetsTheMessage) {
    std::vector<std::string> order;
    // Three variables give three distinct addresses, so the listeners count as three owners.
    int first = 0;
    int second = 0;
    int third = 0;
    VaneDispatcher::RegisterListener(
        &first, [&order](const std::string& m, const std::string&) { order.push_back("1 " + m); });
    VaneDispatcher::RegisterListener(
        &second, [](const std::string&, const std::string&) { throw std::runtime_error("broken"); });
    VaneDispatcher::RegisterListener(
        &third, [&order](const std::string& m, const std::string&) { order.push_back("3 " + m); });

    Host().EmitAndWait("CConsent", "{\"consent\":true}");

    EXPECT_EQ(order, (std::vector<std::string>{"1 CConsent", "3 CConsent"}));
    const std::vector<Fakes::RecordedEvent> reports = Reports();
    // The exception of the second listener ends as one report that carries the message name as its
    // object; it neither reaches the emitter nor stops the third listener.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("module"), "wrapper");
    EXPECT_EQ(reports[0].Param("object"), "CConsent");
    EXPECT_EQ(reports[0].Param("message"), "broken");
}

TEST_F(NativeBridge, TypedResultsConvertAndMismatchesFail) {
    // A 32-bit answer widens to the 64-bit type asked for, while the text "yes" below is not read
    // as a bool and throws.
    Host().Answer("StabilityPlugin", "GetAvailableDiskMemoryBytes", NativeValue(std::int32_t{7}));
    EXPECT_EQ(
        AndroidInvoker::CallStatic<std::int64_t>(AndroidModule::Stability, "GetAvailableDiskMemoryBytes", ""),
        7);
    Host().Answer("ConsentPlugin", "HasConsent", NativeValue(std::string("yes")));
    EXPECT_THROW(AndroidInvoker::CallStatic<bool>(AndroidModule::Consent, "HasConsent", ""),
                 Base::InvalidOperationException);
    // No result reads as the empty value.
    EXPECT_EQ(AndroidInvoker::CallStatic<std::string>(AndroidModule::Zendesk, "Unknown", ""), "");
}

} // namespace
} // namespace Corvane::Platform::Testing
