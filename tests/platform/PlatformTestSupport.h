#pragma once

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/native/ScriptedNativeHost.h"
#include "platform/native/INativeRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Platform::Testing {

// The methods of the adverts and cross-promotion plugins called so far on
// `host`, in order.
inline std::vector<std::string> AdvertCalls(const Fakes::ScriptedNativeHost& host) {
    std::vector<std::string> names;
    for (const auto& call : host.Calls()) {
        if (call.ClassName.find("AdsPlugin") != std::string::npos ||
            call.ClassName.find("CrossPromoPlugin") != std::string::npos) {
            names.push_back(call.Method);
        }
    }
    return names;
}

// A scripted native host installed as the runtime's native runtime, a
// recorder of analytics events, and a main thread drained by hand.
class PlatformTest : public ::testing::Test {
protected:
    ~PlatformTest() override {
        StopHost();
        _laterAnalytics.reset();
        _laterRun.reset();
    }
    void SetUp() override { StartHost(); }
    void TearDown() override {
        DrainAll();
        StopHost();
    }

    // A start of the game on a new host. A start after the test's first is a
    // run of its own, in a runtime of its own with its own recorder, as a
    // second start of the program is (its modules are made anew); what the
    // test made in the earlier run stays in that one.
    void StartHost(Fakes::ScriptedNativeHost::Options options = {},
                   std::shared_ptr<Tests::TempDirectory> folder = nullptr) {
        StopHost();
        if (_started) {
            _laterAnalytics.reset();
            _laterRun.reset();
            _laterRun.emplace();
            _laterAnalytics.emplace();
        }
        _started = true;
        _host = folder ? std::make_shared<Fakes::ScriptedNativeHost>(std::move(folder), options)
                       : std::make_shared<Fakes::ScriptedNativeHost>(options);
        NativeRuntime::Set(_host);
    }
    void StopHost() {
        if (_host) {
            _host->Flush();
        }
        NativeRuntime::Set(nullptr);
        _host.reset();
    }
    static void DrainAll() {
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
    }
    Fakes::ScriptedNativeHost& Host() { return *_host; }

    // The "game_handled_exception" reports of the current run so far.
    std::vector<Fakes::RecordedEvent> Reports() const {
        return (_laterAnalytics ? *_laterAnalytics : _analytics)->EventsNamed("game_handled_exception");
    }

    Fakes::ScopedRecordingAnalytics _analytics;
    std::optional<Core::InstalledRuntime> _laterRun;
    std::optional<Fakes::ScopedRecordingAnalytics> _laterAnalytics;
    std::shared_ptr<Fakes::ScriptedNativeHost> _host;
    bool _started = false;
};

} // namespace Corvane::Platform::Testing
