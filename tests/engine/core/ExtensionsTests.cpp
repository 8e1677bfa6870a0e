#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/core/CoreObjectColorExt.h"
#include "engine/core/GamehostEngineColorExt.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/core/GamehostEngineSpriteExt.h"
#include "engine/core/GamehostEngineTransformExt.h"
#include "engine/core/GamehostEngineVectorExt.h"
#include "fakes/FakeWebServices.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <thread>
#include <unistd.h>

namespace Corvane::Extensions {
namespace {

using Engine::Gamehost;
using Engine::Vector2;
using Engine::Vector3;
using Ext = GamehostEngineComponentExt;

class Host : public Engine::Behaviour {};

// Records the frame and phase an action ran in: "F<frame>" during the
// routines after the updates, "E<frame>" at the end of a frame, "now" inside
// the starting call.
class ExtensionsTest : public ::testing::Test {
protected:
    ExtensionsTest() : host(Engine::DeviceProfile::ForWindow(100, 100, 160)) {
        owner = Engine::GameObject::Create("Owner")->AddComponent<Host>();
        host.Step(1.0f / 60.0f); // inside frame 1 from here on the clock runs
    }
    std::function<void()> Mark() {
        return [this] {
            if (!host.InFrame()) {
                when.push_back("now");
            } else {
                when.push_back(std::to_string(Engine::Time::frameCount()));
            }
        };
    }
    Gamehost host;
    Host* owner;
    std::vector<std::string> when;
};

TEST_F(ExtensionsTest, DelaysStartedOutsideAFrameCountFromTheNextOne) {
    Ext::InvokeAction(owner, Mark(), 0.0005f); // next frame
    Ext::InvokeAction<int>(
        owner, [this](int) { Mark()(); }, 0.0005f, 7); // end of the next frame when started outside one
    Ext::InvokeAction(owner, Mark(), -1.0f);           // at once
    Ext::InvokeAction(owner, Mark(), 0.04f);           // three frames of 1/60 s
    Ext::InvokeAction(owner, std::function<void()>(), 0.0005f); // nothing to call
    EXPECT_EQ(when, (std::vector<std::string>{"now"}));
    host.StepFrames(4, 1.0f / 60.0f);
    EXPECT_EQ(when, (std::vector<std::string>{"now", "2", "2", "4"}));
}

TEST_F(ExtensionsTest, ArgumentsAreTakenWhenTheActionIsMade) {
    std::string seen;
    std::string text = "before";
    Ext::InvokeAction<std::string, int>(
        owner, [&seen](std::string s, int n) { seen = s + std::to_string(n); }, text, 3, 0.0f);
    text = "after";
    host.Step(1.0f / 60.0f);
    EXPECT_EQ(seen, "before3");
}

TEST_F(ExtensionsTest, RealTimeDelaysIgnoreTheTimeScale) {
    host.SetTimeScale(0);
    Ext::InvokeAction(owner, Mark(), 0.04f, true);
    Ext::InvokeAction(owner, Mark(), 0.04f, false);
    // Just below 0.001 s is a one-frame wait; 0.001 s itself is a wait in
    // game time, which stands still here.
    Ext::InvokeAction(owner, Mark(), 0.0009f);
    Ext::InvokeAction(owner, Mark(), 0.001f);
    host.StepFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(when, (std::vector<std::string>{"2", "4"}));
}

using Start = std::function<void(Engine::Behaviour*, std::function<void()>)>;

struct StartCase {
    const char* name;
    Start start;
    // "now": inside the starting call; "F in": frame F before its late
    // updates; "F end": frame F after them, at its end.
    std::vector<std::string> expected;
};

// Every delayed form started from a behaviour's Update in frame 2, so "the
// current frame" is a real one.
TEST_F(ExtensionsTest, DelaysStartedInAFrameRunWhereTheirFormSays) {
    const StartCase cases[] = {
        {"no argument, near zero: the next frame",
         [](auto* b, auto m) { Ext::InvokeAction(b, m, 0.0005f); },
         {"3 in"}},
        {"no argument, near zero below zero: still the next frame",
         [](auto* b, auto m) { Ext::InvokeAction(b, m, -0.0005f); },
         {"3 in"}},
        {"no argument, negative: at once", [](auto* b, auto m) { Ext::InvokeAction(b, m, -1.0f); }, {"now"}},
        {"no argument, 0.04 s: once 0.04 s have passed",
         [](auto* b, auto m) { Ext::InvokeAction(b, m, 0.04f); },
         {"5 in"}},
        {"one argument, near zero: the end of this frame",
         [](auto* b, auto m) {
             Ext::InvokeAction<int>(
                 b, [m](int) { m(); }, 0.0005f, 7);
         },
         {"2 end"}},
        {"one argument, negative: at once",
         [](auto* b, auto m) {
             Ext::InvokeAction<int>(
                 b, [m](int) { m(); }, -1.0f, 7);
         },
         {"now"}},
        {"two arguments, zero: the end of this frame",
         [](auto* b, auto m) {
             Ext::InvokeAction<int, int>(
                 b, [m](int, int) { m(); }, 1, 2, 0.0f);
         },
         {"2 end"}},
        {"three arguments, zero: the end of this frame",
         [](auto* b, auto m) {
             Ext::InvokeAction<int, int, int>(
                 b, [m](int, int, int) { m(); }, 1, 2, 3, 0.0f);
         },
         {"2 end"}},
        {"no frames: at once", [](auto* b, auto m) { Ext::DelayFrames(b, m, 0); }, {"now"}},
        {"negative frames: at once", [](auto* b, auto m) { Ext::DelayFrames(b, m, -3); }, {"now"}},
        {"one frame: the end of this frame", [](auto* b, auto m) { Ext::DelayFrames(b, m, 1); }, {"2 end"}},
        {"two frames: the end of the next frame",
         [](auto* b, auto m) { Ext::DelayFrames(b, m, 2); },
         {"3 end"}},
        {"three frames", [](auto* b, auto m) { Ext::DelayFrames(b, m, 3); }, {"4 end"}},
        {"one frame with an argument",
         [](auto* b, auto m) {
             Ext::DelayFrames<int>(
                 b, [m](int) { m(); }, 5, 1);
         },
         {"2 end"}},
        {"missing actions end quietly",
         [](auto* b, auto) {
             Ext::InvokeAction(b, std::function<void()>(), -1.0f);
             Ext::InvokeAction<int>(b, std::function<void(int)>(), 0.0f, 1);
             Ext::DelayFrames(b, std::function<void()>(), 0);
             Ext::DelayFrames(b, std::function<void()>(), 1);
         },
         {}},
    };
    struct Starter : Engine::Behaviour {
        std::function<void(Starter*)> onUpdate;
        int lateFrame = 0;
        void Update() override {
            if (onUpdate) {
                std::exchange(onUpdate, nullptr)(this);
            }
        }
        void LateUpdate() override { lateFrame = Engine::Time::frameCount(); }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> seen;
        Gamehost fresh(Engine::DeviceProfile::ForWindow(100, 100, 160));
        auto* starter = Engine::GameObject::Create("S")->AddComponent<Starter>();
        fresh.Step(1.0f / 60.0f);
        bool starting = false;
        auto mark = [&] {
            const int frame = Engine::Time::frameCount();
            seen.push_back(starting ? "now"
                                    : std::to_string(frame) + (starter->lateFrame == frame ? " end" : " in"));
        };
        starter->onUpdate = [&](Starter* s) {
            starting = true;
            c.start(s, mark);
            starting = false;
        };
        fresh.StepFrames(5, 1.0f / 60.0f);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(ExtensionsTest, StoppedOrHostlessDelaysNeverRun) {
    Engine::Coroutine c = Ext::InvokeAction(owner, Mark(), 0.02f);
    owner->StopCoroutine(c);
    Ext::DelayFrames(owner, Mark(), 2);
    Engine::Object::Destroy(owner->gameObject());
    host.StepFrames(5, 1.0f / 60.0f);
    EXPECT_TRUE(when.empty());
}

TEST_F(ExtensionsTest, DownloadReportsProgressThenOneResultAndReleasesTheRequest) {
    Tests::FakeWebServices web;
    Tests::FakeWebServices::Reply payload;
    payload.body = "payload";
    web.Route("/payload", {payload});
    // The transfer runs on a thread of its own: step frames until a result
    // came, giving that thread the processor in between.
    auto stepUntil = [this](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            host.Step(1.0f / 60.0f);
            std::this_thread::yield();
        }
    };
    std::string body;
    std::string error;
    int completes = 0;
    std::weak_ptr<Engine::WebRequest> finished;
    Ext::Download(
        owner, web.Url("/payload"), 5, nullptr, [&](const std::string& e) { error = e; },
        [&](Engine::WebRequest& r) {
            ++completes;
            body = r.text();
            finished = r.weak_from_this();
            EXPECT_EQ(r.timeout(), 5);
            EXPECT_EQ(r.requestHeaders(), (std::vector<std::pair<std::string, std::string>>{
                                              {"keep-alive", "timeout=5, max=1000"}}));
        });
    stepUntil([&] { return completes > 0; });
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(body, "payload");
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(finished.expired()) << "kept through the frame of its callback";
    host.Step(1.0f / 60.0f);
    EXPECT_TRUE(finished.expired()) << "released one frame after its callback";
    host.StepFrames(3, 1.0f / 60.0f);
    EXPECT_EQ(completes, 1);

    int failures = 0;
    std::vector<float> progress;
    Ext::Download(
        owner, web.Url("/missing"), 5, [&progress](float p) { progress.push_back(p); },
        [&](const std::string& e) {
            ++failures;
            error = e;
        },
        [&completes](Engine::WebRequest&) { ++completes; });
    stepUntil([&] { return failures > 0; });
    host.StepFrames(3, 1.0f / 60.0f);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completes, 1) << "a failure is not also a completion";
    EXPECT_FALSE(error.empty());
    for (float p : progress) {
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 1);
    }
}

TEST(ColorExtTest, HexTextRoundsHalvesToEvenAndDoesNotClamp) {
    const struct {
        Engine::Color color;
        const char* rgba;
        const char* rgb;
    } cases[] = {
        {{1, 0.5f, 0, 1}, "#FF8000FF", "#FF8000"},
        {{1.2f, 0, 0, 1}, "#1320000FF", "#1320000"},
        {{0, 0, 0, 0}, "#00000000", "#000000"},
        {{-0.01f, 0, 0, 1}, "#FFFFFFFD0000FF", "#FFFFFFFD0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GamehostEngineColorExt::ToStringHexRGBA(c.color), c.rgba);
        EXPECT_EQ(GamehostEngineColorExt::ToStringHexRGB(c.color), c.rgb);
    }
    const Engine::Color base{0.2f, 0.4f, 0.6f, 0.8f};
    EXPECT_EQ(GamehostEngineColorExt::SetA(base, 0.1f), (Engine::Color{0.2f, 0.4f, 0.6f, 0.1f}));
    EXPECT_EQ(GamehostEngineColorExt::SetRGB(base, Engine::Color{1, 1, 1, 0}),
              (Engine::Color{1, 1, 1, 0.8f}));
    EXPECT_FLOAT_EQ(GamehostEngineColorExt::MultiplayRGB(base, 2).b, 1.2f);
}

// Unlike the hex text above, the colour tag holds each channel to 0..1.
TEST(ColorExtTest, ColourTagsClampAndRoundHalvesToEven) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Engine::Color color;
        const char* tag;
    } cases[] = {
        {{1, 0.5f, 0, 1}, "<color=#FF8000FF>x</color>"}, // 127.5 becomes the even 128
        {{1.2f, -0.5f, 0.002f, 1}, "<color=#FF0001FF>x</color>"},
        {{nan, 0, 0, 0}, "<color=#00000000>x</color>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CoreObjectExt::ToStringColorize("x", c.color), c.tag);
    }
}

TEST(VectorExtTest, ComparisonsAreStrictWithinTheTolerance) {
    EXPECT_FALSE(GamehostEngineVector2Ext::EqualsXY({0, 0}, {0.00001f, 0}));
    EXPECT_TRUE(GamehostEngineVector2Ext::EqualsXY({0, 0}, {0.000005f, 0}));
    EXPECT_TRUE(GamehostEngineVector3Ext::EqualsXY({1, 2, 3}, {1, 2, 9}));
    EXPECT_FALSE(GamehostEngineVector3Ext::EqualsXYZ({1, 2, 3}, {1, 2, 9}));
    EXPECT_TRUE(GamehostEngineVector3Ext::EqualsZ({0, 0, 1}, {5, 5, 1.5f}, 1));
}

TEST(BoundsExtTest, EdgesCountAndTheGapIsKeptAlongUnitDirections) {
    const Engine::Bounds a({0, 0, 0}, {2, 2, 2}); // -1..1
    const Engine::Bounds b({2, 0, 0}, {2, 2, 2}); // 1..3, touching a
    EXPECT_TRUE(Ext::ContainsXY(a, {1, -1, 50}));
    EXPECT_FALSE(Ext::ContainsXY(a, {1.01f, 0, 0}));
    EXPECT_TRUE(Ext::IntersectsXY(a, b));
    EXPECT_FALSE(Ext::IntersectsXY(a, b, {0.5f, 0, 0}));
    const Vector3 right = Ext::AllowableDistanceXY(b, a, {}, Vector2::right());
    EXPECT_NEAR(right.x, 1 - 0.0085f - 1, 1e-6);
    const Vector3 left = Ext::AllowableDistanceXY(a, b, {}, Vector2::left());
    EXPECT_NEAR(left.x, 1 + 0.0085f - 1, 1e-6);
    EXPECT_EQ(Ext::AllowableDistanceXY(a, b, {}, {0.7f, 0.7f}), Vector3{});
}

TEST(TransformExtTest, OneCoordinateChangesAndFlipsUndoThemselves) {
    Gamehost host;
    Engine::Transform* t = Engine::GameObject::Create("T")->transform();
    t->SetLocalScale({2, 3, 4});
    GamehostEngineTransformExt::FlipX(t);
    EXPECT_EQ(t->localScale(), (Vector3{-2, 3, 4}));
    GamehostEngineTransformExt::FlipX(t);
    EXPECT_EQ(t->localScale(), (Vector3{2, 3, 4}));
    GamehostEngineTransformExt::SetPositionY(t, 7);
    GamehostEngineTransformExt::AddPositionX(t, 2);
    GamehostEngineTransformExt::AddPositionX(t, 2);
    EXPECT_NEAR(t->position().y, 7, 1e-5);
    EXPECT_NEAR(t->position().x, 4, 1e-5);
}

TEST(SpriteExtTest, DestroyingASpriteTakesItsTextureAndMissingOnesAreIgnored) {
    Gamehost host;
    auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
    auto sprite = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    GamehostEngineSpriteExt::DestroyWithTexture(nullptr);
    GamehostEngineSpriteExt::DestroyWithTexture(sprite.get());
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_TRUE(sprite->IsDestroyed());
    GamehostEngineSpriteExt::DestroyWithTexture(sprite.get());

    struct FakeImage : Engine::Behaviour {
        Engine::Sprite* current = nullptr;
        Engine::Sprite* sprite() const { return current; }
        void SetSprite(Engine::Sprite* s) { current = s; }
    };
    auto* image = Engine::GameObject::Create("I")->AddComponent<FakeImage>();
    GamehostEngineImageExt::DestroySprite(image);
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST(ComponentExtTest, CopiesLandUnderTheSameParent) {
    Gamehost host;
    struct Tag : Engine::Behaviour {
        static void DescribeCopy(Engine::CopyDescription<Tag>& d) { d.Base<Engine::Behaviour>(); }
    };
    Engine::Transform* parent = Engine::GameObject::Create("P")->transform();
    Engine::GameObject* go = Engine::GameObject::Create("Item", parent);
    go->rectTransform()->SetAnchoredPosition({5, 6});
    Tag* tag = go->AddComponent<Tag>();
    go->SetActive(false);
    Tag* copy = Ext::GetInstanceSameParent(tag, true);
    EXPECT_NE(copy, tag);
    EXPECT_EQ(copy->transform()->parent(), parent);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(copy->rectTransform()->anchoredPosition(), (Vector2{5, 6}));
    Ext::DestroyWithObject(copy);
    Ext::DestroyWithObject(nullptr);
    EXPECT_EQ(parent->childCount(), 1);
}

} // namespace
} // namespace Corvane::Extensions
