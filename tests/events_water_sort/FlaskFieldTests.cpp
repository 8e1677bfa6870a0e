// The event screen's field: where the flasks stand (plain arithmetic), and
// the flask views under the real pour game on a headless host whose frames
// the test steps.
#include "WaterSortFixtures.h"
#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "events/water_sort/game/WaterSortLevelGameplayController.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskField.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskMeshEffect.h"
#include "events/water_sort/ui/flasks/WaterSortFlasksLayout.h"
#include "events/water_sort/ui/screen/WaterSortEventScreenLayout.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::Tests {
namespace {

using namespace Testing;

// A parent of at least 374 gets the fixed 374 by 361 field. Below that the width drops by 56 at
// once, and the height becomes 0.985 of the new width: 373 gives 317 and 317 * 0.985 = 312.245,
// and 300 gives 244 and 240.34. The cases at 374 and 373 pin the two sides of that jump.
TEST(WaterSortFlasksLayout, APhoneFieldIsTheFullFieldFromAParentAsWideAsItElseNarrowerByTheOffsets) {
    struct Case {
        float Parent;
        float Width;
        float Height;
    };
    for (const Case& c :
         {Case{400, 374, 361}, Case{374, 374, 361}, Case{373, 317, 312.245f}, Case{300, 244, 240.34f}}) {
        SCOPED_TRACE(c.Parent);
        const Engine::Vector2 field = WaterSortFlasksLayout::PhoneFieldSize(c.Parent);
        EXPECT_FLOAT_EQ(field.x, c.Width);
        EXPECT_NEAR(field.y, c.Height, 1e-3);
    }
}

// The screen around a 361-high field: room to spare keeps the top at 200;
// a shorter screen takes it from the top down to its minimum, and past that
// a tablet shrinks its field, which a later layout with room sets back to
// full size.
TEST(WaterSortEventScreenLayout, TheTopGivesWayToTheFieldDownToItsMinimumThenATabletsFieldShrinks) {
    using Device = WaterSortScreenDevice;
    struct Case {
        const char* Name;
        Device Kind;
        float Height;
        float Top;
        float Bottom;
        // Empty means the layout gives no field scale at all, which differs from 1, an explicit
        // return to full size. The shorter phone expects it empty, since there the top alone gives
        // way.
        std::optional<float> Scale;
        // The expected values follow (Top - 64) / 136, so the flower shrinks with the top: 174
        // gives 110 / 136, 168 gives 104 / 136 and the full 200 gives 1.
        float Flower;
    };
    const WaterSortEventScreenLayoutSettings settings;
    // In these rows Top and Bottom add up to the height less 5, as in 667 - 5 = 200 + 462. On the
    // short tablet the top stops at 168, which leaves 327 below it and a field of 263 instead of
    // 361.
    for (const Case& c :
         {Case{"a phone with room", Device::Phone, 667, 200, 462, 1.0f, 1},
          Case{"a shorter phone", Device::Phone, 600, 174, 421, std::nullopt, 110.0f / 136},
          Case{"a short tablet", Device::TabletLandscape, 500, 168, 327, 263.0f / 361, 104.0f / 136},
          Case{"the tablet given room", Device::TabletLandscape, 768, 200, 563, 1.0f, 1}}) {
        SCOPED_TRACE(c.Name);
        // The total height equals the usable one and both the inset and the banner are zero, so
        // these cases test only how the height is shared out. The notch case below fills in the
        // rest.
        const WaterSortScreenMeasures measures{c.Height, 0, c.Height, 0, 361};
        const auto r = WaterSortEventScreenLayout::Compute(measures, c.Kind, settings);
        EXPECT_NEAR(r.Top, c.Top, 1e-3);
        EXPECT_NEAR(r.Bottom, c.Bottom, 1e-3);
        // The assertion comes before the dereference below: once it holds, an expected scale means
        // that the result has one too.
        ASSERT_EQ(r.FieldScale.has_value(), c.Scale.has_value());
        if (c.Scale) {
            EXPECT_NEAR(*r.FieldScale, *c.Scale, 1e-4);
        }
        EXPECT_NEAR(r.FlowerScale, c.Flower, 1e-4);
    }
    // The screen is 667 high with 600 usable and an inset of 34 at the bottom, so 667 - 600 - 34 =
    // 33 is left as the unsafe band above the top.
    const WaterSortScreenMeasures notch{600, 34, 667, 50, 361};
    const auto r = WaterSortEventScreenLayout::Compute(notch, Device::Phone, settings);
    EXPECT_NEAR(r.TopBackgroundHeight, r.Top + 33, 1e-3) << "the top background reaches over the unsafe band";
    EXPECT_NEAR(r.BottomOverlayHeight, 34 + 50 + 5 + 10, 1e-3)
        << "below the field: the inset, banner and gap";
}

TEST(WaterSortFlasksLayout, SevenFlasksFromSixStandFourOverThreeTheBottomRowHalfAStepRight) {
    WaterSortFlasksLayoutSettings settings;
    settings.FlasksForTwoRow = 6;
    settings.MaxFlasksPerRow = 4;
    settings.HorizontalSpace = 20;
    settings.VerticalSpace = 10;
    // Small enough that the computed width of 78.5 passes it, so the minimum plays no part in this
    // test and the horizontal spacing stays 20.
    settings.MinFlaskSize = {10, 30};
    const auto placed = WaterSortFlasksLayout::Place(7, {374, 361}, settings);
    // Three gaps of 20 in a row of four leave 314, so a flask is 78.5 wide and 235.5 high.
    const float width = (374 - 3 * 20) / 4.0f;
    EXPECT_FLOAT_EQ(placed.FlaskSize.x, width);
    EXPECT_FLOAT_EQ(placed.FlaskSize.y, 3 * width);
    ASSERT_EQ(placed.Positions.size(), 7u);
    const float step = width + 20;
    // Negative here: two rows and their gap take 481 of the 361 high field, so the offset is -60
    // and the rows stick out by 60 at both top and bottom. Positions count downwards as negative
    // y, which puts the top row at +60.
    const float offset = (361 - (2 * 3 * width + 10)) / 2;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(placed.Positions[i].x, width / 2 + step * i) << "top " << i;
        EXPECT_FLOAT_EQ(placed.Positions[i].y, -offset);
    }
    for (int i = 0; i < 3; ++i) {
        // The bottom row starts half a step, 49.25, to the right, at 88.5 instead of 39.25. That
        // centres its three flasks under the four above.
        EXPECT_FLOAT_EQ(placed.Positions[4 + i].x, placed.Positions[i].x + step / 2) << "bottom " << i;
        EXPECT_FLOAT_EQ(placed.Positions[4 + i].y, -(3 * width + 10) - offset);
    }
    const auto five = WaterSortFlasksLayout::Place(5, {374, 361}, settings);
    // A position's y is the flask's top edge. One centred row would start at -62.75, and the
    // two-row offset of -60 still counts, which makes -2.75.
    EXPECT_FLOAT_EQ(five.Positions[0].y, -(361 / 2.0f - 1.5f * width) - offset) << "below six: one row";
    EXPECT_FLOAT_EQ(five.Positions[1].x - five.Positions[0].x, step);
}

TEST(WaterSortFlasksLayout, ANarrowFlaskTakesTheMinimumSpacingAndStaysNarrowIfThatIsNotEnough) {
    struct Case {
        const char* Name;
        float MinWidth;
        float Spacing;
    };
    // The width always comes from a full row of five, though only three flasks are placed. Spacing
    // 20 gives (374 - 80) / 5 = 58.8, enough for a minimum of 40 but not of 60. Spacing 16 gives
    // 62, which satisfies 60; a minimum of 90 is still missed, and the flask stays at 62 rather
    // than being widened.
    for (const Case& c :
         {Case{"fits", 40, 20}, Case{"too narrow with 20", 60, 16}, Case{"too narrow with 16 too", 90, 16}}) {
        SCOPED_TRACE(c.Name);
        WaterSortFlasksLayoutSettings settings;
        settings.MaxFlasksPerRow = 5;
        settings.MinFlaskSize = {c.MinWidth, 0};
        settings.FlaskSize = {30, 90};
        const auto placed = WaterSortFlasksLayout::Place(3, {374, 361}, settings);
        EXPECT_FLOAT_EQ(placed.Spacing, c.Spacing);
        EXPECT_FLOAT_EQ(placed.FlaskSize.x, (374 - 4 * c.Spacing) / 5);
        // Particles scale with the flask's width against the configured 30, so a flask 62 wide
        // draws them at about 2.07.
        EXPECT_FLOAT_EQ(placed.ParticleScale, placed.FlaskSize.x / 30);
    }
}

// The running event as the pour game sees it.
class PourHost final : public IWaterSortLevelHost {
public:
    WaterSortEventDataModel* EventData() override { return Gone ? nullptr : &Data; }
    std::uint32_t Currency() const override { return Data.Currency; }
    // The check runs first, so at zero nothing is subtracted and the unsigned counter cannot wrap
    // round. The comma makes the result true even when the last move has just been spent.
    bool DecreaseCurrency() override { return Data.Currency > 0 && (--Data.Currency, true); }
    void SendLevelEvent(std::string_view) override {}
    void Save() override {}
    void CompleteLevel() override {}
    void OnLevelCompleted() override { ++Won; }
    void OpenMoreMoves() override { ++MoreMoves; }
    WaterSortEventDataModel Data;
    bool Gone = false;
    int Won = 0;
    int MoreMoves = 0;
};

constexpr float Frame = 0.02f;

// The seeded first level, [1, 1, 2, 2], [2, 2, 1, 1] and an empty flask, on
// a phone's field, under the pour game.
class FlaskFieldTest : public ::testing::Test {
protected:
    FlaskFieldTest() {
        Engine::GameObject* root = Engine::GameObject::Create("Root");
        // The width of 375 is just over the 374 a full field needs, so the flasks get the whole
        // 374 by 361.
        root->rectTransform()->SetSizeDelta({375, 667});
        // Hung from the middle of the root's top edge, 160 below it. The refresh test checks for
        // this -160 again after a cancel.
        Engine::GameObject* fieldNode =
            UI::TemplateParts::Node("Field", root->transform(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, -160});
        field = fieldNode->rectTransform();
        Engine::GameObject* overlayNode = UI::TemplateParts::Node("Overlay", field, {0, 0}, {1, 1});
        overlay = UI::TemplateParts::Fill(overlayNode, Engine::Color::white());
        overlayNode->SetActive(false);
        host.Data.Currency = 5;
        *host.Data.Progress = BoardOf({{1, 1, 2, 2}, {2, 2, 1, 1}, {}});
        views = std::make_unique<WaterSortFlaskField>(
            field, overlay, std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF},
            WaterSortFlasksLayoutSettings{}, [this](Sounds sound) { sounds.push_back(sound); });
        // The views are shown before the game is initialised on them, and taps are connected last.
        // A test that swaps the board goes through the same three calls again in this order.
        views->Show(host.Data.Progress, WaterSortFlasksLayout::PhoneFieldSize(375));
        game = std::make_unique<WaterSortLevelGameplayController>(*views, host, random);
        game->Initialize();
        views->Subscribe([this](int flask) { game->OnFlaskClick(flask); });
    }

    // Found by name: a pouring flask is drawn last, above the others.
    Engine::RectTransform* Flask(int i) const {
        for (int c = 0; c < field->childCount(); ++c) {
            if (field->GetChild(c)->gameObject()->name() == "Flask" + std::to_string(i)) {
                return field->GetChild(c)->gameObject()->rectTransform();
            }
        }
        // A missing flask throws, which fails the test with the flask's number instead of
        // returning a null pointer to every caller.
        throw std::out_of_range("no flask " + std::to_string(i));
    }
    // The layers a flask's view shows, a partly drained or filled one too.
    int Layers(int i) const {
        const WaterSortFlaskMeshEffect* liquid = views->Liquid(i);
        // An empty flask has a liquid with 0 layers; -1 is kept for a flask with no liquid view,
        // so the two cannot be confused in an expectation.
        return liquid ? static_cast<int>(liquid->DrawnLayerCount()) : -1;
    }
    float Volume(int i) const { return views->Liquid(i) ? views->Liquid(i)->Volume() : -1; }
    bool StopperShown(int i) const {
        for (int c = 0; c < Flask(i)->childCount(); ++c) {
            if (Flask(i)->GetChild(c)->gameObject()->name() == "Stopper") {
                // Tells only whether the stopper object is switched on. It may still be fully
                // transparent, as it is while the stars run.
                return Flask(i)->GetChild(c)->gameObject()->activeSelf();
            }
        }
        return false;
    }
    // Adding a half rounds to the nearest whole frame; plain truncation could lose one whenever
    // the float division lands just under a whole number.
    void Run(float seconds) { harness.Step(static_cast<int>(seconds / Frame + 0.5f), Frame); }
    void Idle() {
        // Stops at the first frame with no sequence running and steps none if the game is already
        // idle. The cap of 500 frames, 10 seconds of game time, keeps an animation that never ends
        // from hanging the test; the expectations after it then have to catch that.
        for (int i = 0; i < 500 && game->IsAnySequenceActive(); ++i) {
            harness.Step(1, Frame);
        }
    }

    // Declared first so that it exists before the constructor creates any game object, and is
    // destroyed last. The game and the views come at the end for the same reason: they go before
    // the host, random source and sound list they were given.
    Engine::HeadlessHarness harness;
    Engine::RectTransform* field = nullptr;
    Engine::Image* overlay = nullptr;
    PourHost host;
    Base::Random random{3};
    std::vector<Sounds> sounds;
    std::unique_ptr<WaterSortFlaskField> views;
    std::unique_ptr<WaterSortLevelGameplayController> game;
};

TEST_F(FlaskFieldTest, EachFlaskIsAViewWithItsLayersFromTheBottomUpInTheFieldsRow) {
    ASSERT_EQ(views->Count(), 3u);
    EXPECT_EQ(Flask(0)->gameObject()->name(), "Flask0");
    EXPECT_EQ((std::vector<int>{Layers(0), Layers(1), Layers(2)}), (std::vector<int>{4, 4, 0}));
    EXPECT_LT(Flask(0)->anchoredPosition().x, Flask(1)->anchoredPosition().x);
    EXPECT_FLOAT_EQ(Flask(0)->anchoredPosition().y, Flask(2)->anchoredPosition().y);
    // The direction belongs to the flask being poured into: 1 for a target on the left, -1 for one
    // on the right.
    EXPECT_EQ(views->GetDirectionForFlask(0), 1)
        << "left of the field's middle: the pour comes from the right";
    EXPECT_EQ(views->GetDirectionForFlask(2), -1);
}

TEST_F(FlaskFieldTest, APourTipsTheFlaskByTheLayersItHoldsAndOnByThoseThatStay) {
    // Indexed by the number of layers held: an empty flask tips by 80 and one with four layers by
    // 60. The direction gives the sign, so two layers and -1 make -70.
    views->SetLayersAngles({80, 75, 70, 65, 60});
    EXPECT_FLOAT_EQ(views->GetAngleForAnimation(0, 1), 80);
    EXPECT_FLOAT_EQ(views->GetAngleForAnimation(9, 1), 60) << "fuller than the list: its last tilt";
    EXPECT_FLOAT_EQ(views->GetAngleForAnimation(2, -1), -70);
    // Euler angles may read 300 for a tilt of -60; the remainder brings them into the range from
    // -180 to 180.
    const auto tilt = [this] { return std::remainder(Flask(0)->localEulerAngles().z, 360.0f); };
    game->OnFlaskClick(0);
    Run(0.2f);
    game->OnFlaskClick(2);
    Run(WaterSortFlaskField::TiltSeconds);
    EXPECT_NEAR(tilt(), -60, 0.5) << "four layers, towards the flask on the right";
    Run(2 * WaterSortFlaskField::LayerSeconds);
    EXPECT_NEAR(tilt(), -70, 0.5) << "two poured, two stay";
}

TEST_F(FlaskFieldTest, APourShowsItsLayersMovingOnlyAfterTheTiltAndLandsTheSourceBackAtRest) {
    const Engine::Vector2 rest = Flask(0)->anchoredPosition();
    game->OnFlaskClick(0);
    Run(0.2f);
    EXPECT_GT(Flask(0)->anchoredPosition().y, rest.y) << "the selected flask is lifted";
    game->OnFlaskClick(2);
    EXPECT_EQ(host.Data.Currency, 4u) << "the pour spent a move";
    EXPECT_TRUE(views->IsLiquidBusy(2));
    EXPECT_EQ(Layers(2), 0) << "the rules changed the records; the view shows the pour as it comes";
    Run(WaterSortFlaskField::TiltSeconds);
    // Volume is the filled share of a flask of four, so each layer counts 0.25. A frame moves
    // about 0.017 of it during a pour, and the tolerances leave room for one frame of drift.
    EXPECT_NEAR(Volume(0), 1, 0.02) << "nothing moves before the tilt";
    EXPECT_NEAR(Volume(2), 0, 0.02);
    Run(WaterSortFlaskField::LayerSeconds);
    EXPECT_NEAR(Volume(0), 0.75, 0.03) << "one layer's worth has left";
    EXPECT_NEAR(Volume(2), 0.25, 0.03) << "and arrived";
    EXPECT_EQ(Layers(0), 3);
    EXPECT_EQ(Layers(2), 1);
    EXPECT_NE(Flask(0)->localEulerAngles().z, 0.0f);
    Idle();
    EXPECT_EQ((std::vector<int>{Layers(0), Layers(1), Layers(2)}), (std::vector<int>{2, 4, 2}));
    EXPECT_FALSE(views->IsLiquidBusy(2));
    EXPECT_NEAR(Flask(0)->anchoredPosition().x, rest.x, 1e-3);
    EXPECT_NEAR(Flask(0)->anchoredPosition().y, rest.y, 1e-3);
    EXPECT_NEAR(Flask(0)->localEulerAngles().z, 0, 1e-3);
    EXPECT_EQ(sounds, (std::vector<Sounds>{Sounds::WaterSortSelectFlask, Sounds::WaterSortPour}));
}

// One layer poured into a flask of two (capacity 4): its liquid rises from
// 0.5 to 0.75 over 0.3 s once the stream has started, the third layer
// showing as soon as it passes 0.5.
TEST_F(FlaskFieldTest, OneLayerIntoTwoRaisesTheLiquidFromAHalfToThreeQuartersInALayersTime) {
    *host.Data.Progress = BoardOf({{2, 1}, {1, 1}, {}});
    views->Show(host.Data.Progress, WaterSortFlasksLayout::PhoneFieldSize(375));
    game->Initialize();
    views->Subscribe([this](int flask) { game->OnFlaskClick(flask); });
    game->OnFlaskClick(0);
    Idle();
    game->OnFlaskClick(1);
    Run(WaterSortFlaskField::TiltSeconds);
    EXPECT_NEAR(Volume(1), 0.5f, 1e-3);
    EXPECT_EQ(Layers(1), 2);
    Run(0.1f);
    EXPECT_GT(Volume(1), 0.5f);
    EXPECT_LT(Volume(1), 0.75f);
    EXPECT_EQ(Layers(1), 3) << "the third layer shows once the level passes a half";
    Run(0.3f);
    EXPECT_NEAR(Volume(1), 0.75f, 1e-3);
    Idle();
    EXPECT_EQ(Layers(1), 3);
}

TEST_F(FlaskFieldTest, APoursStreamFallsFromTheTiltedFlaskOntoTheTargetsLiquidWhileItDrains) {
    Engine::Transform* holder = Flask(0)->Find("StreamParent");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    game->OnFlaskClick(0);
    Run(0.2f);
    game->OnFlaskClick(2);
    // Stops two frames short of the end of the tilt. The next run then ends 0.16 s after it, while
    // the first layer is still flowing.
    Run(WaterSortFlaskField::TiltSeconds - 0.04f);
    EXPECT_FALSE(holder->gameObject()->activeSelf()) << "not before the flask is over its target";
    Run(0.2f);
    EXPECT_TRUE(holder->gameObject()->activeSelf());
    const Engine::Vector3 top = Flask(2)->Find("Inside")->Find("Liquid")->Find("Top")->position();
    EXPECT_LT(holder->position().y, Flask(0)->GetWorldCorners()[1].y) << "below the spout";
    EXPECT_GT(holder->position().y, top.y) << "above the target's liquid";
    // A world angle: the holder is a child of the tilted flask, so it has to be turned back by the
    // flask's tilt to hang straight.
    EXPECT_NEAR(std::remainder(holder->eulerAngles().z, 360.0f), 0, 0.5) << "falling straight down";
    Idle();
    EXPECT_FALSE(holder->gameObject()->activeSelf()) << "gone once the pour is over";
}

TEST_F(FlaskFieldTest, LiquidPouredOntoLiquidSplashesWhereItLandsAndIntoAnEmptyFlaskNot) {
    const auto splashShown = [this](int i) {
        Engine::Transform* splash = Flask(i)->Find("Splash");
        Engine::Transform* root = splash ? splash->Find("Root") : nullptr;
        return root && root->gameObject()->activeInHierarchy();
    };
    game->OnFlaskClick(0);
    Idle();
    game->OnFlaskClick(2);
    Run(WaterSortFlaskField::TiltSeconds + 0.1f);
    EXPECT_FALSE(splashShown(2)) << "the first layers of an empty flask";
    Idle();
    // The first pour left [1, 1] in flask 0 and [2, 2, 1, 1] in flask 1, so this one lands colour
    // 1 on colour 1.
    game->OnFlaskClick(1);
    Idle();
    game->OnFlaskClick(0);
    Run(WaterSortFlaskField::TiltSeconds + 0.1f);
    EXPECT_TRUE(splashShown(0)) << "onto the two layers left there";
    Idle();
    EXPECT_FALSE(splashShown(0));
}

// The second pour fills flask 0 with one colour: its stars come first, and
// only once they have run does its stopper fade in as it drops into place.
TEST_F(FlaskFieldTest, ACompletedFlasksStopperFallsInAfterItsStars) {
    game->OnFlaskClick(0);
    Idle();
    game->OnFlaskClick(2);
    Idle();
    game->OnFlaskClick(1);
    Idle();
    game->OnFlaskClick(0);
    Engine::Transform* stopper = Flask(0)->Find("Stopper");
    // Read straight after the tap, before any frame has run, so it is the stopper's resting height
    // and not a point of its fall.
    const float rest = stopper->gameObject()->rectTransform()->anchoredPosition().y;
    const auto alpha = [stopper] { return stopper->gameObject()->GetComponent<Engine::Image>()->color().a; };
    // The tilt, the stream's start and two layers.
    Run(WaterSortFlaskField::TiltSeconds + 0.04f + 2 * WaterSortFlaskField::LayerSeconds + 0.04f);
    ASSERT_TRUE(StopperShown(0));
    EXPECT_NEAR(alpha(), 0, 1e-3) << "the stars first";
    EXPECT_TRUE(Flask(0)->Find("Stars")->gameObject()->activeSelf());
    EXPECT_EQ(std::ranges::count(sounds, Sounds::WaterSortFullFlask), 1);
    EXPECT_TRUE(views->IsBusy(0)) << "the flask is not done until it is closed";
    Run(0.7f);
    EXPECT_GT(alpha(), 0.5f) << "fading in once they have run";
    EXPECT_GT(stopper->gameObject()->rectTransform()->anchoredPosition().y, rest) << "still dropping";
    Idle();
    EXPECT_NEAR(alpha(), 1, 1e-3);
    EXPECT_NEAR(stopper->gameObject()->rectTransform()->anchoredPosition().y, rest, 1e-3);
    EXPECT_FALSE(Flask(0)->Find("Stars")->gameObject()->activeSelf());
}

TEST_F(FlaskFieldTest, TheThreePoursOfTheLevelCloseBothFullFlasksAndWinIt) {
    // The board goes from [1, 1], [2, 2, 1, 1], [2, 2] to [1, 1, 1, 1], [2, 2], [2, 2] and ends
    // with flask 1 empty. Three pours take the moves from 5 to 2, and the emptied flask gets no
    // stopper.
    for (const auto& [from, to] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{1, 2}}) {
        game->OnFlaskClick(from);
        Idle();
        game->OnFlaskClick(to);
        Idle();
    }
    EXPECT_EQ(host.Won, 1);
    EXPECT_EQ(host.Data.Currency, 2u);
    EXPECT_TRUE(StopperShown(0));
    EXPECT_FALSE(StopperShown(1));
    EXPECT_TRUE(StopperShown(2));
    EXPECT_EQ(std::ranges::count(sounds, Sounds::WaterSortFullFlask), 2);
}

TEST_F(FlaskFieldTest, ARefusedTapShakesTheFlaskBackUpright) {
    // Measured from two opposite world corners, because the anchored position refers to the pivot
    // and changes meaning when the pivot does.
    const auto middle = [this] {
        const auto c = Flask(2)->GetWorldCorners();
        return Engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    const Engine::Vector2 before = middle();
    const Engine::Vector2 pivot = Flask(2)->pivot();
    // Flask 2 is empty and nothing is selected, so there is nothing to lift and the tap is
    // refused.
    game->OnFlaskClick(2);
    EXPECT_TRUE(views->IsBusy(2));
    EXPECT_EQ(Flask(2)->pivot(), (Engine::Vector2{0.5f, 0.5f})) << "it shakes about its middle";
    EXPECT_NEAR(middle().x, before.x, 1e-3) << "without moving";
    EXPECT_NEAR(middle().y, before.y, 1e-3);
    Run(0.1f);
    EXPECT_NE(Flask(2)->localEulerAngles().z, 0.0f);
    Run(5 * WaterSortFlaskField::ShakeStepSeconds);
    EXPECT_EQ(Flask(2)->pivot(), pivot) << "five turns of 0.07 s, then the pivot back";
    EXPECT_NEAR(middle().y, before.y, 1e-3);
    Idle();
    Run(0.3f);
    EXPECT_FALSE(views->IsBusy(2));
    const float z = Flask(2)->localEulerAngles().z;
    // A tiny negative angle may read as almost 360, so it is folded back below zero before the
    // comparison.
    EXPECT_NEAR(z > 180 ? z - 360 : z, 0, 1e-3);
    EXPECT_EQ(sounds, (std::vector<Sounds>{Sounds::WaterSortSelectWrongFlask}));
}

TEST_F(FlaskFieldTest, TheFieldRefreshRunsItsMidpointUnderTheOpaqueOverlayAndACancelRunsNeither) {
    std::vector<std::string> log;
    float alphaAtMidpoint = 0;
    views->PlayFieldRefresh(
        0.2f,
        [&] {
            log.push_back("midpoint");
            // Taken inside the callback, since the overlay fades out again afterwards. It starts
            // at 0, so a midpoint that never ran would fail the check too.
            alphaAtMidpoint = overlay->color().a;
        },
        [&] { log.push_back("done"); });
    Run(0.1f);
    EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "not before its delay";
    Run(0.8f);
    EXPECT_EQ(log, (std::vector<std::string>{"midpoint"}));
    EXPECT_FLOAT_EQ(alphaAtMidpoint, 1);
    Run(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"midpoint", "done"}));
    EXPECT_FALSE(overlay->gameObject()->activeSelf());

    log.clear();
    views->PlayFieldRefresh(
        0, [&] { log.push_back("midpoint"); }, [&] { log.push_back("done"); });
    Run(0.2f);
    // Cancelled 0.2 s in, before the midpoint. The 1.2 s that follow would have been enough for
    // both callbacks, so an empty log shows that neither is still pending.
    views->CancelFieldRefresh();
    Run(1.2f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(field->anchoredPosition().y, -160) << "the field back in its place";
}

TEST_F(FlaskFieldTest, OutOfMovesATapAsksForMoreInsteadOfLifting) {
    host.Data.Currency = 0;
    game->OnFlaskClick(0);
    EXPECT_EQ(host.MoreMoves, 1);
    // Neither lifted nor shaken: without moves the tap goes to the host before any flask animation
    // starts.
    EXPECT_FALSE(views->IsBusy(0));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort::Tests
