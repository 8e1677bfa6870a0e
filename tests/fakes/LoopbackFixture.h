#pragma once

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "fakes/FakeWebServices.h"
#include "net/CNetwork.h"
#include "support/TempFiles.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace Corvane::Tests {

// Steps frames of `seconds` until `done` holds; false when it never did
// within 20 s of wall time. Short frames keep a reply crossing the socket
// on a loaded machine well inside the budgets of frame time.
inline bool StepUntil(Engine::Gamehost& host, const std::function<bool()>& done, float seconds = 1.0e-5f) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        host.Step(seconds);
        std::this_thread::yield();
    }
    return true;
}

// A headless host, the fake services on loopback and a request queue that
// retries at once and has no deadline of its own (frames are stepped as fast
// as the machine allows while a real socket works). Subclasses release what
// uses the queue in their own destructor. For the programs that link the
// engine and the fake web services.
class LoopbackFixture : public ::testing::Test {
protected:
    LoopbackFixture() {
        Net::CNetworkOptions options;
        options.HasInternet = [] { return true; };
        options.RetryBackoffSeconds = {0, 0, 0, 0, 0};
        options.DeadlineSeconds = 0;
        network = std::make_shared<Net::CNetwork>(7, options);
    }
    ~LoopbackFixture() override {
        network.reset();
        for (Engine::GameObject* go : host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
    }

    bool StepUntil(const std::function<bool()>& done) { return Tests::StepUntil(host, done); }

    Engine::Gamehost host;
    FakeWebServices server;
    TempDirectory folder;
    std::shared_ptr<Net::CNetwork> network;
};

} // namespace Corvane::Tests
