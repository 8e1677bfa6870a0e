/*
 * Steps particle systems on a headless host and checks their counts, the mesh they build and one
 * rendered picture. The fixture puts the systems under a shared canvas with a fixed seed, so that
 * runs repeat. Settings are made before the first step, because that is when a system that plays
 * on awake starts. Tests that need a settled position turn that off, let one step place the
 * system, and then call Play.
 */
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Engine {
namespace {

class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() : h(DeviceProfile::ForWindow(200, 200, 160)) {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        h.host().SetClearColor(0.1f, 0.1f, 0.15f);
    }
    ParticleSystem* Make(const char* name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas->transform());
        go->rectTransform()->SetSizeDelta({200, 200});
        auto* p = go->AddComponent<ParticleSystem>();
        // With the automatic seed off, the fixed one decides the random numbers. Two systems made
        // here share it and must move alike.
        p->SetUseAutoRandomSeed(false);
        p->SetRandomSeed(1234);
        return p;
    }
    // A burst of `count` at the start, nothing over time.
    static void Burst(ParticleSystem* p, int count) {
        p->emission().rateOverTime = 0;
        p->emission().bursts = {{0, count}};
        // A looping system would burst again in each cycle and spoil the count.
        p->main().loop = false;
        p->main().duration = 1;
    }
    // Builds the mesh directly, without drawing. Each particle is a quad of four vertices, so
    // particle i starts at index 4 x i.
    static std::vector<UIVertex> Mesh(const ParticleSystem* p) {
        VertexHelper vh;
        p->PopulateMesh(vh);
        return vh.vertices();
    }
    HeadlessHarness h;
    GameObject* canvas;
};

TEST_F(ParticleTest, ASeededBurstOfThirtyHalfASecondInIsTheReviewedPicture) {
    ParticleSystem* p = Make("Sparks");
    Burst(p, 30);
    auto& main = p->main();
    // The shortest life, 0.8 s, is longer than the 0.5 s stepped, so all 30 are still alive in the
    // picture.
    main.startLifetime = {0.8f, 1.2f};
    main.startSpeed = {80, 160};
    main.startSize = {5, 10};
    main.gravityModifier = 20;
    auto& shape = p->shape();
    shape.shapeType = ParticleSystemShapeType::Circle;
    shape.radius = 8;
    p->colorOverLifetime().enabled = true;
    p->colorOverLifetime().color.SetKeys({{Color(1, 0.95f, 0.4f), 0}, {Color(1, 0.3f, 0.1f), 1}},
                                         {{1, 0}, {0, 1}});
    h.Step(30); // 0.5 s at 60 frames a second
    EXPECT_EQ(p->particleCount(), 30);
    EXPECT_NEAR(p->time(), 0.5f, 1e-4f);
    Testing::ExpectMatchesGolden(h.target(), "particles_burst_30.png", 2, 10);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameFrame) {
    ParticleSystem* a = Make("A");
    ParticleSystem* b = Make("B");
    for (ParticleSystem* p : {a, b}) {
        Burst(p, 12);
        p->shape().shapeType = ParticleSystemShapeType::Cone;
        p->main().startSpeed = {10, 50};
    }
    h.Step(10);
    const auto ma = Mesh(a), mb = Mesh(b);
    // 12 particles of 4 vertices.
    ASSERT_EQ(ma.size(), 48u);
    for (std::size_t i = 0; i < ma.size(); ++i) {
        EXPECT_EQ(ma[i].position, mb[i].position);
    }
    b->SetRandomSeed(99);
    // Cleared and started again, so that the new seed runs from the beginning and the same ten
    // steps give comparable frames.
    b->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    b->Play();
    h.Step(10);
    EXPECT_NE(Mesh(b)[0].position, ma[0].position) << "another seed, another picture";
}

TEST_F(ParticleTest, StopWithClearingEmptiesAtOnceAndStopEmittingLetsThemLive) {
    ParticleSystem* p = Make("P");
    p->main().startLifetime = MinMax::Constant(1);
    p->emission().rateOverTime = 100;
    h.Step(30);
    // 0.5 s at 100 a second is about 50, and none reaches its 1 s of life yet. The bound of 40
    // leaves room for rounding.
    EXPECT_GT(p->particleCount(), 40);
    p->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    // Particles still alive do not make a stopped system count as playing.
    EXPECT_FALSE(p->isPlaying());
    const int left = p->particleCount();
    h.Step();
    EXPECT_GT(p->particleCount(), 0);
    EXPECT_LE(p->particleCount(), left) << "no new ones";
    // With the step above this is more than the 1 s life, so even the youngest has died.
    h.Step(60);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());

    p->Play();
    h.Step(30);
    ASSERT_GT(p->particleCount(), 0);
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p->particleCount(), 0);
    // One more frame shows that the clearing stop also ended the emission.
    h.Step();
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleTest, ZeroLifetimeEmitsNothing) {
    ParticleSystem* p = Make("P");
    p->main().startLifetime = MinMax::Constant(0);
    p->emission().rateOverTime = 500;
    p->emission().bursts = {{0, 20}, {0.1f, 20}};
    p->colorOverLifetime().enabled = true;
    // 20 steps are a third of a second, past the second burst at 0.1, so both bursts and the
    // steady rate have had their chance. Emitting nothing does not end the system.
    h.Step(20);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(ParticleTest, TenThousandAskedForAreCappedAtTheLimit) {
    ParticleSystem* p = Make("P");
    p->main().maxParticles = 10000;
    Burst(p, 10000);
    h.Step();
    // The request of 10000 is accepted as a setting, but the effective maximum is held to the
    // limit.
    EXPECT_EQ(p->effectiveMaxParticles(), ParticleSystem::MaxParticlesLimit);
    EXPECT_EQ(p->particleCount(), ParticleSystem::MaxParticlesLimit);
    // Emitting by hand is bound by the same limit: a full system takes no more.
    p->Emit(10);
    EXPECT_EQ(p->particleCount(), ParticleSystem::MaxParticlesLimit);
}

TEST_F(ParticleTest, PlayPauseAndStopReachTheChildrenAndLoopsBurstEveryCycle) {
    ParticleSystem* parent = Make("Parent");
    // Parented under the other system, which is how calls on the parent reach it.
    ParticleSystem* child = Make("Child", parent->transform());
    for (ParticleSystem* p : {parent, child}) {
        // Turned off before the first step, or both would start by themselves and the check below
        // would fail.
        p->main().playOnAwake = false;
        p->main().loop = true;
        p->main().duration = 0.5f;
        p->main().startLifetime = MinMax::Constant(10);
        p->emission().rateOverTime = 0;
        p->emission().bursts = {{0.25f, 3}};
    }
    h.Step();
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    h.Step(60); // 1 s: two cycles
    // The burst at 0.25 of each 0.5 s cycle falls at 0.25 and 0.75: 2 x 3 = 6. A life of 10 s
    // keeps the first three alive for the count.
    EXPECT_EQ(child->particleCount(), 6);
    parent->Pause();
    EXPECT_TRUE(child->isPaused());
    const float at = child->time();
    h.Step(30);
    EXPECT_EQ(child->time(), at);
    EXPECT_EQ(child->particleCount(), 6);
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(child->isPaused()) << "without children only the parent resumes";
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    // Clearing the parent empties the child as well.
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyWereBornWhenTheSystemMoves) {
    ParticleSystem* local = Make("Local");
    ParticleSystem* world = Make("World");
    for (ParticleSystem* p : {local, world}) {
        // One particle without speed, born at a point, so that its place can change through the
        // system's movement alone.
        Burst(p, 1);
        p->main().startSpeed = MinMax::Constant(0);
        p->shape().shapeType = ParticleSystemShapeType::Point;
        p->main().playOnAwake = false;
    }
    world->main().simulationSpace = ParticleSystemSimulationSpace::World;
    h.Step(); // placed by the canvas
    // Started after the canvas has placed the systems: a world-space particle keeps its
    // birthplace, so it must be born at the settled position.
    local->Play();
    world->Play();
    h.Step();
    for (ParticleSystem* p : {local, world}) {
        p->rectTransform()->SetAnchoredPosition({30, 0});
    }
    h.Step();
    // The first corner of a quad of size 1 lies half a unit from its centre: 0 - 0.5 here. The
    // world particle is 30 units behind its moved system: -30 - 0.5 = -30.5.
    EXPECT_NEAR(Mesh(local)[0].position.x, -0.5f, 1e-3f) << "drawn where the system now is";
    EXPECT_NEAR(Mesh(world)[0].position.x, -30.5f, 1e-3f) << "left behind";
}

} // namespace
} // namespace Corvane::Engine

namespace Corvane::Engine {
namespace {

// A 4 x 2 sprite whose only pixel above half alpha is (3, 1), the top right;
// (0, 0) is just under one half, which does not count.
std::shared_ptr<Sprite> OnePixelSprite() {
    auto texture = Texture2D::Create(4, 2, TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            texture->SetPixel(x, y, Color(1, 1, 1, 0));
        }
    }
    texture->SetPixel(0, 0, Color(1, 1, 1, 0.49f));
    texture->SetPixel(3, 1, Color(1, 1, 1, 0.9f));
    texture->Apply();
    // A pivot of one half puts the origin at (2, 1), and one pixel to the unit keeps sprite units
    // equal to pixels.
    return Sprite::Create(texture, Rect(0, 0, 4, 2), {0.5f, 0.5f}, 1);
}

TEST_F(ParticleTest, ASpriteShapeStartsParticlesOnlyOnItsOpaquePixelsScaledAndOutwards) {
    ParticleSystem* p = Make("Shaped");
    Burst(p, 8);
    // Without speed the particles stay where they were born, so the mesh shows the starting
    // points.
    p->main().startSpeed = MinMax::Constant(0);
    p->shape().shapeType = ParticleSystemShapeType::Sprite;
    p->shape().sprite = OnePixelSprite();
    p->shape().scale = {10, 10, 1};
    h.Step();
    ASSERT_EQ(p->particleCount(), 8);
    const std::vector<UIVertex> mesh = Mesh(p);
    // Visits the first corner of each quad, half a unit left of and below the centre: 15 - 0.5 =
    // 14.5 and 5 - 0.5 = 4.5.
    for (std::size_t i = 0; i < mesh.size(); i += 4) {
        // The pixel's centre (3.5, 1.5) around the pivot (2, 1) is (1.5, 0.5)
        // sprite units: (15, 5) in the system's units; quads of size 1.
        EXPECT_NEAR(mesh[i].position.x, 14.5f, 1e-3f);
        EXPECT_NEAR(mesh[i].position.y, 4.5f, 1e-3f);
    }
}

TEST_F(ParticleTest, AMovingSystemEmitsPerUnitTravelledAndAStillOneDoesNot) {
    ParticleSystem* p = Make("Trail");
    p->emission().rateOverTime = 0;
    p->emission().rateOverDistance = 0.5f;
    p->main().startSpeed = MinMax::Constant(0);
    p->main().playOnAwake = false;
    // Placing the system moves it too. It is not playing yet, so that jump emits nothing.
    h.Step(); // placed by the canvas
    p->Play();
    h.Step(3);
    EXPECT_EQ(p->particleCount(), 0) << "standing still";
    const float before = p->transform()->position().x;
    p->rectTransform()->SetAnchoredPosition({40, 0});
    h.Step();
    // Measured on the transform, not taken as the 40 asked for, since the emission follows the
    // distance really covered.
    const float travelled = p->transform()->position().x - before;
    // The cast cuts to whole particles: 40 units at 0.5 a unit give 20, and so would 41.
    EXPECT_EQ(p->particleCount(), static_cast<int>(travelled * 0.5f));
    // Without this, a system that had not moved would pass the check above with 0 equal to 0.
    EXPECT_GT(p->particleCount(), 0);
}

TEST_F(ParticleTest, ACopyKeepsItsRendererOrderAndLayer) {
    ParticleSystem* p = Make("Ordered");
    p->renderer().sortingOrder = 7;
    p->renderer().sortingLayerID = 3;
    GameObject* copy = Object::Instantiate(p->gameObject(), canvas->transform());
    // Compares the renderer settings as one value, the order 7 and the layer 3 among them.
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->renderer(), p->renderer());
}

} // namespace
} // namespace Corvane::Engine
