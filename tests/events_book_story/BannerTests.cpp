// The book's banner in the menu's strip: its button's caption and
// countdown by the book's state, its first-show animation once across
// restarts, and a tap on a book whose packages are still downloading,
// which keeps the loading screen a second at least.
#include "BookScreensFixture.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/ui/timer/CommonUiTimer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using testing::ElementsAre;

// The strip's slot: notes each show animation.
class NotingHolder final : public IEventBannerHolder {
public:
    explicit NotingHolder(Engine::RectTransform* content) : _content(content) {}
    Engine::RectTransform* ContentParent() const override { return _content; }
    bool IsFocus() const override { return true; }
    Base::Event<bool>& OnFocusChanged() override { return _focus; }
    // The animation ends within the call, so whatever the banner does afterwards needs no extra
    // frames. An empty callback is accepted.
    void DoAnimationShow(bool isFirstShow, std::function<void()> onDone) override {
        Shows.push_back(isFirstShow ? "first show" : "show");
        if (onDone) {
            onDone();
        }
    }
    void DoAnimationHide(std::function<void()> onDone) override {
        if (onDone) {
            onDone();
        }
    }
    void DoDestroy() override {}
    std::vector<std::string> Shows;

private:
    Engine::RectTransform* _content;
    Base::Event<bool> _focus;
};

class BookBannerTest : public BookScreensTest {
protected:
    // The pointer handed to the banners has a deleter that does nothing, because `screens` belongs
    // to the fixture and must not be freed with the last banner.
    BookBannerTest() {
        // The banners reach the fixture's screens, which outlive them.
        BookStoryTemplates::Register(
            [this] { return std::shared_ptr<BookScreens>(&screens, [](BookScreens*) {}); });
        SetStoryTexts({{"um_book_title", "The lighthouse"},
                       {"um_book_story_text_1", "A light came on."},
                       {"um_book_play", "Play"},
                       {"um_book_open", "Open"}});
    }
    // This body runs before the members are destroyed, so the banners under the slots go while the
    // holders they were configured with are still alive.
    ~BookBannerTest() override {
        for (Engine::GameObject* slot : slots) {
            Engine::Object::DestroyImmediate(slot);
        }
    }
    // The event must have been started already, since its packages are asked for here. Each call
    // makes a new banner in a slot of its own; the slot owns it, and the reference holds until the
    // fixture ends.
    EventsBookStoryBanner& Shown(std::uint32_t id) {
        Engine::GameObject* slot = Engine::GameObject::Create("Slot");
        slot->rectTransform()->SetSizeDelta({335, 110});
        slots.push_back(slot);
        holders.push_back(std::make_unique<NotingHolder>(slot->rectTransform()));
        Engine::GameObject* made = Engine::Instantiate(BookStoryTemplates::Banner, slot->transform(), {});
        auto* banner = made->GetComponent<EventsBookStoryBanner>();
        // As the strip shows it: the Banner package's sets registered, then
        // the banner configured, subscribed and shown.
        Event(id).Packages().GetBannerData();
        banner->Configure(*holders.back(), id);
        banner->Subscribe();
        banner->Show({});
        engine.Step(0.01f);
        return *banner;
    }
    static std::string Caption(EventsBookStoryBanner& banner) { return banner._buttonText.Get()->text(); }
    // Both are needed: a timer may be hidden while it runs, or shown while it stands still.
    static bool Counting(EventsBookStoryBanner& banner) {
        Core::CommonUiTimer* timer = banner._timer.Get();
        return timer->gameObject()->activeSelf() && timer->IsRunning();
    }
    static void Tap(EventsBookStoryBanner& banner) { banner._button.Get()->onClick().Invoke(); }
    // Steps the engine's and the game's clocks together, in frames of 50 ms.
    void Pass(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.7 / 0.05 comes out just under 14 in floating
        // point and would otherwise be cut to 13. The game's clock moves first, so the engine's
        // frame already sees the new time.
        for (int frame = 0; frame < static_cast<int>(seconds / 0.05 + 0.5); ++frame) {
            Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(0.05));
            engine.Step(0.05f);
        }
    }

    std::vector<Engine::GameObject*> slots;
    // Banners keep a reference to their holder, so each holder has its own allocation and stays
    // put when the vector grows.
    std::vector<std::unique_ptr<NotingHolder>> holders;
};

TEST_F(BookBannerTest, TheButtonAndTheCountdownFollowTheBooksState) {
    struct Case {
        const char* Name;
        State To;
        bool WithOpenText;
        const char* Caption;
        bool Counting;
    };
    // Each case takes the next id, 9101 to 9104, so no state saved for one event reaches another.
    std::uint32_t id = 9100;
    for (const Case& c : std::vector<Case>{
             {"running", State::Active, true, "Play", true},
             {"completed", State::Completed, true, "Open", true},
             {"completed, no open text", State::Completed, false, "Play", true},
             {"finished", State::Finished, true, "Play", false},
         }) {
        SCOPED_TRACE(c.Name);
        nlohmann::json told = {{"um_book_title", "The lighthouse"},
                               {"um_book_story_text_1", "A light came on."},
                               {"um_book_play", "Play"}};
        if (c.WithOpenText) {
            told["um_book_open"] = "Open";
        }
        // The case's texts replace the constructor's in both places, or "um_book_open" could still
        // be found in the case that must fall back to "Play".
        SetStoryTexts(told);
        assets.Files["texts"] = told.dump();
        Start({Entry(++id)});
        if (c.To != State::Active) {
            Event(id).SetState(c.To, false);
        }
        EventsBookStoryBanner& banner = Shown(id);
        EXPECT_EQ(Caption(banner), c.Caption);
        EXPECT_EQ(Counting(banner), c.Counting);
        controller.reset();
    }
}

TEST_F(BookBannerTest, TheFirstShowAnimationPlaysOnceAlsoAcrossRestarts) {
    Start({Entry(9101)});
    Shown(9101);
    Shown(9101);
    // Dropping the controller and starting the same entry again stands for a restart: what was
    // noted about the first show has to come from saved data. The three holders are then read in
    // the order their banners were shown.
    controller.reset();
    Start({Entry(9101)});
    Shown(9101);
    std::vector<std::string> shows;
    for (const auto& holder : holders) {
        shows.insert(shows.end(), holder->Shows.begin(), holder->Shows.end());
    }
    EXPECT_THAT(shows, ElementsAre("first show", "show", "show"));
}

TEST_F(BookBannerTest, ATapOnABookStillDownloadingKeepsTheLoadingScreenASecondAtLeast) {
    struct Case {
        const char* Name;
        bool CloseLoadingFirst;
        bool Opens;
    };
    // The times add up from the tap: the download ends at 0.25 s, nothing may have opened at 0.95
    // s, and at 1.05 s the screen must be there. A book that opened as soon as its download ended
    // would fail the middle check.
    std::uint32_t id = 9100;
    for (const Case& c : std::vector<Case>{{"a 250 ms download", false, true},
                                           {"the loading screen closed before", true, false}}) {
        SCOPED_TRACE(c.Name);
        const Config entry = Entry(++id);
        // Installing and starting are separate steps here, so that the Levels package can be taken
        // off the disk before the controller starts.
        Install(entry);
        door.Downloaded.erase(Key(entry.Packages[2]));
        StartInstalled({entry});
        EventsBookStoryBanner& banner = Shown(id);
        // Showing the banner may have left entries of its own; after this, what is noted comes
        // from the tap.
        uiWindows.Lines.clear();
        windows->Screens.clear();
        Tap(banner);
        ASSERT_THAT(uiWindows.Lines, ElementsAre("loading " + std::to_string(id)));
        ASSERT_TRUE(door.Pending.contains(Key(entry.Packages[2]))) << "the Levels package is asked for";
        Pass(0.25);
        if (c.CloseLoadingFirst) {
            // Closing comes before the download's answer, so the later success finds nobody
            // waiting and must not open the book.
            uiWindows.LoadingClosed.back()();
        }
        door.Answer(entry.Packages[2], Core::PackageCallbackReason::Success);
        Pass(0.7);
        EXPECT_TRUE(windows->Screens.empty()) << "not before the second is up";
        Pass(0.1);
        ASSERT_EQ(windows->Screens.size(), c.Opens ? 1U : 0U) << testing::PrintToString(uiWindows.Lines);
        if (c.Opens) {
            EXPECT_TRUE(windows->Screens[0].IsOpenedFromBanner);
            EXPECT_EQ(windows->Screens[0].Placement, "g_event_banner_active");
        }
        controller.reset();
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
