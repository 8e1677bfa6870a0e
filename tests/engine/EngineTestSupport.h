/*
 * Gives engine tests a running host, simple node trees and ways to observe them. A test derives
 * from the fixture, builds nodes under a root whose world rect is known, steps frames, and
 * compares world rects or a log of life-cycle calls. The banding helpers change a setting shared
 * by the whole process, so they put the earlier one back when their scope ends.
 */
#pragma once

#include "base/Exceptions.h"
#include "engine/Behaviour.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/RenderTarget.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Engine::Testing {

// Targets made while it lives are banded so.
class BandingScope {
public:
    // The old banding is read before the new one is set; the other way round the destructor would
    // restore the scope's own value.
    explicit BandingScope(RenderBanding banding) : _before(RenderTarget::banding()) {
        RenderTarget::SetBanding(banding);
    }
    ~BandingScope() { RenderTarget::SetBanding(_before); }
    BandingScope(const BandingScope&) = delete;
    BandingScope& operator=(const BandingScope&) = delete;

private:
    RenderBanding _before;
};

// One renderer, and three bands even on small targets, their edges moved
// after every run.
inline const std::vector<RenderBanding> Bandings = {{1, 1, 0}, {3, 1, 0}};
inline std::string Name(const RenderBanding& b) {
    return std::to_string(b.bands) + " band(s)";
}

// A host on a small portrait screen whose root node `Root()` covers the
// screen exactly (world rect 0,0 to width,height).
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(DeviceProfile profile = DeviceProfile::ForWindow(400, 300, 160)) : host(profile) {}

    RectTransform* MakeRoot(float width, float height) {
        GameObject* go = GameObject::Create("Root");
        RectTransform* rt = go->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta({width, height});
        // The position places the node's centre, so half the size puts its lower left corner at
        // 0,0: a 400 by 300 root sits at 200,150.
        rt->SetAnchoredPosition({width / 2, height / 2});
        return rt;
    }
    static RectTransform* Child(Transform* parent, const char* name = "Child") {
        return GameObject::Create(name, parent)->rectTransform();
    }
    void Frames(int n, float seconds = 1.0f / 60.0f) { host.StepFrames(n, seconds); }
    // Ends every object now, while the fixture's own members still live.
    void TearDown() override {
        for (GameObject* go : host.GetRootGameObjects()) {
            Object::DestroyImmediate(go);
        }
        for (GameObject* go : host.GetKeptRootGameObjects()) {
            Object::DestroyImmediate(go);
        }
    }

    // Members of a derived fixture are destroyed before this one. Objects still alive then could
    // call back into a dead log, which is why TearDown ends them first.
    Gamehost host;
};

// A world rect from a transform's corners.
inline Rect WorldRect(const RectTransform* rt) {
    // Takes the smallest upright box around the four corners, so a mirrored node still has a
    // positive size, and a 10 by 10 node turned by 45 degrees measures about 14.1 each way.
    const auto c = rt->GetWorldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// Writes "name:Callback" for each life-cycle call into a shared log.
class LogBehaviour : public Behaviour {
public:
    // The log is not owned and must outlive the behaviour, since OnDestroy still writes to it.
    LogBehaviour(std::vector<std::string>* log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    std::function<void(LogBehaviour&)> onUpdate;
    std::function<void(LogBehaviour&)> onAwake;

protected:
    void Awake() override {
        Write("Awake");
        // The hook runs after the entry is written, so whatever it causes to be logged follows
        // "tag:Awake".
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnRectTransformDimensionsChange() override { Write("RectChanged"); }
    void OnApplicationFocus(bool focus) override { Write(focus ? "Focus" : "Unfocus"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    void Write(const char* what) { _log->push_back(_tag + ":" + what); }
    std::vector<std::string>* _log;
    std::string _tag;
};

} // namespace Corvane::Engine::Testing
