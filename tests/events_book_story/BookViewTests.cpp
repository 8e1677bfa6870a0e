// The book screen's view drawn offscreen without the module: the book laid
// out on each kind of screen as its measured layout says, and a finished
// page with a story longer than its view.
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/IDeviceTypeDetector.h"
#include "engine/core/ScreenUtils.h"
#include "engine/ui/Button.h"
#include "events/book_story/balance/BookStoryBalance.h"
#include "events/book_story/ui/screen/BookPagesData.h"
#include "events/book_story/ui/screen/BookScreenTemplates.h"
#include "events/book_story/ui/screen/EventsBookStoryBookAnimation.h"
#include "events/book_story/ui/screen/EventsBookStoryBookContentConfigurator.h"
#include "events/book_story/ui/screen/EventsBookStoryPageContent.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenController.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "support/GoldenImage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using Engine::DeviceProfile;

struct FixedKind final : Utils::IDeviceTypeDetector {
    explicit FixedKind(bool tablet) : Tablet(tablet) {}
    Utils::TypeOfMobileDevice GetDeviceType(float) override {
        return Tablet ? Utils::TypeOfMobileDevice::Tablet : Utils::TypeOfMobileDevice::Phone;
    }
    bool Tablet;
};

struct Box {
    float Left, Bottom, Right, Top;
    float Width() const { return Right - Left; }
    float Height() const { return Top - Bottom; }
};

// `rt`'s rectangle in the screen's own space.
Box BoxOf(const Engine::RectTransform& rt, const Engine::RectTransform& screen) {
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Engine::Vector3& corner : rt.GetWorldCorners()) {
        const Engine::Vector3 p = screen.InverseTransformPoint(corner);
        box = {std::min(box.Left, p.x), std::min(box.Bottom, p.y), std::max(box.Right, p.x),
               std::max(box.Top, p.y)};
    }
    return box;
}

// A chapter of six levels, a piece at every level after the first.
SegmentBalance Chapter() {
    SegmentBalance segment;
    for (int i = 0; i < 6; ++i) {
        segment.Levels.push_back(
            std::make_shared<LevelBalance>(LevelBalance{"l" + std::to_string(i), 1, i > 0, i == 5}));
    }
    BookStoryBalance::Prepare(segment);
    return segment;
}

struct View {
    explicit View(int width, int height, bool tablet)
        : harness(DeviceProfile::ForWindow(width, height, 160)) {
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<FixedKind>(tablet));
        BookScreenTemplates::Register();
        made = Engine::Instantiate(EventsBookStoryScreenController::TemplateName, nullptr, {});
        screen = made->GetComponent<EventsBookStoryScreenController>();
        // The first frame sizes the screen's canvas to the device.
        harness.Step();
        screen->ConfigureLayout();
        harness.Step();
    }
    ~View() { Engine::Object::DestroyImmediate(made); }
    Box Of(const Engine::RectTransform* rt) const { return BoxOf(*rt, *made->rectTransform()); }
    Box Of(const Engine::Handle<Engine::Button>& button) const {
        return Of(button.Get()->gameObject()->rectTransform());
    }
    Engine::HeadlessHarness harness;
    Engine::GameObject* made = nullptr;
    EventsBookStoryScreenController* screen = nullptr;
};

TEST(BookView, TheBookFitsUnderTheCountdownAboveItsButtonOnEachScreen) {
    struct Case {
        const char* Name;
        int Width, Height;
        bool Tablet;
        // Whether both pages show (a tablet's), or one page across the screen.
        bool BothPages;
    };
    const Case cases[] = {
        {"a phone", 375, 667, false, false},          {"a narrow phone", 320, 640, false, false},
        {"a short phone", 375, 520, false, false},    {"a tablet upright", 768, 1024, true, true},
        {"a tablet sideways", 1024, 768, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        View view(c.Width, c.Height, c.Tablet);
        const Box screen = view.Of(view.made->rectTransform());
        const EventsBookStoryBookAnimation& curl = *view.screen->_bookAnimation.Get();
        const Box left = view.Of(curl._leftNextTransform.Get());
        const Box right = view.Of(curl._rightNextTransform.Get());
        const Box timer = view.Of(view.screen->_timer.Get()->rectTransform());
        const Box button = view.Of(view.screen->_mainButton);
        const Box book{left.Left, std::min(left.Bottom, right.Bottom), right.Right,
                       std::max(left.Top, right.Top)};
        EXPECT_LE(book.Top, timer.Bottom + 0.5f) << "under the countdown";
        EXPECT_GE(book.Bottom, button.Top + 9.5f) << "over the main button";
        EXPECT_GE(button.Bottom, screen.Bottom + 9.5f);
        EXPECT_GE(right.Left, screen.Left) << "the right page is on the screen";
        EXPECT_LE(right.Right, screen.Right);
        EXPECT_EQ(left.Left >= screen.Left - 0.5f, c.BothPages) << "the left page too, on a tablet";
        if (!c.Tablet) {
            // One page and 48 units fit across; a short screen shrinks it more.
            EXPECT_LE(right.Width(), screen.Width() - 48 + 0.5f);
            // The book's pivot, a hair left of its right page's middle, 4.03 right of the screen's.
            EXPECT_NEAR((right.Left + right.Right) / 2,
                        (screen.Left + screen.Right) / 2 + 4.03f + (0.75f - 0.749221f) * 2 * right.Width(),
                        0.1f)
                << "its page in the middle";
        }
        if (c.Tablet && c.Height > c.Width) {
            EXPECT_LE(book.Height(), screen.Height() / 2 + 1) << "at most half the screen high";
            EXPECT_NEAR((left.Left + right.Right) / 2, (screen.Left + screen.Right) / 2, 0.5f) << "centred";
        }
        if (c.Tablet) {
            // Beside the pages, at their middle height.
            for (const auto& page : {view.screen->_prevPageButton, view.screen->_nextPageButton}) {
                const Box at = view.Of(page);
                EXPECT_NEAR(at.Width(), 50, 0.5f);
                EXPECT_NEAR((at.Bottom + at.Top) / 2, (right.Bottom + right.Top) / 2, 0.5f);
            }
            const Box previous = view.Of(view.screen->_prevPageButton);
            EXPECT_GE(previous.Left, screen.Left);
            EXPECT_LE(previous.Right, left.Left);
            EXPECT_LE(view.Of(view.screen->_nextPageButton).Right, screen.Right);
            EXPECT_GE(view.Of(view.screen->_nextPageButton).Left, right.Right);
        }
    }
}

// A turn let go in 0.2 s: one whose corner is still nearer its own edge
// falls back and turns nothing; one past the middle goes on over and turns
// the page. Either way the pages lie under the book again.
TEST(BookView, ATurnLetGoFallsBackOrGoesOnOverByWhereItsCornerIs) {
    View view(375, 667, false);
    EventsBookStoryBookAnimation& curl = *view.screen->_bookAnimation.Get();
    curl.Setup();
    const float w = curl.Width();
    const float h = curl.Height();
    struct Case {
        const char* Name;
        bool Right;
        BookScreenModel::Point Corner;
        bool Flips;
        float EndX;
    };
    const Case cases[] = {
        {"a right turn barely begun", true, {w / 2 - 40, -h / 2 + 10}, false, w / 2},
        {"a right turn past the gutter", true, {-40, -h / 4}, true, -w / 2},
        {"a left turn barely begun", false, {-w / 2 + 40, -h / 2 + 10}, false, -w / 2},
        {"a left turn past the gutter", false, {40, -h / 4}, true, w / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int flips = 0;
        curl.Subscribe([&flips] { ++flips; });
        if (c.Right) {
            curl.DragRightPageToPoint(c.Corner);
        } else {
            curl.DragLeftPageToPoint(c.Corner);
        }
        bool finished = false;
        curl.ReleasePageWithAnimation([&finished] { finished = true; });
        view.harness.Step(6, 0.05f);
        EXPECT_TRUE(finished);
        EXPECT_EQ(flips, c.Flips ? 1 : 0);
        EXPECT_NEAR(curl.PageCorner().X, c.EndX, 0.5f) << "the corner reached its edge";
        EXPECT_FALSE(curl.IsDragging());
        EXPECT_EQ(curl._rightNextTransform.Get()->parent(), view.screen->_bookPanel.Get());
        EXPECT_FALSE(curl._leftTransform.Get()->gameObject()->activeSelf());
    }
    curl.ReleasePageWithAnimation({});
    EXPECT_FALSE(curl.IsDragging()) << "a release while not dragging does nothing";
}

// A finished page whose story runs past its view: the story starts at its
// top and the paper fades over the view's foot.
TEST(BookView, AFinishedPageWithALongStoryIsDrawnFromItsTopWithAFadeAtItsFoot) {
    View view(375, 667, false);
    const SegmentBalance segment = Chapter();
    const auto pages = BookScreenModel::GetPagesData(segment, {"chapter_1"}, 6, 0, true);
    EventsBookStoryPageContent& page = *view.screen->_staticPageContent.Get();
    std::string story = "A light came on across the bay.\n\n";
    for (int i = 0; i < 4; ++i) {
        story +=
            "Every night the keeper climbed the hundred steps of the tower and wound the great lamp.\n\n";
    }
    story += "But one winter the lamp went dark.";
    page.SetTexts({{story}});
    page.SetData(pages.Pages[0], 1, 6, 1);
    view.harness.Step(2);
    EXPECT_FLOAT_EQ(page.GetScrollPosition(), 1);
    Testing::ExpectMatchesGolden(view.harness.target(), "book_screen_long_story.png", 8, 60);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
