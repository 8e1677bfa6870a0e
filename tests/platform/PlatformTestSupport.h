#pragma once

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/native/ScriptedNativeHost.h"
#include "platform/native/INativeRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Platform::Testing {

// A scripted native host installed as the process's runtime, a recorder of
// analytics events, and a main thread drained by hand.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { StartHost(); }
    void TearDown() override {
        DrainAll();
        StopHost();
    }

    void StartHost(Fakes::ScriptedNativeHost::Options options = {},
                   std::shared_ptr<Tests::TempDirectory> folder = nullptr) {
        StopHost();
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

    // The "game_handled_exception" reports sent so far.
    std::vector<Fakes::RecordedEvent> Reports() const {
        return _analytics->EventsNamed("game_handled_exception");
    }

    Fakes::ScopedRecordingAnalytics _analytics;
    std::shared_ptr<Fakes::ScriptedNativeHost> _host;
};

} // namespace Corvane::Platform::Testing
