// The no-dice and restart popups over their real templates: they take their
// width from the window and their height from what their texts measure, and
// their buttons and back key do what each popup's own rule says.
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalyticsSource.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenTemplate.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupScaler.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupScaler.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersTutorialSliderPage.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingAnalytics.h"

#include <any>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Strings = std::vector<std::string>;
// Long enough to wrap in the popup, so the height checks run with a description of several lines
// as well as a short one.
constexpr const char* LongText =
    "Win ordinary games to earn more dice for the race, then come back to the board and "
    "roll them to reach the finish before the others do.";

// The race the popups report on.
class PopupReports final : public SnakesAndLaddersAnalyticsSource {
public:
    // Fixed answers for the reports. The metadata getters return references to members, so a
    // caller sees this object's own data and not a copy.
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    const SnakesAndLaddersEventMetaData& MetaData() const override { return _meta; }
    std::uint32_t StartDate() const override { return 0; }
    std::uint32_t CellPosition() const override { return 1; }
    std::uint32_t Dices() const override { return 0; }
    std::uint32_t LeaderboardPosition() const override { return 1; }
    bool CanWinAwards() const override { return true; }
    std::uint32_t AwardIdForPlace(std::uint32_t) const override { return 0; }
    const SnakesAndLaddersEventData* EventData() const override { return nullptr; }
    SnakesAndLaddersPackagesState Packages() const override { return {}; }
    std::uint32_t BalanceDays() const override { return 7; }

private:
    Core::Analytics::AnalyticsEventMeta _analyticsMeta{"snl_7", 7, "snakes-and-ladders", "1.6.2"};
    SnakesAndLaddersEventMetaData _meta;
};

class SnlPopups : public ::testing::Test {
protected:
    // The host is a member and so is ready before this body runs. The screen's templates are
    // registered here because Build looks them up by name.
    SnlPopups() {
        RegisterEventScreen();
        manager = Engine::GameObject::Create("Windows")->AddComponent<Corvane::Fakes::FakeWindowsManager>();
    }
    // The popup built in a window `width` wide.
    template <typename Vc> Vc* Build(float width) {
        // Every call makes its own canvas, so several popups can exist in one test, each measured
        // against its own window width.
        auto* canvas = Engine::GameObject::Create("Canvas");
        canvas->rectTransform()->SetSizeDelta({width, 700});
        // The controller is part of the template, so the popup tested here is the one the registry
        // builds and not a hand-made one.
        auto* vc = Engine::TemplateRegistry::Get(Vc::TemplateName)
                       ->VariantFor({})
                       .Build(canvas->transform())
                       ->template GetComponent<Vc>();
        vc->Init(manager, nullptr, nullptr);
        return vc;
    }
    // Returns the popup opened with its settings, shown and subscribed, in that order, ready for
    // its buttons to be pressed. The sprites are optional and null by default.
    SnakesAndLaddersNoDicePopupVc* NoDice(float width, const std::string& text,
                                          std::shared_ptr<Engine::Sprite> content = nullptr,
                                          std::shared_ptr<Engine::Sprite> icon = nullptr) {
        auto* popup = Build<SnakesAndLaddersNoDicePopupVc>(width);
        SnakesAndLaddersNoDicePopupSettings s;
        s.ContentSprite = std::move(content);
        s.AppIconSprite = std::move(icon);
        s.Title = "No dice";
        s.Text = text;
        s.Button = "Play";
        s.SoundsClick = [this] { log.push_back("click"); };
        // Handed over as a function that gives the address of the fixture's reports, not as a copy
        // of them.
        s.Reports = [this] { return &reports; };
        // Writes down the last call the windows manager had received by this moment, which lets a
        // test prove that the close came before the action.
        s.OnGetClick = [this] {
            log.push_back("get after: " + (manager->Calls.empty() ? "" : manager->Calls.back()));
        };
        popup->Open(s);
        popup->Show(false);
        popup->Subscribe();
        return popup;
    }
    // Sets no sounds and no button actions, so pressing this popup's buttons has to work without
    // them.
    SnakesAndLaddersRestartPopupVc* Restart(float width, const std::string& text) {
        auto* popup = Build<SnakesAndLaddersRestartPopupVc>(width);
        SnakesAndLaddersRestartPopupSettings s;
        s.Title = "A new race";
        s.Text = text;
        s.Reports = [this] { return &reports; };
        popup->Open(s);
        popup->Show(false);
        popup->Subscribe();
        return popup;
    }
    // The height the component itself asks for its current text. Measuring it keeps the expected
    // sizes independent of the font.
    static float Preferred(const Engine::TextComponent& text) {
        return text.GetPreferredValues(text.text()).y;
    }

    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
    Corvane::Fakes::FakeWindowsManager* manager;
    Strings log;
    PopupReports reports;
};

TEST_F(SnlPopups, BothTakeTheirWidthFromTheWindowAndTheirHeightFromTheirTexts) {
    struct Case {
        float Window;
        float Width;
    };
    // The width is the window's less 32, up to 327: 343 gives 311, while 400 would give 368 and is
    // held at 327, as 1024 is.
    for (const Case& c : {Case{343, 311}, Case{400, 327}, Case{1024, 327}}) {
        for (const char* text : {"Play to earn dice", LongText}) {
            SCOPED_TRACE(std::to_string(c.Window) + ": " + text);
            const SnakesAndLaddersNoDicePopupVc* noDice = NoDice(c.Window, text);
            const Engine::RectTransform* body = noDice->_scaler->_popupRt.Get();
            // Read after the popup has been laid out, since the wrapping, and with it the height,
            // depends on the width the text was given.
            const float description = Preferred(*noDice->_textDescription.Get());
            EXPECT_FLOAT_EQ(body->rect().width, c.Width);
            EXPECT_FLOAT_EQ(noDice->_scaler->_titleRt->rect().height, 28)
                << "a one-line title takes the minimum";
            EXPECT_FLOAT_EQ(noDice->_scaler->_descriptionRt->rect().height, description);
            // The title's 28, the description and a fixed 384 for everything else, so only the
            // description changes the height from one text to another.
            EXPECT_FLOAT_EQ(body->rect().height, 28 + 384 + description);
            // The description's top is 226 under the title's 28, that is 254 below the top of the
            // popup, whatever the text's length.
            EXPECT_FLOAT_EQ(noDice->_scaler->_descriptionRt->anchoredPosition().y, -(28 + 226));

            const SnakesAndLaddersRestartPopupVc* restart = Restart(c.Window, text);
            const SnakesAndLaddersRestartPopupScaler& scaler = *restart->_scaler.Get();
            // The icon keeps its proportions: its height follows from the popup's width by the
            // ratio of the sizes set on the scaler.
            const float icon = c.Width * scaler._iconSize.y / scaler._iconSize.x;
            const float restartText = Preferred(*restart->_textDescription.Get());
            EXPECT_FLOAT_EQ(scaler._iconRt->rect().width, c.Width) << "the icon spans the popup";
            EXPECT_FLOAT_EQ(scaler._iconRt->rect().height, icon);
            EXPECT_FLOAT_EQ(scaler._titleRt->anchoredPosition().y, -(icon + 4));
            // Adds up from the top: the icon, a gap of 4, the title's 28, then 16 and 158 of fixed
            // space and the measured text.
            EXPECT_FLOAT_EQ(scaler._popupRt->rect().height, icon + 4 + 28 + 16 + 158 + restartText);
        }
    }
    // Without this the height checks above would also pass if both texts measured the same.
    EXPECT_GT(Preferred(*NoDice(343, LongText)->_textDescription.Get()),
              Preferred(*NoDice(343, "Play")->_textDescription.Get()))
        << "a longer text wraps onto more lines";
}

// Get closes the popup before its action runs (the action may open the next
// window); cancel and the back key only close it.
TEST_F(SnlPopups, TheNoDicePopupsGetRunsItsActionAfterTheCloseAndCancelOnlyCloses) {
    struct Case {
        const char* Name;
        // A plain function pointer, so the presses cannot capture anything and get the popup and
        // the manager as arguments.
        void (*Press)(SnakesAndLaddersNoDicePopupVc&, Corvane::Fakes::FakeWindowsManager&);
        Strings Log;
    };
    const Case cases[] = {
        {"get",
         [](auto& p, auto&) { p._buttonGet->onClick().Invoke(); },
         {"click", "get after: Close SnakesAndLaddersNoDicePopupVc"}},
        {"cancel", [](auto& p, auto&) { p._buttonCancel->onClick().Invoke(); }, {"click"}},
        {"back key", [](auto&, auto& m) { m.OnEscape()(); }, {"click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        log.clear();
        // Cleared along with the log, so the last call the Get action reports can only be from
        // this pass.
        manager->Calls.clear();
        SnakesAndLaddersNoDicePopupVc* popup = NoDice(400, "Play");
        // In the back key case OnEscape returns the handler in force, and the second pair of
        // brackets runs it.
        c.Press(*popup, *manager);
        // Every way out plays the click once, the back key included; only Get adds the entry of
        // its action.
        EXPECT_EQ(log, c.Log);
        // Compares the whole list, so a second close or any other call to the manager fails as
        // well.
        EXPECT_EQ(manager->Calls, Strings{"Close SnakesAndLaddersNoDicePopupVc"});
        // Lets this popup go before the next pass subscribes its own.
        popup->Unsubscribe();
    }
}

// The no-dice popup shows the event's picture in place of its drawn die and
// the game's icon in its corner; without them the die stays and no icon shows.
TEST_F(SnlPopups, TheNoDicePopupShowsTheEventsPictureAndTheAppIconWhenGiven) {
    const auto& checks = Engine::Sprite::Placeholder();
    // Two separate sprites over the same texture and area: they look alike, so only the address
    // tells whether each went to its own place.
    const auto picture = Engine::Sprite::Create(checks->sharedTexture(), checks->rect());
    const auto icon = Engine::Sprite::Create(checks->sharedTexture(), checks->rect());
    SnakesAndLaddersNoDicePopupVc* with = NoDice(400, "Play", picture, icon);
    // Stops here if the template lacks either image, because the lines below read through both.
    ASSERT_TRUE(with->_imageContent && with->_imageAppIcon);
    EXPECT_EQ(with->_imageContent->sprite(), picture.get());
    EXPECT_EQ(with->_imageAppIcon->sprite(), icon.get());
    EXPECT_TRUE(with->_imageAppIcon->gameObject()->activeSelf());
    with->Unsubscribe();

    SnakesAndLaddersNoDicePopupVc* without = NoDice(400, "Play");
    // With no picture given the image keeps a null sprite, while the icon's object is hidden as a
    // whole.
    EXPECT_EQ(without->_imageContent->sprite(), nullptr) << "the drawn die";
    EXPECT_FALSE(without->_imageAppIcon->gameObject()->activeSelf());
    without->Unsubscribe();
}

// Each popup reports its showing (placed on the event screen) and every
// press, the back key as the button it stands for.
TEST_F(SnlPopups, EachPopupReportsItsShowingAndEveryPress) {
    struct Case {
        const char* Name;
        // The popup is built inside the function and not beforehand, so that its showing is
        // reported while the recorder is listening.
        std::function<void()> Run;
        std::string Screen;
        std::string Action;
    };
    const Case cases[] = {
        {"no dice: get", [this] { NoDice(400, "Play")->_buttonGet->onClick().Invoke(); }, "ge_no_dice",
         "play"},
        {"no dice: cancel", [this] { NoDice(400, "Play")->_buttonCancel->onClick().Invoke(); }, "ge_no_dice",
         "back"},
        {"no dice: back key",
         [this] {
             // The returned popup is not needed: the key goes through the manager to the popup
             // that has just subscribed.
             NoDice(400, "Play");
             manager->OnEscape()();
         },
         "ge_no_dice", "back"},
        {"restart: ok", [this] { Restart(400, "Again")->_buttonOk->onClick().Invoke(); },
         "snakes_and_ladders_finish_restart", "ok"},
        {"restart: to the event", [this] { Restart(400, "Again")->_buttonToEvent->onClick().Invoke(); },
         "snakes_and_ladders_finish_restart", "to_event"},
        {"restart: back key",
         [this] {
             Restart(400, "Again");
             manager->OnEscape()();
         },
         "snakes_and_ladders_finish_restart", "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Created before the popup and anew for each case, so the counts below start from nothing.
        Corvane::Fakes::ScopedRecordingAnalytics recorder;
        c.Run();
        const auto shown = recorder->EventsNamed("lo_screen");
        // Exactly one showing per popup; the check also guards the access to the first element.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Param("type"), c.Screen);
        EXPECT_EQ(shown[0].Param("placement"), "ge_screen");
        const auto actions = recorder->EventsNamed("lo_screen_action");
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].Param("type"), c.Screen);
        EXPECT_EQ(actions[0].Param("action"), c.Action);
    }
}

// The tutorial's icon page shows the icon it is handed as its data, and
// hides its place without one.
TEST_F(SnlPopups, TheTutorialsIconPageShowsTheIconItIsHanded) {
    auto* parent = Engine::GameObject::Create("Slider");
    // Builds a fresh page from the registry on every call, all under the same slider object.
    const auto make = [&] {
        return Engine::TemplateRegistry::Get("events_snl.tutorial_app_icon")
            ->VariantFor({})
            .Build(parent->transform())
            ->GetComponent<SnakesAndLaddersTutorialSliderPage>();
    };
    const auto checks = Engine::Sprite::Placeholder();
    const auto icon = Engine::Sprite::Create(checks->sharedTexture(), checks->rect());
    SnakesAndLaddersTutorialSliderPage* shown = make();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->_icon.Get(), nullptr);
    // The icon travels as a shared pointer to a sprite inside std::any, which can only be taken
    // out again as the exact type that was put in.
    const float height = shown->ShowAndGetHeight(std::any(icon));
    EXPECT_TRUE(shown->_icon->gameObject()->activeSelf());
    EXPECT_EQ(shown->_icon->sprite(), icon.get());
    EXPECT_GT(height, 150) << "the art block over the text";
    // Three ways of having no icon: an empty value, a null sprite pointer and a value of another
    // type. Each must hide the place without throwing.
    for (const std::any& none : {std::any(), std::any(std::shared_ptr<Engine::Sprite>()), std::any(3)}) {
        // A new page for each value, so an earlier call cannot be what hid the icon.
        SnakesAndLaddersTutorialSliderPage* bare = make();
        bare->ShowAndGetHeight(none);
        EXPECT_FALSE(bare->_icon->gameObject()->activeSelf());
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
