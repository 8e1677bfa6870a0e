#pragma once

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Testing {

// A host whose frames the test steps; the dispatcher is empty at the start
// and the end of every test, and every scene object goes at the end.
class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() : host(Engine::DeviceProfile::ForWindow(400, 800, 160)) {}

    void SetUp() override { DrainAll(); }
    void TearDown() override {
        DrainAll();
        for (Engine::GameObject* go : host.GetRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
    }

    static void DrainAll() {
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
    }
    void Frames(int count, float seconds = 1.0f / 60.0f) { host.StepFrames(count, seconds); }

    static Engine::GameObject* Node(const char* name, Engine::Transform* parent = nullptr) {
        return Engine::GameObject::Create(name, parent);
    }

    Engine::Gamehost host;
};

} // namespace Corvane::Tallyrun::Testing
