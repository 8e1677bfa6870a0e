// A prize gift's popover on the driven clock: its timeline, its width with
// and without a medal, and the close catcher's one click through.

#include "avatars/ui/AvatarsContent.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "fakes/FakePlayerAvatars.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAwardsController.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGiftPopover.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using UI::LeaderboardPlayerEntryGift;
using UI::LeaderboardPlayerEntryGiftPopover;

// New objects keep the default anchors, so a position given here is an offset within the parent;
// the fixture relies on that to place gifts and buttons around the canvas centre.
RectTransform* Rect(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                    Engine::Vector2 at = {}) {
    auto* rect = GameObject::Create(name, parent)->rectTransform();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// The image gives the button a surface for a tap to hit. The handler holds the log by reference
// and the name as a bare pointer, so both must outlive the last click; callers pass string
// literals. Detach leaves the subscription running without a handle to keep.
Engine::Button* ButtonAt(const char* name, Engine::Transform* parent, Engine::Vector2 at,
                         std::vector<std::string>& log) {
    auto* rect = Rect(name, parent, {60, 40}, at);
    rect->gameObject()->AddComponent<Engine::Image>();
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    button->onClick().Subscribe([&log, name] { log.emplace_back(name); }).Detach();
    return button;
}

// Two gifts on a 400 by 400 screen, each with a popover over a close catcher
// that spans the screen; a 64-unit avatar and a 48-unit medal.
class GiftPopoverTest : public ::testing::Test {
protected:
    // The window size is tied to Screen(), whose offset of 200 is half of 400; change one and the
    // other must follow.
    GiftPopoverTest() : Harness(Engine::DeviceProfile::ForWindow(400, 400, 160)) {
        Canvas = GameObject::Create("Canvas");
        Canvas->AddComponent<Engine::Canvas>();
        for (int i = 0; i < 2; ++i) {
            // The x works out at -100 for the first gift and 100 for the second, far enough apart
            // for a tap on one to miss the other.
            Gifts.push_back(MakeGift(i == 0 ? "GiftA" : "GiftB", {-100.0f + 200.0f * i, -100}));
        }
        // Both gifts exist before either is initialised, so the hide callback finds the full list
        // whenever it runs.
        for (auto* gift : Gifts) {
            gift->Initialize(HideAll());
            gift->SetState(true);
        }
        Harness.Step();
    }
    // The callback walks Gifts at the time of the call, not a copy. Gifts keeps its raw pointers
    // after a gift is destroyed, so a test that destroys one must not cause this to run
    // afterwards.
    std::function<void()> HideAll() {
        return [this] {
            for (auto* each : Gifts) {
                each->HidePopover();
            }
        };
    }
    // Builds by hand the object tree that the two components expect. The tests look children up by
    // the names given here, such as "Loader", "Medal" and "CloseCatcher", so renaming one breaks
    // those lookups.
    LeaderboardPlayerEntryGift* MakeGift(const char* name, Engine::Vector2 at) {
        auto* rect = Rect(name, Canvas->transform(), {34, 34}, at);
        rect->gameObject()->AddComponent<Engine::Image>();
        LeaderboardPlayerEntryGift::Parts parts;
        parts.Button = rect->gameObject()->AddComponent<Engine::Button>();
        parts.Group = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
        parts.AvatarImageContainer = Rect("Picture", rect, {30, 30})->gameObject();
        parts.AvatarImage = parts.AvatarImageContainer->AddComponent<Engine::Image>();
        parts.Loader = Rect("Loader", rect, {20, 20})->gameObject();
        auto* popover = Rect("Popover", rect, {88, 88});
        popover->gameObject()->AddComponent<Engine::Canvas>()->SetOverrideSorting(true);
        LeaderboardPlayerEntryGiftPopover::Parts inner;
        inner.Rect = popover;
        inner.Group = popover->gameObject()->AddComponent<Engine::CanvasGroup>();
        // Starting at zero means an alpha of 1 in a test can come only from the show having run.
        inner.Group->SetAlpha(0);
        // Centred on the popover, it reaches 1000 units each way. The screen's far edge is at most
        // about 300 units from a gift, so the popover may shift with its width or its sinking and
        // the catcher still covers everything.
        auto* catcher = Rect("CloseCatcher", popover, {2000, 2000});
        catcher->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0.01f));
        inner.CloseButton =
            catcher->gameObject()->AddComponent<UI::LeaderboardPlayerEntryGiftPopoverCloseButton>();
        inner.Arrow = Rect("Arrow", popover, {14, 8});
        inner.Avatar = Rect("Avatar", popover, {64, 64});
        inner.AvatarImageParent = Rect("Picture", inner.Avatar, {64, 64})->gameObject();
        inner.AvatarImage = inner.AvatarImageParent->AddComponent<Engine::Image>();
        inner.AvatarLoader = Rect("Loader", inner.Avatar, {20, 20})->gameObject();
        inner.Medal = Rect("Medal", popover, {48, 48});
        inner.MedalImageParent = Rect("Picture", inner.Medal, {48, 48})->gameObject();
        inner.MedalImage = inner.MedalImageParent->AddComponent<Engine::Image>();
        inner.MedalLoader = Rect("Loader", inner.Medal, {20, 20})->gameObject();
        auto* view = popover->gameObject()->AddComponent<LeaderboardPlayerEntryGiftPopover>();
        view->Setup(inner);
        // Inactive from the start, so Open() is false until something shows the popover.
        popover->gameObject()->SetActive(false);
        parts.Popover = view;
        auto* gift = rect->gameObject()->AddComponent<LeaderboardPlayerEntryGift>();
        gift->Setup(parts);
        return gift;
    }
    // Reads the object's active flag, not its alpha, so a popover that is still fading out counts
    // as open.
    bool Open(int gift) const {
        return Gifts[static_cast<std::size_t>(gift)]->Popover()->gameObject()->activeSelf();
    }
    RectTransform* PopoverRect(int gift) const {
        return Gifts[static_cast<std::size_t>(gift)]->Popover()->rectTransform();
    }
    float Alpha(int gift) const {
        return Gifts[static_cast<std::size_t>(gift)]->Popover()->GetComponent<Engine::CanvasGroup>()->alpha();
    }
    // Screen point of a canvas position (the canvas is centred).
    static Engine::Vector2 Screen(Engine::Vector2 at) { return {200 + at.x, 200 + at.y}; }

    // Declared first, so the harness is running before the constructor body creates any object and
    // is destroyed after the other members.
    Engine::HeadlessHarness Harness;
    GameObject* Canvas;
    std::vector<LeaderboardPlayerEntryGift*> Gifts;
};

TEST_F(GiftPopoverTest, ThePopoverShowsForFiveSecondsThenSinksAndFades) {
    // Zero means no medal.
    Gifts[0]->SetMedalId(0);
    // The first gift's centre, canvas (-100, -100), is screen (100, 100). Opening by a tap here
    // covers the gift's own button as well as the popover.
    Harness.Tap(Screen({-100, -100}));
    ASSERT_TRUE(Open(0));
    Harness.Step(18); // 0.3 s in
    EXPECT_NEAR(Alpha(0), 1, 1e-3);
    EXPECT_NEAR(PopoverRect(0)->anchoredPosition().y, 64.1f, 1e-2);
    // 18 + 294 = 312 frames, or 5.2 s at 60 frames a second. The checks sit about 0.1 s away from
    // each change, so a frame more or less does not upset them.
    Harness.Step(5 * 60 - 6); // just before 5.3 s
    EXPECT_NEAR(Alpha(0), 1, 1e-3) << "still fully shown";
    // 324 frames, or 5.4 s, falls inside the 0.3 s fade; the 18 frames after it reach 5.7 s, past
    // its end at 5.6 s.
    Harness.Step(12); // past 5.3 s: fading
    EXPECT_LT(Alpha(0), 1);
    EXPECT_TRUE(Open(0));
    Harness.Step(18);
    EXPECT_FALSE(Open(0)) << "gone 0.3 s later";
    // The popover keeps its sunken position once inactive, here 56.1, so it can still be read
    // after the hide.
    EXPECT_NEAR(PopoverRect(0)->anchoredPosition().y, 64.1f - 8, 1e-2) << "8 units down";
}

TEST_F(GiftPopoverTest, TheWidthMakesRoomForTheMedal) {
    // The expected widths are 88 without a medal and 154 with one. The fixture builds the popover
    // 88 wide, so it is the medal case that proves the width is really set.
    const struct {
        std::uint32_t Medal;
        float Width;
        float X;
        bool MedalShown;
    } cases[] = {{0, 64 + 24, 0, false}, {7, 64 + 12 + 48 + 30, -33.8f, true}};
    for (const auto& c : cases) {
        Gifts[0]->SetMedalId(c.Medal);
        Gifts[0]->ShowPopover();
        // No frame is stepped after the show: size, position and the medal's visibility must be
        // right as soon as ShowPopover returns. This fixture gives the gifts no medal source, so
        // the medal's place depends on its id alone and not on a picture.
        EXPECT_FLOAT_EQ(PopoverRect(0)->sizeDelta().x, c.Width) << c.Medal;
        EXPECT_FLOAT_EQ(PopoverRect(0)->anchoredPosition().x, c.X) << c.Medal;
        EXPECT_EQ(Gifts[0]->Popover()->rectTransform()->Find("Medal")->gameObject()->activeSelf(),
                  c.MedalShown);
        Gifts[0]->Popover()->Hide(false);
    }
}

TEST_F(GiftPopoverTest, ATapThroughTheCatcherClosesThePopoverAndPressesTheTopControlOnce) {
    std::vector<std::string> pressed;
    // Two buttons stacked under the finger, and the modal's close button.
    ButtonAt("Lower", Canvas->transform(), {0, 120}, pressed);
    // Created after "Lower" at the same spot, so it is the later sibling and lies on top.
    ButtonAt("Upper", Canvas->transform(), {0, 120}, pressed);
    auto* modalClose = ButtonAt("ModalClose", Canvas->transform(), {150, 150}, pressed);
    // This component is what sets the button apart from the other two; the second tap below
    // depends on it.
    modalClose->gameObject()->AddComponent<UI::TournamentsLeaderboardsModalWindowCloseButtonTag>();
    Harness.Step();

    Gifts[0]->ShowPopover();
    // 20 frames outlast the 0.3 s show, so the tap meets a popover that is fully up. The same wait
    // after a tap outlasts the hide.
    Harness.Step(20);
    // Screen (200, 320) is well clear of the popover's own panel, so the catcher is what receives
    // the tap.
    Harness.Tap(Screen({0, 120}));
    // Comparing the whole list checks three things at once: "Upper" was clicked, it was clicked
    // once, and "Lower" was not clicked.
    EXPECT_EQ(pressed, std::vector<std::string>{"Upper"}) << "one click, on the topmost";
    Harness.Step(20);
    EXPECT_FALSE(Open(0));

    Gifts[0]->ShowPopover();
    Harness.Step(20);
    Harness.Tap(Screen({150, 150}));
    // The list still holds just the entry from the first tap.
    EXPECT_EQ(pressed, std::vector<std::string>{"Upper"})
        << "the modal's close button only closes the popover";
    Harness.Step(20);
    EXPECT_FALSE(Open(0));

    // A second gift's tap closes the first popover and opens its own.
    Gifts[0]->ShowPopover();
    Harness.Step(20);
    // The second gift lies under the first popover's catcher, so this tap has to pass through it.
    // The hide callback runs over both gifts, yet the newly opened popover must survive.
    Harness.Tap(Screen({100, -100}));
    Harness.Step(20);
    EXPECT_FALSE(Open(0));
    EXPECT_TRUE(Open(1));
}

TEST_F(GiftPopoverTest, AnImmediateHideStopsTheShowSoNoLateHideReplays) {
    Gifts[0]->ShowPopover();
    // A sixth of a second in, the show is still under way when it is cut off.
    Harness.Step(10);
    Gifts[0]->SetState(true); // hides at once
    EXPECT_FALSE(Open(0));
    // Six seconds is longer than the whole 5.6 s timeline, so anything left over from the
    // cancelled show would have run by now.
    Harness.Step(6 * 60);
    EXPECT_FALSE(Open(0));
    // Being inactive is not enough: a catcher left armed could still act on a later tap.
    EXPECT_FALSE(Gifts[0]
                     ->Popover()
                     ->rectTransform()
                     ->Find("CloseCatcher")
                     ->GetComponent<UI::LeaderboardPlayerEntryGiftPopoverCloseButton>()
                     ->Armed());
}

// The gifts over the game's avatars and the awards' medal thumbnails, each
// answered when the test says; the gifts go before the controllers.
class GiftPicturesTest : public GiftPopoverTest {
protected:
    // The base constructor has already initialised the gifts without controllers; the loop below
    // does it again with them. MedalServices() runs before MedalLoads and ReleasedMedals are
    // constructed, which works because its lambdas only capture this and touch the lists when
    // called.
    GiftPicturesTest() : Avatars(&Game, [] { return nullptr; }), Awards(MedalServices()) {
        // Each load gets a new sprite, so the tests can tell by pointer which picture was shown or
        // given back.
        Game.MakePicture = [] { return std::make_shared<Corvane::Avatars::AvatarsEngineSprite>(Picture()); };
        for (auto* gift : Gifts) {
            gift->Initialize(HideAll(), &Avatars, &Awards);
        }
    }
    // Destroying the canvas in the destructor body takes the gifts down while the controllers and
    // the release lists, which are members, still exist. Left until later, the gifts would hand
    // their pictures back to destroyed objects.
    ~GiftPicturesTest() override { Engine::Object::DestroyImmediate(Canvas); }

    static std::shared_ptr<Engine::Sprite> Picture() {
        return Engine::Sprite::Create(
            Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false), {0, 0, 4, 4});
    }
    TournamentsAwardsController::Services MedalServices() {
        TournamentsAwardsController::Services services;
        // A request is queued rather than answered, so a test decides when and in what order
        // pictures arrive. The last callback is ignored; medal loads do not fail here.
        services.ProvideThumbnail = [this](std::uint32_t id, TournamentsAwardsController::OnSprite onLoaded,
                                           std::function<void()>) {
            MedalLoads.push_back({id, std::move(onLoaded)});
        };
        services.ReleaseThumbnail = [this](const std::shared_ptr<Engine::Sprite>& sprite) {
            ReleasedMedals.push_back(sprite);
        };
        return services;
    }
    // Answers the oldest request; the queue must not be empty. The entry is taken out before its
    // callback runs, so a callback that asks for another picture can add to the list without
    // disturbing this one.
    void EndMedal() {
        auto load = std::move(MedalLoads.front());
        MedalLoads.erase(MedalLoads.begin());
        ++MedalsGiven;
        load.second(Picture());
    }
    // Like EndMedal, it removes the oldest load before answering it, and needs one to be waiting.
    void FailAvatar() {
        auto done = std::move(Game.Loads.front());
        Game.Loads.erase(Game.Loads.begin());
        done(false, nullptr);
    }
    // The path is relative to the gift, so "Loader" and "Picture" mean the gift's own children and
    // not the popover's. It must name an existing child, since the result is used unchecked.
    bool Shown(const char* path, int gift = 0) const {
        return Gifts[static_cast<std::size_t>(gift)]->rectTransform()->Find(path)->gameObject()->activeSelf();
    }

    // Must stay ahead of Avatars, which is built with its address and so has to be destroyed
    // first.
    FakePlayerAvatars Game;
    TournamentsAvatarController Avatars;
    TournamentsAwardsController Awards;
    std::vector<std::pair<std::uint32_t, TournamentsAwardsController::OnSprite>> MedalLoads;
    std::vector<std::shared_ptr<Engine::Sprite>> ReleasedMedals;
    int MedalsGiven = 0;
};

// The gift shows its loader until the prize's picture comes; one that could
// not be had is asked for again every 5 s, without a limit, until it comes.
TEST_F(GiftPicturesTest, TheGiftAsksForItsPictureAgainEveryFiveSecondsUntilItComes) {
    Gifts[0]->SetAvatarId(7);
    ASSERT_EQ(Game.Loads.size(), 1u);
    EXPECT_TRUE(Shown("Loader"));
    EXPECT_FALSE(Shown("Picture"));
    // Asked again 5, 10 and 15 s after the first failure, each ask failing.
    FailAvatar();
    // Frames stepped since the first failure, so that each wait is measured from there and the
    // margins do not add up.
    int frames = 0;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // Stops 3 frames short of the due time, and the next step ends 3 frames past it. The first
        // round goes 297 then 303; the second steps 294 to reach 597, then 603.
        Harness.Step(attempt * 5 * 60 - 3 - frames);
        EXPECT_TRUE(Game.Loads.empty()) << "not before " << attempt * 5 << " s";
        Harness.Step(6);
        frames = attempt * 5 * 60 + 3;
        ASSERT_EQ(Game.Loads.size(), 1u) << "again at " << attempt * 5 << " s";
        // The third request is left waiting for EndLoad to answer with a picture.
        if (attempt < 3) {
            FailAvatar();
        }
    }
    const auto picture = Game.EndLoad();
    EXPECT_TRUE(Gifts[0]->HasAvatarSprite());
    EXPECT_EQ(Gifts[0]->GetAvatarSprite(), Corvane::Avatars::EngineSprite(picture));
    EXPECT_FALSE(Shown("Loader"));
    EXPECT_TRUE(Shown("Picture"));
    // Four more retry periods pass without a request.
    Harness.Step(20 * 60);
    EXPECT_TRUE(Game.Loads.empty()) << "no more asking once it came";
}

// A picture asked for an earlier prize, or for a gift gone meanwhile, is
// given back as it comes; the shown ones go back with their gifts.
TEST_F(GiftPicturesTest, APictureThatComesTooLateIsGivenBackAndNothingIsKeptOnceTheGiftsGo) {
    Gifts[0]->SetAvatarId(7);
    // Changing the prize does not withdraw the first request, hence three loads for two gifts.
    Gifts[0]->SetAvatarId(8);
    Gifts[1]->SetAvatarId(9);
    ASSERT_EQ(Game.Loads.size(), 3u);
    // The queue goes from 7, 8, 9 to 8, 9, 7, and EndLoad answers from the front.
    Game.Loads.push_back(std::move(Game.Loads.front())); // the earlier prize's picture comes last
    Game.Loads.erase(Game.Loads.begin());
    const auto eight = Game.EndLoad();
    EXPECT_EQ(Gifts[0]->GetAvatarSprite(), Corvane::Avatars::EngineSprite(eight));
    // The second gift goes while its load is still waiting.
    Engine::Object::DestroyImmediate(Gifts[1]->gameObject());
    Game.EndLoad(); // the gone gift's
    const auto seven = Game.EndLoad();
    EXPECT_EQ(Gifts[0]->GetAvatarSprite(), Corvane::Avatars::EngineSprite(eight))
        << "the late one shows nowhere";
    EXPECT_EQ(Game.Released.size(), 2u) << "the gone gift's and the earlier prize's";
    EXPECT_EQ(Game.Released.back(), seven);
    Engine::Object::DestroyImmediate(Gifts[0]->gameObject());
    EXPECT_EQ(Game.Released.size(), 3u);
    EXPECT_EQ(Game.Released.back(), eight);
}

// Every medal picture the popover was given goes back: at the next show,
// at once when it comes after the popover asked for another, and when the
// popover goes. The prize's picture shows from the gift's, asked once.
TEST_F(GiftPicturesTest, MedalPicturesTakenOverTenShowsAreAllGivenBack) {
    Gifts[0]->SetAvatarId(7);
    Game.EndLoad();
    Gifts[0]->SetMedalId(3);
    for (int show = 0; show < 10; ++show) {
        Gifts[0]->ShowPopover();
        ASSERT_FALSE(MedalLoads.empty());
        // The newest request is at the back; an unanswered one from the show before may still be
        // ahead of it.
        EXPECT_EQ(MedalLoads.back().first, 3u);
        // Every third show's picture comes only after the next show asked.
        if (show % 3 != 2) {
            // After a skipped show two requests wait, as at show 3: the one from show 2 is
            // answered first and is already out of date, then the current one.
            while (!MedalLoads.empty()) {
                EndMedal();
            }
            EXPECT_FALSE(Gifts[0]
                             ->Popover()
                             ->rectTransform()
                             ->Find("Medal")
                             ->Find("Loader")
                             ->gameObject()
                             ->activeSelf())
                << show;
        }
        // Long enough for the popover to run its full 5.6 s and close by itself before the next
        // show.
        Harness.Step(6 * 60);
    }
    while (!MedalLoads.empty()) {
        EndMedal();
    }
    // Hiding does not give the last picture back; the popover holds it until another show or its
    // own end.
    EXPECT_EQ(ReleasedMedals.size(), static_cast<std::size_t>(MedalsGiven - 1)) << "all but the one shown";
    EXPECT_TRUE(Game.Loads.empty()) << "the popover's prize picture is the gift's, held once";
    Engine::Object::DestroyImmediate(Gifts[0]->gameObject());
    EXPECT_EQ(ReleasedMedals.size(), static_cast<std::size_t>(MedalsGiven));
    // Gift and popover both used this picture, yet it is released once, not once for each.
    EXPECT_EQ(Game.Released.size(), 1u) << "the prize's picture, once its last holder went";
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
