/*
 * Checks that an Escape press runs the listener's click handler a single time.
 */
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/KeyCode.h"
#include "ui/windows/DefaultBackButtonListener.h"

#include <gtest/gtest.h>

namespace Corvane::VaneUI {
namespace {

TEST(DefaultBackButtonListenerTest, OnePressRunsBackClickOnceAndNothingRunsWhileUnset) {
    Engine::HeadlessHarness h;
    auto* listener = Engine::GameObject::Create("Back")->AddComponent<DefaultBackButtonListener>();
    h.Step();
    h.PressKey(Engine::KeyCode::Escape);
    int clicks = 0;
    // Set only after the first press, so the 0 below shows that the earlier press is not kept for
    // a later handler.
    listener->SetBackClick([&] { ++clicks; });
    h.Step(3);
    EXPECT_EQ(clicks, 0);
    h.PressKey(Engine::KeyCode::Escape);
    h.Step(3);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Corvane::VaneUI
