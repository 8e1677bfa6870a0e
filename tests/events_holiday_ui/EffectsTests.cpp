/*
 * Tests the particle effects of the holiday screen and the shine on an item. EffectsScene builds a
 * small screen with one template effect per role and hands them to the container, whose Init
 * prepares them. The tests then ask the container for effects by item or by count and check that
 * the template serves first, that copies are reused, and that scale, rate, order and layer are
 * applied the right number of times. The shine test needs no container and steps the clock through
 * fade and pulse.
 */
#include "FieldFixture.h"
#include "engine/Material.h"
#include "engine/particles/ParticleSystem.h"
#include "events/holiday/ui/effects/EventPreparationComplexParticleSystem.h"
#include "events/holiday/ui/effects/EventPreparationItemShine.h"
#include "events/holiday/ui/effects/EventPreparationParticleSystemsContainer.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation::Testing {
namespace {

using Engine::DeviceProfile;
using Engine::ParticleSystem;
using System = EventPreparationComplexParticleSystem;

// An effect of one system per order given, each with a rate over distance
// of 8, under `parent`.
System* MakeEffect(const char* name, Engine::Transform* parent, std::vector<int> orders = {0}) {
    Engine::GameObject* root = Engine::GameObject::Create(name, parent);
    auto* effect = root->AddComponent<System>();
    for (int order : orders) {
        auto* p = Engine::GameObject::Create("System", root->transform())->AddComponent<ParticleSystem>();
        // Nothing is to play by itself; the play test starts its groups with Play.
        p->main().playOnAwake = false;
        p->renderer().sortingOrder = order;
        p->emission().rateOverDistance = 8;
        // The list keeps the sequence of `orders`, so index 1 is the system with the second order
        // given.
        effect->_particleSystems.push_back(p);
    }
    return effect;
}

// A screen 40 units high: its camera size is 20, four times what the
// effects were made for.
struct EffectsScene : FieldScene {
    EventPreparationParticleSystemsContainer* effects;
    EffectsScene() : FieldScene(DeviceProfile::ForWindow(40, 40, 160), {300, 500}, false) {
        field->Init(SolidSprite(100, 100), nullptr, nullptr, {80, 120});
        Engine::GameObject* go = Engine::GameObject::Create("Effects", canvas->transform());
        effects = go->AddComponent<EventPreparationParticleSystemsContainer>();
        effects->_giftBoxParticleSystem = MakeEffect("GiftBox", go->transform());
        effects->_newGiftBoxParticleSystem = MakeEffect("NewGiftBox", go->transform());
        // Two systems with orders 3 and 5, so the sorting test can tell a shift of the whole group
        // from setting one value on both.
        effects->_itemParticleSystem = MakeEffect("Item", go->transform(), {3, 5});
        effects->_newItemParticleSystem = MakeEffect("NewItem", go->transform());
        effects->_trailParticleSystem = MakeEffect("Trail", go->transform());
        effects->_lightingParticleSystem = MakeEffect("Lighting", go->transform());
        effects->_newLightingParticleSystem = MakeEffect("NewLighting", go->transform());
        // Init comes after the templates are set because it already works on them: it brings the
        // trail's rate over distance from 8 down to 2.
        effects->Init(nullptr);
    }
    // Items 1 (object), 2 (lighting), 3 (object), with pictures of 40 x 50.
    std::vector<EventPreparationItem*> Items() {
        // The lighting sits between the two objects, which shows whether results keep its place or
        // close the gap.
        EventPreparationItemSettings lighting = ItemAt(2, 2);
        lighting.animationType = AnimationType::Lighting;
        const std::uint32_t ids[] = {1, 2, 3};
        const auto sprite = SolidSprite(40, 50);
        container->Configure({ItemAt(1, 1), lighting, ItemAt(3, 3)}, {},
                             {SpritesOf({{1, sprite}, {2, sprite}, {3, sprite}})}, ids);
        return {container->GetItem(1), container->GetItem(2), container->GetItem(3)};
    }
};

TEST(HolidayEffects, ItemEffectsArePooledByPositionAndLightingsGetNone) {
    EffectsScene s;
    const std::vector<EventPreparationItem*> items = s.Items();
    ASSERT_EQ(s.effects->CameraSize(), 20);
    // The result has one entry per item, with nullptr for the lighting, so it can be read
    // alongside `items` by index.
    const std::vector<System*> fresh = s.effects->GetNewItemsParticleSystems(items);
    ASSERT_EQ(fresh.size(), 3u);
    EXPECT_EQ(fresh[0], s.effects->_newItemParticleSystem.Get()) << "the template serves the first item";
    EXPECT_EQ(fresh[1], nullptr) << "a lighting";
    ASSERT_NE(fresh[2], nullptr);
    EXPECT_NE(fresh[2], fresh[0]);
    EXPECT_EQ(s.effects->NewItemsPoolSize(), 2u) << "the copy is pool member 1";
    EXPECT_EQ(fresh[2]->transform()->parent(), items[2]->transform());
    ParticleSystem* p = fresh[2]->ParticleSystems().at(0);
    EXPECT_FLOAT_EQ(p->transform()->localScale().x, 4) << "camera 20 over the designed 5";
    // The rate follows the picture's 40 x 50 pixels and not the 10 x 20 size in the item's
    // settings: 2000 * 0.0005 = 1.
    EXPECT_FLOAT_EQ(p->emission().rateOverTime, 40 * 50 * 0.0005f);
    EXPECT_EQ(p->shape().shapeType, Engine::ParticleSystemShapeType::Sprite);
    // Pool places count objects only. Item 3 took member 1 with the lighting before it and takes
    // member 1 again without it, so no further copy is made.
    const std::vector<System*> objects = s.effects->GetNewItemsParticleSystems({items[0], items[2]});
    EXPECT_EQ(objects, (std::vector<System*>{fresh[0], fresh[2]})) << "by position: reused, not copied again";
    EXPECT_EQ(s.effects->NewItemsPoolSize(), 2u);
    EXPECT_EQ(fresh[2]->transform()->parent(), items[2]->transform())
        << "moved under the item at its position";

    // Unlike the list for new items, this one leaves the lighting out, so its indexes don't match
    // those of `items`.
    const std::vector<System*> old = s.effects->GetOldItemsParticleSystems(items);
    ASSERT_EQ(old.size(), 2u) << "lightings are skipped";
    EXPECT_EQ(old[0], s.effects->_itemParticleSystem.Get());
}

TEST(HolidayEffects, SortingMovesEachGroupAsABlockAndASecondCallChangesNothing) {
    EffectsScene s;
    const auto orders = [&] {
        std::vector<int> got;
        for (const ParticleSystem* p : s.effects->_itemParticleSystem.Get()->ParticleSystems()) {
            got.push_back(p->renderer().sortingOrder);
        }
        return got;
    };
    // The lowest order, 3, goes to 10 and 5 follows to 12, keeping the gap of 2. Shifting the
    // template once more as a pool member would give 17 and 19.
    s.effects->ConfigureSortingOrder(10);
    EXPECT_EQ(orders(), (std::vector<int>{10, 12}))
        << "the template is also pool member 0: moved once in effect";
    // The group already starts at 10, so the shift is now 0.
    s.effects->ConfigureSortingOrder(10);
    EXPECT_EQ(orders(), (std::vector<int>{10, 12}));

    s.effects->ConfigureSortingLayer(7);
    const auto layer = [](System* effect) {
        return effect->ParticleSystems().at(0)->renderer().sortingLayerID;
    };
    EXPECT_EQ(layer(s.effects->_itemParticleSystem.Get()), 7);
    EXPECT_EQ(layer(s.effects->_trailParticleSystem.Get()), 7);
    EXPECT_EQ(layer(s.effects->_newGiftBoxParticleSystem.Get()), 0) << "the new gift box keeps its layer";
    EXPECT_EQ(layer(s.effects->_newLightingParticleSystem.Get()), 0) << "the new lighting keeps its layer";
}

TEST(HolidayEffects, RateOverDistanceIsDividedAtEachCallButATrailCopyOnlyOnce) {
    EffectsScene s;
    System* alone = MakeEffect("Alone", s.canvas->transform());
    // Camera size 10 over the designed 5 is a factor of 2, and each call divides what the last one
    // left: 8, 4, 2. Callers must therefore not repeat the call on an effect that is already set.
    alone->SetRate(10);
    alone->SetRate(10);
    EXPECT_FLOAT_EQ(alone->ParticleSystems().at(0)->emission().rateOverDistance, 2) << "a quarter of 8";

    // Init divided the trail template by 20 / 5.
    const std::vector<System*> trails = s.effects->GetTrailsParticleSystems(3);
    ASSERT_EQ(trails.size(), 3u);
    EXPECT_EQ(trails[0], s.effects->_trailParticleSystem.Get());
    // Copies are taken from a template whose rate is already 2. Dividing them again would give
    // 0.5.
    for (System* t : trails) {
        EXPECT_FLOAT_EQ(t->ParticleSystems().at(0)->emission().rateOverDistance, 2) << "the factor once";
        EXPECT_FLOAT_EQ(t->ParticleSystems().at(0)->transform()->localScale().x, 4);
    }
    // The same pointers in the same order: a second request makes no new copies.
    EXPECT_EQ(s.effects->GetTrailsParticleSystems(3), trails);
}

TEST(HolidayEffects, SystemsTakeTheGroupsShaderAndPlayAndStopTogether) {
    EffectsScene s;
    System* additive = MakeEffect("Additive", s.canvas->transform(), {0, 1});
    System* blended = MakeEffect("Blended", s.canvas->transform());
    // The shader is named once for the group, before Play. The other group keeps the default,
    // which the test shows to be the additive one.
    blended->_shaderName = ParticleSystem::AlphaBlendedShader;
    additive->Play();
    blended->Play();
    for (const ParticleSystem* p : additive->ParticleSystems()) {
        EXPECT_EQ(p->material()->shader(), ParticleSystem::AdditiveShader);
        EXPECT_TRUE(p->isPlaying());
    }
    EXPECT_EQ(blended->ParticleSystems().at(0)->material()->shader(), ParticleSystem::AlphaBlendedShader);
    additive->Stop();
    EXPECT_FALSE(additive->ParticleSystems().at(0)->isPlaying());
}

TEST(HolidayEffects, AShineFadesInThenPulsesUntilDisabledAndStartsOverWhenEnabledAgain) {
    EffectsScene s;
    Engine::GameObject* go = Engine::GameObject::Create("Shine", s.canvas->transform());
    // The object stays inactive while its picture and pulse values are set, so that switching it
    // on is what starts the tween, with everything in place.
    go->SetActive(false);
    auto* picture = go->AddComponent<Engine::Image>();
    auto* shine = go->AddComponent<EventPreparationItemShine>();
    shine->_image = picture;
    shine->_pulsationDuration = 0.5f;
    shine->_pulsationAlpha = 0.2f;
    go->SetActive(true);
    // The alpha is 0 at once, before any frame has run, so the picture never flashes at full
    // strength.
    EXPECT_FLOAT_EQ(picture->color().a, 0);
    s.h.Step(12, 1.0f / 60); // 0.2 s
    EXPECT_GT(picture->color().a, 0.2f);
    EXPECT_LT(picture->color().a, 0.95f);
    s.h.Step(12, 1.0f / 60); // 0.4 s: faded in
    EXPECT_NEAR(picture->color().a, 1, 0.02f);
    // 30 frames are 0.5 s, the pulsation duration, which covers one direction only; down and up
    // together take a second.
    s.h.Step(30, 1.0f / 60); // down to the pulse's low
    EXPECT_NEAR(picture->color().a, 0.2f, 0.05f);
    s.h.Step(30, 1.0f / 60); // and back up
    EXPECT_NEAR(picture->color().a, 1, 0.05f);
    go->SetActive(false);
    // Disabling leaves the alpha where it was and does not reset it; the reset to 0 comes with the
    // next enabling.
    const float held = picture->color().a;
    s.h.Step(20, 1.0f / 60);
    EXPECT_FLOAT_EQ(picture->color().a, held) << "disabled: no tween runs";
    go->SetActive(true);
    EXPECT_FLOAT_EQ(picture->color().a, 0) << "enabled again: fades in anew";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation::Testing
