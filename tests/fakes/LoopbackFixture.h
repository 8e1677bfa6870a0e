#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "fakes/FakeWebServices.h"
#include "net/CNetwork.h"
#include "support/TempFiles.h"

namespace Corvane::Tests {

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

    // Steps frames until `done` holds; false when it never did. The frames
    // are very short, so that a reply crossing the socket on a loaded
    // machine stays well inside the 30 s budgets of frame time.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            host.Step(1.0e-5f);
            std::this_thread::yield();
        }
        return true;
    }

    Engine::Gamehost host;
    FakeWebServices server;
    TempDirectory folder;
    std::shared_ptr<Net::CNetwork> network;
};

} // namespace Corvane::Tests
