/*
 * Tests the holiday field from layout to animation. The field's Init picks a scale factor from
 * device, screen and sprite; the items container then turns settings into items sized by that
 * factor, keeps them sorted, and puts a lighting material on what lies below the current lighting.
 * Item animations borrow a material copy while they run and have to return the old one. Time moves
 * only when a test steps the harness, so durations are counted in frames, and most scenes are
 * PhoneField, with factor 5, or LitField, which adds three lightings to it.
 */
#include "FieldFixture.h"
#include "engine/Material.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "events/holiday/ui/field/EventPreparationItemAnimation.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace Corvane::Tallyrun::Events::Preparation::Testing {
namespace {

using Engine::Color;
using Engine::DeviceProfile;
using Engine::Material;
using Engine::Vector2;

// Durations are compared to within 3 * Frame, 0.05 s, because a tween can end only on a frame.
constexpr float Frame = 1.0f / 60.0f;

// Steps frames until `done` holds (at most `limit` seconds); the seconds it took.
float SecondsUntil(Engine::HeadlessHarness& h, const std::function<bool()>& done, float limit = 5,
                   float frame = Frame) {
    // The condition is checked before the first step, so 0 comes back if it already holds. If it
    // never holds, the result is about `limit` and the caller's comparison fails, where an open
    // loop would hang.
    float t = 0;
    while (!done() && t < limit) {
        h.Step(1, frame);
        t += frame;
    }
    return t;
}

void ExpectNear(Vector2 got, Vector2 expected, const char* what) {
    EXPECT_NEAR(got.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(got.y, expected.y, 0.01f) << what;
}

// The layout: the landscape box covers the field on a tablet; a phone
// follows the centre sprite's aspect; the centre's height is always the
// landscape height times the factor.
TEST(HolidayFieldLayout, ChoosesTheRuleByDeviceAndAspect) {
    // The height rule divides the field's height, the width rule its width. A phone divides by the
    // sprite's size: 500 / 1000 = 0.5 and 300 / 400 = 0.75. A tablet divides by the landscape box:
    // 400 / 1200 and 250 / 1000. The rule is chosen by the window's shape, not the field's: the
    // box of 1600 x 1200 is exactly 4:3 like the tablet window, and that tie goes to the height
    // rule.
    struct Case {
        const char* name;
        bool tablet;
        Vector2 fieldSize, spriteSize, landscape;
        float factor;
    };
    const bool phone = false, tablet = true;
    const Case cases[] = {
        {"phone, sprite wider than the screen: height rule",
         phone,
         {300, 500},
         {1000, 1000},
         {800, 1200},
         0.5f},
        {"phone, sprite narrower than the screen: width rule",
         phone,
         {300, 500},
         {400, 1000},
         {800, 1200},
         0.75f},
        {"tablet wider than the landscape box: width rule",
         tablet,
         {400, 250},
         {1000, 1000},
         {1200, 1000},
         400.0f / 1200},
        {"tablet narrower than the landscape box: height rule",
         tablet,
         {400, 250},
         {1000, 1000},
         {1600, 1000},
         0.25f},
        {"tablet exactly as wide as the landscape box: height rule",
         tablet,
         {400, 250},
         {1000, 1000},
         {1600, 1200},
         250.0f / 1200},
    };
    for (const Case& c : cases) {
        // Small windows of the shapes of a phone (9:16) and a tablet (4:3).
        FieldScene s(c.tablet ? DeviceProfile::ForWindow(80, 60, 160)
                              : DeviceProfile::ForWindow(72, 128, 160),
                     c.fieldSize, c.tablet);
        s.field->Init(SolidSprite(static_cast<int>(c.spriteSize.x), static_cast<int>(c.spriteSize.y)),
                      nullptr, nullptr, c.landscape);
        EXPECT_NEAR(s.field->BgScaleFactor(), c.factor, 1e-4f) << c.name;
        // Width comes from the sprite but height from the landscape box, so the picture may be
        // stretched: in the first case 1000 x 1000 becomes 500 x 600.
        ExpectNear(s.field->CenterRectTransform()->sizeDelta(),
                   {c.spriteSize.x * c.factor, c.landscape.y * c.factor}, c.name);
        ExpectNear(s.field->CenterRectTransform()->anchoredPosition(), {0, 0}, c.name);
    }
}

TEST(HolidayFieldLayout, SidesAreSizedAndPlacedOnlyWhenBothAreShown) {
    FieldScene s(DeviceProfile::ForWindow(80, 60, 160), {400, 250}, true);
    // The right side has no sprite, so the left one is shown but not laid out; the fixture's 7 x 9
    // at {3, 4} must survive.
    s.field->Init(SolidSprite(1000, 1000), SolidSprite(40, 10), nullptr, {1600, 1000});
    EXPECT_TRUE(s.field->_leftSideImage->gameObject()->activeSelf());
    EXPECT_FALSE(s.field->_rightSideImage->gameObject()->activeSelf());
    ExpectNear(s.field->_leftSideImage->rectTransform()->sizeDelta(), {7, 9},
               "one side keeps the template's size");
    ExpectNear(s.field->_leftSideImage->rectTransform()->anchoredPosition(), {3, 4}, "and place");

    // The same field is laid out again, now with both sides, so Init has to work more than once on
    // one field.
    s.field->Init(SolidSprite(1000, 1000), SolidSprite(40, 10), SolidSprite(80, 10), {1600, 1000});
    const float factor = 0.25f, centreWidth = 1000 * factor;
    const auto* scaler = s.canvas->gameObject()->GetComponent<Engine::CanvasScaler>();
    // Half a screen pixel has to be turned into canvas units by dividing by the scale. At 60 / 667
    // it is about 5.56 units, so the sides sit about 119.44 from the middle and not 125.
    const float offset = centreWidth / 2 - 0.5f / Utils::ScreenUtils::GetScaleForExpandMode(*scaler);
    // A side's width scales from its sprite, 40 * 0.25 = 10, but its height is that of the
    // landscape box, 250, whatever the sprite's own height.
    ExpectNear(s.field->_leftSideImage->rectTransform()->sizeDelta(), {40 * factor, 1000 * factor},
               "left size");
    ExpectNear(s.field->_rightSideImage->rectTransform()->sizeDelta(), {80 * factor, 1000 * factor},
               "right size");
    ExpectNear(s.field->_leftSideImage->rectTransform()->anchoredPosition(), {-offset, 0},
               "left overlaps by half a pixel");
    ExpectNear(s.field->_rightSideImage->rectTransform()->anchoredPosition(), {offset, 0},
               "right overlaps by half a pixel");
}

// A phone field of factor 5: centre 500 x 600, landscape 80 x 120, field 300 x 500.
struct PhoneField : FieldScene {
    PhoneField() : FieldScene(DeviceProfile::ForWindow(72, 128, 160), {300, 500}, false) {
        // A square sprite is wider than the 9:16 window, so the height rule applies: 500 / 100 =
        // 5.
        field->Init(SolidSprite(100, 100), nullptr, nullptr, {80, 120});
    }
};

TEST(HolidayFieldItems, SizesFollowTheSizeTypeAndTheFieldsScale) {
    struct Case {
        const char* name;
        EventPreparationItemSettings settings;
        bool sprite;
        Vector2 size;
    };
    // With factor 5, an original size of 10 x 20 gives 50 x 100, and the 30 x 40 sprite standing
    // in for a zero size gives 150 x 200. Full field is the centre's 500 x 600, its landscape form
    // 80 * 5 wide. Full screen takes the field's own 300 x 500 with no factor.
    const Case cases[] = {
        {"original size", ItemAt(1, 0, SizeType::Original, {10, 20}), true, {50, 100}},
        {"zero original size takes the sprite's", ItemAt(2, 0, SizeType::Original, {0, 0}), true, {150, 200}},
        {"zero original size without a sprite is nothing",
         ItemAt(3, 0, SizeType::Original, {0, 0}),
         false,
         {0, 0}},
        {"full field", ItemAt(4, 0, SizeType::FullField), true, {500, 600}},
        {"full field landscape", ItemAt(5, 0, SizeType::FullFieldLandscape), true, {400, 600}},
        {"full screen", ItemAt(6, 0, SizeType::FullScreen), true, {300, 500}},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, so no item or setting carries over from the one before.
        PhoneField s;
        const std::uint32_t id = c.settings.id;
        std::unordered_map<std::uint32_t, std::shared_ptr<Engine::Sprite>> sprites;
        if (c.sprite) {
            sprites[id] = SolidSprite(30, 40);
        }
        const std::uint32_t ids[] = {id};
        s.container->Configure({c.settings}, {}, {SpritesOf(sprites)}, ids);
        EventPreparationItem* item = s.container->GetItem(id);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->Image()->sprite() != nullptr, c.sprite)
            << c.name << ": a missing picture makes an item without one";
        ExpectNear(item->RectTransform()->sizeDelta(), c.size, c.name);
        // The picture must follow the item's size, since it is a separate child with a rectangle
        // of its own.
        ExpectNear(item->_imageRectTransform->sizeDelta(), c.size, c.name);
        // Only this type takes its place from the settings as checked here: {5, 6} * 5 with the
        // pivot in the corner.
        if (c.settings.sizeType == SizeType::Original) {
            ExpectNear(item->RectTransform()->anchoredPosition(), {25, 30}, c.name);
            ExpectNear(item->RectTransform()->pivot(), {0, 0}, c.name);
        }
    }
    PhoneField s;
    const std::uint32_t ids[] = {1};
    s.container->Configure({ItemAt(1, 0, SizeType::Original, {10, 20})}, {}, {}, ids);
    // The item is 50 x 100. Both axes use the same ratio, taken from the 50, so the picture keeps
    // its shape: 1.16 for the big scale and 0.94 for the small one. Depth stays 1.
    const auto [big, small] = s.container->GetItem(1)->GetScalesForAnimations();
    EXPECT_NEAR(big.x, 1 + 8.0f / 50, 1e-5f);
    EXPECT_NEAR(big.y, 1 + 8.0f / 50, 1e-5f);
    EXPECT_NEAR(small.x, 1 - 3.0f / 50, 1e-5f);
    EXPECT_EQ(big.z, 1);
}

TEST(HolidayFieldItems, ShowGetAndHideKeepOneItemPerIdAndEqualIndexesInCreationOrder) {
    PhoneField s;
    // This is the order of creation, chosen to differ from the order of the settings. Items 4, 2
    // and 3 share index 1 and so keep this order, while item 1 has index 2 and goes last.
    const std::uint32_t ids[] = {4, 1, 2, 3};
    s.container->Configure({ItemAt(1, 2), ItemAt(2, 1), ItemAt(3, 1), ItemAt(4, 1)}, {}, {}, ids);
    const auto order = [&] {
        std::vector<std::uint32_t> got;
        for (int i = 0; i < s.container->transform()->childCount(); ++i) {
            got.push_back(
                s.container->transform()->GetChild(i)->GetComponent<EventPreparationItem>()->Settings().id);
        }
        return got;
    };
    EXPECT_EQ(order(), (std::vector<std::uint32_t>{4, 2, 3, 1}));
    // Sorting again and again must change nothing. A sort that isn't stable could shuffle the
    // three equal items from one call to the next.
    for (int i = 0; i < 5; ++i) {
        s.container->FixSortingOrder();
        EXPECT_EQ(order(), (std::vector<std::uint32_t>{4, 2, 3, 1})) << "equal indexes keep their order";
    }
    // An id that has no item is passed over, and the known one beside it is still hidden.
    const std::uint32_t hidden[] = {2, 99};
    s.container->HideItems(hidden);
    EXPECT_FALSE(s.container->GetItems({}).size());
    EXPECT_EQ(s.container->ShowItem(99), nullptr) << "no settings: nothing";
    EXPECT_EQ(s.container->GetItem(5), nullptr);
    // Asking for an item has a side effect: it activates it. Code that only wants to look at
    // hidden items can't use GetItem for that.
    EventPreparationItem* again = s.container->GetItem(2);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->gameObject()->activeSelf()) << "GetItem activates a hidden item";
    EXPECT_EQ(s.container->ShowItem(2), again) << "shown again, the same item";
    // Hiding kept the item and showing it reused it, so there are still four and no second item
    // for id 2.
    EXPECT_EQ(s.container->Items().size(), 4u);
}

// Lightings: items 1, 2, 3 at indexes 1, 5, 9; lightings 10 (Multiply red)
// and 11 (Overlay blue) at 5, 12 at 2.
struct LitField : PhoneField {
    LitField() {
        // Only items are named here, so all three lightings are known but none is switched on.
        const std::uint32_t ids[] = {1, 2, 3};
        container->Configure({ItemAt(1, 1), ItemAt(2, 5), ItemAt(3, 9)},
                             {LightingAt(10, 5, LightingOverlayType::Multiply, {1, 0, 0, 1}),
                              LightingAt(11, 5, LightingOverlayType::Overlay, {0, 0, 1, 1}),
                              LightingAt(12, 2, LightingOverlayType::Multiply, {0, 1, 0, 1})},
                             {}, ids);
    }
    // The material holds the current lighting's colours, so tests compare an item's material with
    // it to see whether the item is lit.
    const std::shared_ptr<Material>& Lit() const { return container->CurrentLightingMaterial(); }
    // Goes through GetItem, so it also activates an item that was hidden.
    std::shared_ptr<Material> Of(std::uint32_t id) { return container->GetItem(id)->Material(); }
};

TEST(HolidayFieldLighting, TheFirstSwitchedOnOfEqualIndexesLightsWhatLiesStrictlyBelow) {
    LitField s;
    EXPECT_EQ(s.container->GetCurrentLighting(), nullptr);
    EXPECT_EQ(s.field->_centerImage->material(), nullptr);
    // Both real lightings have index 5, and 11 wins because it is named first here, although 10
    // comes first in the settings. The unknown 99 is ignored.
    const std::uint32_t on[] = {11, 10, 99};
    s.container->ShowLighting(on);
    ASSERT_NE(s.container->GetCurrentLighting(), nullptr);
    EXPECT_EQ(s.container->GetCurrentLighting()->id, 11u);
    // Only item 1, at index 1, lies below 5. Item 2 shares the index and item 3 is above it; the
    // centre picture lies below every item and is lit too.
    EXPECT_EQ(s.Of(1), s.Lit());
    EXPECT_EQ(s.Of(2), nullptr) << "an item of the lighting's index is not lit";
    EXPECT_EQ(s.Of(3), nullptr);
    EXPECT_EQ(s.field->_centerImage->material(), s.Lit());
    EXPECT_EQ(s.Lit()->GetColor(Material::OverlayColor), Color::blue());
    // The colour the lighting doesn't use must be set to one without effect, or the last
    // lighting's colour would linger. For an overlay that is a clear multiply; for a multiply,
    // below, it is a half grey overlay with alpha 0.
    EXPECT_EQ(s.Lit()->GetColor(Material::MultiplyColor), Color::clear());

    const std::uint32_t off[] = {11};
    // 10 was on all along behind 11, so it takes over at once and nothing goes dark.
    s.container->HideLighting(off);
    EXPECT_EQ(s.container->GetCurrentLighting()->id, 10u);
    EXPECT_EQ(s.Lit()->GetColor(Material::MultiplyColor), Color::red());
    EXPECT_EQ(s.Lit()->GetColor(Material::OverlayColor), (Color{0.5f, 0.5f, 0.5f, 0}));

    const std::uint32_t hide[] = {1};
    s.container->HideItem(1);
    EXPECT_EQ(s.Of(1), s.Lit()) << "hiding never touches the lightings";

    const std::uint32_t rest[] = {10};
    s.container->HideLighting(rest);
    EXPECT_EQ(s.container->GetCurrentLighting(), nullptr);
    EXPECT_EQ(s.Of(1), nullptr);
    EXPECT_EQ(s.field->_centerImage->material(), nullptr);
    // `hide` holds the id of an item, not of a lighting. The result is empty then, so callers have
    // to check it before use.
    EXPECT_FALSE(s.container->GetShowLightingTween(hide, false)) << "no lighting among the ids: no tween";
}

// Runs the same show and hide for new and old lightings. A show takes 0.5 s or 2 s. A hide that
// leaves nothing lit first waits a second, then fades for 0.5 s or 1 s, which makes 1.5 s or 2 s
// in all.
TEST(HolidayFieldLighting, TransitionsLastHalfASecondOrOneAndSwitchingAllOffWaitsASecond) {
    for (const bool old : {false, true}) {
        LitField s;
        const std::uint32_t on[] = {10};
        auto show = s.container->GetShowLightingTween(on, old);
        ASSERT_TRUE(show);
        // The loop drives the only clock there is; without it the tween would stay active for
        // good.
        const float took = SecondsUntil(s.h, [&] { return !show->IsActive(); });
        EXPECT_NEAR(took, old ? 2.0f : 0.5f, 3 * Frame) << (old ? "old" : "new");
        EXPECT_EQ(s.Lit()->GetColor(Material::MultiplyColor), Color::red());
        EXPECT_EQ(s.Of(1), s.Lit()) << "at the end lit items carry the lit material";
        EXPECT_EQ(s.Of(2), nullptr);

        auto hide = s.container->GetHideLightingTween(on, old);
        ASSERT_TRUE(hide);
        // Stops just short of the second's wait, when the colour must still be the full one.
        s.h.Step(static_cast<int>(0.95f / Frame), Frame);
        EXPECT_EQ(s.Lit()->GetColor(Material::MultiplyColor), Color::red()) << "the fade waits a second";
        EXPECT_EQ(s.field->_centerImage->material(), s.Lit());
        const float rest = SecondsUntil(s.h, [&] { return !hide->IsActive(); });
        // The time already stepped is added back, since SecondsUntil counts from its own start.
        EXPECT_NEAR(0.95f + rest, old ? 2.0f : 1.5f, 3 * Frame);
        // Materials are taken off only when the tween has ended; dropping them sooner would cut
        // the fade short.
        EXPECT_EQ(s.Of(1), nullptr) << "the materials go at the end";
        EXPECT_EQ(s.field->_centerImage->material(), nullptr);
    }
}

// Stages that each switch a lighting on and play their items in leave no
// material copy alive once they have ended.
TEST(HolidayFieldLighting, AReplayOfFiftyStagesLeavesNoMaterialCopies) {
    PhoneField s;
    std::vector<EventPreparationItemSettings> items;
    std::vector<EventPreparationLightingSettings> lightings;
    // Item and lighting ids lie far apart because both kinds are named in one list. Lighting i has
    // the index of item i + 1, so each stage lights the items of the stages before it and not its
    // own.
    for (std::uint32_t i = 0; i < 50; ++i) {
        items.push_back(ItemAt(i + 1, static_cast<std::int32_t>(i)));
        lightings.push_back(LightingAt(1000 + i, static_cast<std::int32_t>(i), LightingOverlayType::Overlay,
                                       {0.2f, 0.4f, 0.6f, 1}));
    }
    s.container->Configure(items, lightings, {}, {});
    const auto selected = Material::Create();
    // Weak pointers, so that watching a material doesn't keep it alive and spoil the result.
    std::vector<std::weak_ptr<Material>> seen;
    const auto watch = [&] {
        for (EventPreparationItem* item : s.container->Items()) {
            if (auto m = item->Material()) {
                seen.push_back(m);
            }
        }
    };
    // One stage: show the item, sort, then run its show tween together with the lighting's. Old
    // and new lightings take turns, so both kinds of transition are covered.
    for (std::uint32_t i = 0; i < 50; ++i) {
        const std::uint32_t item[] = {i + 1};
        const std::uint32_t lighting[] = {1000 + i};
        auto tweens = s.container->ShowItems(item);
        s.container->FixSortingOrder();
        // ShowItems returned the items shown, here just one, and the tween comes from that item's
        // animation.
        Engine::Tween show =
            tweens.front()->Animation()->GetShowTween(selected, Material::MultiplyThenOverlayShader, 0, {});
        auto light = s.container->GetShowLightingTween(lighting, i % 2 == 0);
        ASSERT_TRUE(light);
        SecondsUntil(
            s.h,
            [&] {
                // Recording happens in the condition, before each step, because the copies live
                // only while a tween runs and would be missed afterwards.
                watch();
                return !show.IsActive() && !light->IsActive();
            },
            5, 0.05f);
    }
    // The same material is seen in many frames and on many items; the set counts it once. Only the
    // shared lighting material may remain. `selected` is alive as well, so it would turn up here
    // if an item had ever carried it in place of a copy.
    std::set<const Material*> alive;
    for (const auto& w : seen) {
        if (auto m = w.lock()) {
            alive.insert(m.get());
        }
    }
    EXPECT_EQ(alive, (std::set<const Material*>{s.container->CurrentLightingMaterial().get()}));
}

// The lit centre picture is drawn through the lighting shader.
TEST(HolidayFieldLighting, TheLitBackgroundIsDrawnShaded) {
    PhoneField s;
    // Large enough to cover the middle of the 72 x 128 window, the pixel read below.
    s.field->_centerImage->rectTransform()->SetSizeDelta({1000, 1000});
    const std::uint32_t on[] = {10};
    // Naming the lighting in the last argument switches it on at once, with no tween, so a single
    // frame is enough.
    s.container->Configure({}, {LightingAt(10, 5, LightingOverlayType::Multiply, {0, 1, 0, 1})}, {}, on);
    s.h.Step();
    EXPECT_EQ(s.h.target().GetPixel(36, 64), (Engine::Pixel{0, 255, 0, 255}))
        << "white under a green multiply";
    const std::uint32_t overlay[] = {11};
    // Configuring again replaces the earlier lighting: no green may be left in the pixel.
    s.container->Configure({}, {LightingAt(11, 5, LightingOverlayType::Overlay, {0.5f, 0.5f, 0.5f, 1})}, {},
                           overlay);
    s.h.Step();
    EXPECT_EQ(s.h.target().GetPixel(36, 64), (Engine::Pixel{255, 255, 255, 255}))
        << "a grey overlay changes nothing";
}

// The item tweens on a frame-stepped clock.
TEST(HolidayFieldItemTweens, ShowReplaceAndHideLastAndEndAsDesigned) {
    PhoneField s;
    const std::uint32_t ids[] = {1};
    s.container->Configure({ItemAt(1, 0, SizeType::Original, {20, 40})}, {}, {}, ids);
    EventPreparationItem* item = s.container->GetItem(1);
    auto* animation = item->Animation();
    ASSERT_NE(animation, nullptr);
    const auto selected = Material::Create();
    // Stands for whatever the item wore before, such as the lighting's material. Each tween has to
    // leave exactly this one on the item.
    const auto before = Material::Create();
    item->SetMaterial(before);
    Engine::Transform* picture = item->Image()->transform();

    int effects = 0;
    // The hide ends with the picture at 0.8 of its size and its colour clear, which is the state
    // the show then starts from. The callback has to run exactly once per tween.
    Engine::Tween hide = animation->GetHideTween(0, [&] { ++effects; });
    EXPECT_NEAR(SecondsUntil(s.h, [&] { return !hide.IsActive(); }), 1.25f, 3 * Frame);
    EXPECT_NEAR(picture->localScale().x, 0.8f, 1e-4f);
    EXPECT_EQ(item->Image()->color(), item->ColorClear());
    EXPECT_EQ(item->Material(), before) << "the hide leaves the material alone";
    EXPECT_EQ(effects, 1);

    Engine::Tween show =
        animation->GetShowTween(selected, Material::MultiplyThenOverlayShader, 0.25f, [&] { ++effects; });
    // Half a second is 0.25 s past the delay and well before the end, so the copy must be on the
    // item now. It is neither the old material nor `selected` itself, which other items might
    // share.
    s.h.Step(static_cast<int>(0.5f / Frame), Frame);
    ASSERT_NE(item->Material(), before);
    EXPECT_EQ(item->Material()->shader(), Material::MultiplyThenOverlayShader)
        << "a copy with the given shader while it runs";
    EXPECT_NE(item->Material(), selected);
    // The delay comes on top of the tween's own time: 0.25 + 4 / 3, about 1.58 s.
    EXPECT_NEAR(0.5f + SecondsUntil(s.h, [&] { return !show.IsActive(); }), 0.25f + 4.0f / 3, 3 * Frame);
    EXPECT_NEAR(picture->localScale().x, 1, 1e-4f);
    EXPECT_EQ(item->Material(), before) << "the old material back";
    EXPECT_EQ(effects, 2);

    // An empty callback is allowed. The whole takes 0.1 + 11 / 12, about 1.02 s.
    Engine::Tween replace =
        animation->GetReplaceTween(selected, Material::MultiplyThenOverlayShader, 0.1f, {});
    EXPECT_NEAR(SecondsUntil(s.h, [&] { return !replace.IsActive(); }), 0.1f + 11.0f / 12, 3 * Frame);
    EXPECT_EQ(item->Material(), before);

    Engine::Tween killed = animation->GetShowTween(selected, Material::MultiplyThenOverlayShader, 0, {});
    s.h.Step(10, Frame);
    // A kill ends the tween partway, so the material has to come back by a route other than
    // reaching the end.
    killed.Kill();
    EXPECT_EQ(item->Material(), before) << "a killed show gives its copy back";
}

TEST(HolidayFieldItemTweens, FadesOfBothKindsTakeTheirTimes) {
    PhoneField s;
    auto lighting = ItemAt(2, 0);
    lighting.animationType = AnimationType::Lighting;
    const std::uint32_t ids[] = {1, 2};
    s.container->Configure({ItemAt(1, 0), lighting}, {}, {}, ids);
    using Make = Engine::Tween (EventPreparationItemAnimationBase::*)();
    // The table calls both kinds of item through their common base, so the item's animationType
    // alone decides which times apply: a simple fade takes 0.4 s for an object but 1 s for a
    // lighting.
    struct Case {
        const char* name;
        std::uint32_t id;
        Make make;
        float seconds;
        bool shown;
    };
    const Case cases[] = {
        {"object simple show", 1, &EventPreparationItemAnimationBase::GetSimpleShowTween, 0.4f, true},
        {"object simple hide", 1, &EventPreparationItemAnimationBase::GetSimpleHideTween, 0.4f, false},
        {"object old show blinks", 1, &EventPreparationItemAnimationBase::GetOldShowTween, 2, true},
        {"object old hide blinks", 1, &EventPreparationItemAnimationBase::GetOldHideTween, 2, false},
        {"lighting simple show", 2, &EventPreparationItemAnimationBase::GetSimpleShowTween, 1, true},
        {"lighting simple hide", 2, &EventPreparationItemAnimationBase::GetSimpleHideTween, 1, false},
        {"lighting old show", 2, &EventPreparationItemAnimationBase::GetOldShowTween, 2, true},
        {"lighting old hide", 2, &EventPreparationItemAnimationBase::GetOldHideTween, 2, false},
    };
    for (const Case& c : cases) {
        // The cases share one scene, so each fade starts from the colour the one before it left.
        EventPreparationItem* item = s.container->GetItem(c.id);
        Engine::Tween t = (item->Animation()->*c.make)();
        EXPECT_NEAR(SecondsUntil(s.h, [&] { return !t.IsActive(); }), c.seconds, 3 * Frame) << c.name;
        // The end colour must be exact: the settings' colour after a show, the clear one after a
        // hide, also when the tween blinked on the way.
        EXPECT_EQ(item->Image()->color(), c.shown ? item->SettingsColor() : item->ColorClear()) << c.name;
    }
    EventPreparationItem* light = s.container->GetItem(2);
    // Counting the delay of 3 would make it 3.5 s. The null material does no harm, as a lighting
    // takes none.
    Engine::Tween show =
        light->Animation()->GetShowTween(nullptr, Material::MultiplyThenOverlayShader, 3, {});
    EXPECT_NEAR(SecondsUntil(s.h, [&] { return !show.IsActive(); }), 0.5f, 3 * Frame)
        << "a lighting ignores the delay";
    EXPECT_EQ(light->Material(), nullptr) << "and the material";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation::Testing
