// The roll button: its die on a driven frame clock (when the rolled face
// shows, which face it is, what a second roll and a short set of faces do),
// its dice badge and its width on a wide parent.
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/snakes_and_ladders/ui/roll/SnakesAndLaddersDiceFaces.h"
#include "events/snakes_and_ladders/ui/roll/SnakesAndLaddersScreenRollButtonCounter.h"
#include "events/snakes_and_ladders/ui/roll/SnakesAndLaddersScreenRollButtonDice.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Engine::GameObject;
using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

// The sprites share one blank texture and look alike. The tests tell them apart by pointer, so
// each needs to be its own object.
Sprites Make(int count) {
    auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
    Sprites sprites;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(Engine::Sprite::Create(texture, {0, 0, 4, 4}));
    }
    return sprites;
}

// A die wired by hand to one image, with twelve rolling frames and six sides. The log records the
// three callbacks of each roll under the roll's name.
class SnlRollDice : public ::testing::Test {
protected:
    SnlRollDice() {
        GameObject* object = GameObject::Create("Die");
        image = object->AddComponent<Engine::Image>();
        dice = object->AddComponent<SnakesAndLaddersScreenRollButtonDice>();
        dice->_image = image;
    }
    // The name is captured by value because the callbacks run on later frames, after this call has
    // returned.
    void Roll(std::uint32_t value, const std::string& name) {
        dice->ShowAnimation(
            value, [this, name] { log.push_back(name + " hide"); },
            [this, name] { log.push_back(name + " show"); }, [this, name] { log.push_back(name + " done"); });
    }
    // 10 ms frames.
    void Advance(float seconds) { harness.Step(static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }

    // The harness comes first so that it is ready before the constructor body creates the die, and
    // outlives the sprites and the log.
    Engine::HeadlessHarness harness;
    Engine::Image* image;
    SnakesAndLaddersScreenRollButtonDice* dice;
    Sprites sheet = Make(12);
    Sprites sides = Make(6);
    std::vector<std::string> log;
};

TEST_F(SnlRollDice, TwelveFramesAtTwentyFourASecondShowTheFaceAfterSixTenths) {
    // Twelve frames at 24 a second take 0.5 s, yet the last frame is still up at 0.58 s and the
    // face appears by 0.62 s. The checks bracket the change from both sides, so altering the frame
    // rate, the sheet's length or the pause after it breaks them.
    dice->Configure(sheet, sides, 24);
    Roll(6, "a");
    // The hide callback comes within the first 50 ms, well before the face is shown.
    Advance(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"a hide"}));
    Advance(0.1f);
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 4) << "blown up while rolling";
    Advance(0.43f); // 0.58 s
    EXPECT_NE(image->sprite(), sides[5].get());
    EXPECT_EQ(image->sprite(), sheet[11].get());
    Advance(0.04f); // 0.62 s
    EXPECT_EQ(image->sprite(), sides[5].get()) << "face 6 is the sixth side";
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a hide", "a show", "a done"}));
    // The dimming is a fade that starts once the roll is done, so it gets 0.3 s to settle.
    // UnlockDice needs the same time to bring the alpha back to 1.
    Advance(0.3f);
    EXPECT_FLOAT_EQ(image->color().a, 0.8f) << "dimmed until the button unlocks";
    dice->UnlockDice();
    Advance(0.3f);
    EXPECT_FLOAT_EQ(image->color().a, 1);
}

// Values count from one, so a roll has a face when it lies between 1 and the number of sides. Zero
// needs its own row: the value is unsigned, and subtracting one from it would wrap to a huge index
// instead of going negative.
TEST_F(SnlRollDice, AValueWithoutAFaceLeavesTheLastFrame) {
    const struct {
        const char* name;
        int sides;
        std::uint32_t value;
    } cases[] = {{"seven", 6, 7}, {"zero", 6, 0}, {"six of five sides", 5, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dice->Configure(sheet, Make(c.sides), 24);
        Roll(c.value, c.name);
        Advance(0.7f);
        // A missing face does not stall the die; the roll still ends and can be followed by
        // another.
        EXPECT_FALSE(dice->IsRolling());
        EXPECT_EQ(image->sprite(), sheet[11].get());
    }
}

TEST_F(SnlRollDice, ASecondRollCompletesTheFirstAtOnce) {
    dice->Configure(sheet, sides, 24);
    Roll(2, "a");
    Advance(0.2f);
    // No frame is stepped between this call and the checks, so the first roll's show and done run
    // inside it. Its face is sides[1], the value 2, while "b hide" is still absent because the
    // second roll has not had a frame yet.
    Roll(5, "b");
    EXPECT_EQ(log, (std::vector<std::string>{"a hide", "a show", "a done"}));
    EXPECT_EQ(image->sprite(), sides[1].get()) << "the first roll's face, until the second starts";
    // Long enough for the whole second roll counted from its own start, so the interrupted 0.2 s
    // is not carried over.
    Advance(0.7f);
    EXPECT_EQ(log, (std::vector<std::string>{"a hide", "a show", "a done", "b hide", "b show", "b done"}));
    EXPECT_EQ(image->sprite(), sides[4].get());
}

TEST_F(SnlRollDice, ADieDestroyedMidRollCallsNothing) {
    dice->Configure(sheet, sides, 24);
    Roll(3, "a");
    Advance(0.2f);
    // Destroyed 0.2 s into the roll, after hide but before show. The full second that follows
    // would have covered the rest, so a callback outliving the die would appear in the log.
    Engine::Object::Destroy(dice->gameObject());
    Advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a hide"}));
}

TEST(SnlRollCounter, NoDiceShowsTheAdvertMarkOnlyWhenRewardedDiceAreOffered) {
    Engine::HeadlessHarness harness;
    GameObject* badge = GameObject::Create("Counter");
    auto* counter = badge->AddComponent<SnakesAndLaddersScreenRollButtonCounter>();
    auto* text = GameObject::Create("Text", badge->transform())->AddComponent<Engine::TextComponent>();
    GameObject* ad = GameObject::Create("Ad", badge->transform());
    counter->_text = text;
    counter->_ad = ad;
    // The mark needs both conditions, no dice and an offer. Zero dice without an offer shows the
    // number 0, and with three dice the offer makes no difference. The number and the mark are
    // never shown together.
    const struct {
        std::uint32_t amount;
        bool offered, numberShown, adShown;
    } cases[] = {
        {0, true, false, true}, {0, false, true, false}, {3, true, true, false}, {3, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << (c.offered ? " offered" : ""));
        counter->SetAmount(c.amount, c.offered);
        // The text is updated even in the row where the number is hidden.
        EXPECT_EQ(text->text(), std::to_string(c.amount));
        EXPECT_EQ(text->gameObject()->activeSelf(), c.numberShown);
        EXPECT_EQ(ad->activeSelf(), c.adShown);
    }
}

// The bound is strict: at 375 the button and its two margins fill the parent exactly and no width
// is returned, while 376 is the first whole width that gives 327.
TEST(SnlRollCounter, AWideParentCentresAButtonOfItsMostWidth) {
    EXPECT_EQ(RollButtonCentredWidth(768), 327.0f);
    EXPECT_EQ(RollButtonCentredWidth(376), 327.0f);
    EXPECT_EQ(RollButtonCentredWidth(375), std::nullopt) << "327 + 2 x 24 leaves no room";
    EXPECT_EQ(RollButtonCentredWidth(360), std::nullopt);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

// The die the screen draws itself: face n shows n pips (dark blobs about
// the size of the one pip, give or take their pixel grid), and the roll's
// sheet is twelve of those faces.
TEST(SnlDiceFaces, EachFaceShowsItsNumberOfPipsAndTheSheetTumblesThroughThem) {
    const Sprites faces = SnakesAndLaddersDiceFaces::Faces(32);
    ASSERT_EQ(faces.size(), 6u);
    // Counts pixels that are both mostly opaque and low in red, so transparent ones are not taken
    // for pips whatever colour they hold.
    const auto dark = [](const Engine::Sprite& face) {
        int count = 0;
        const Engine::Texture2D& texture = *face.texture();
        for (int y = 0; y < texture.width(); ++y) {
            for (int x = 0; x < texture.width(); ++x) {
                const Engine::Color c = texture.GetPixel(x, y);
                count += c.a > 0.5f && c.r < 0.5f ? 1 : 0;
            }
        }
        return count;
    };
    // The single pip of face 1 is the unit for the others, which keeps the test free of the pip's
    // size in pixels. It must be above zero because it is the divisor below.
    const int pip = dark(*faces[0]);
    ASSERT_GT(pip, 0);
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        // The tolerance stays under one half so neighbouring faces cannot be confused: a ratio of
        // 3.4 passes for face 3, but face 4 needs at least 3.6.
        EXPECT_NEAR(static_cast<float>(dark(*faces[static_cast<std::size_t>(face - 1)])) /
                        static_cast<float>(pip),
                    static_cast<float>(face), 0.4f);
    }
    const Sprites sheet = SnakesAndLaddersDiceFaces::Sheet(faces);
    ASSERT_EQ(sheet.size(), 12u);
    for (const auto& frame : sheet) {
        // This compares shared pointers, so the sheet has to reuse the very sprites it was given;
        // equal-looking copies would fail.
        EXPECT_NE(std::find(faces.begin(), faces.end(), frame), faces.end());
    }
    // Without faces there is nothing to tumble through, and the sheet is empty rather than twelve
    // null frames.
    EXPECT_TRUE(SnakesAndLaddersDiceFaces::Sheet({}).empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
