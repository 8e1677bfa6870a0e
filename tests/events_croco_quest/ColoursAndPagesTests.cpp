// The event on the game's result screen: its own colours there and in the
// action sheet, the card it offers, and the pages of its reward popup.
#include "FakeFrameworkUi.h"
#include "RaceFixtures.h"
#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "events/croco_quest/ui/CrocoQuestEventBannerGradient.h"
#include "events/croco_quest/ui/CrocoQuestRewardPages.h"
#include "events/croco_quest/ui/CrocoQuestWidgetChoice.h"
#include "events/croco_quest/ui/SubControllerUi.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/themes/IEventThemesProvider.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "fakes/FakeSupportDesk.h"
#include "ui/elements/UIGradient.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using Testing::Lines;

// Every colour key asked of the event's theme, less the ones left out; each
// key's colour has its own red channel, so a colour read into the wrong
// field shows.
class KeyedTheme final : public Core::IEventThemesProvider {
public:
    // The keys named here answer with no value, and any other key gets a colour, so a look has a
    // gap only where the test put one.
    explicit KeyedTheme(std::set<std::string> missing) : _missing(std::move(missing)) {}
    void SetTheme(const std::string&) override {}
    std::optional<Engine::Color> GetColor(std::string_view key) const override {
        if (_missing.contains(std::string(key))) {
            return std::nullopt;
        }
        // Red is the key's hash modulo 1000 over 1000, so a hash ending in 437 gives 0.437 and the
        // largest possible red is 0.999. Green and blue are the same for each key and differ from
        // one another, which lets a test notice swapped channels.
        return Engine::Color{static_cast<float>(std::hash<std::string_view>{}(key) % 1000) / 1000.0f, 0.5f,
                             0.25f, 1};
    }
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view) const override {
        return std::nullopt;
    }
    std::optional<Localization::ThemeSprite> GetSpriteExtended(std::string_view) const override {
        return std::nullopt;
    }
    std::optional<bool> GetState(std::string_view) const override { return std::nullopt; }
    // Repeats the formula of GetColor so that tests can work out the expected red from the key
    // alone. The two must change together, or the colour comparisons fail.
    static float Red(std::string_view key) {
        return static_cast<float>(std::hash<std::string_view>{}(key) % 1000) / 1000.0f;
    }

private:
    std::set<std::string> _missing;
};

// Adds the framework's UI and theme registry to the race fixture, so that an event started by
// StartWith can be asked for its looks through SubControllerUi.
class CrocoQuestColours : public Testing::CrocoRace {
protected:
    // The members below are already built when this body runs, so their addresses can be handed
    // out here. The framework pointers are set before StartWith calls Start, which makes the
    // controller that works with them.
    CrocoQuestColours() {
        framework.Ui().Initialize(nullptr, nullptr, noScene, desk, &uiWindows);
        frameworkUi = &framework.Ui();
        frameworkThemes = &themes;
    }
    // Starts race3 with the bundle's custom sheet as given and, for a
    // sequence event, a three-level sequence.
    void StartWith(bool customSheet, bool sequence, std::set<std::string> missing,
                   const std::function<void(nlohmann::json&)>& editBundle = {}) {
        // A new player: the balance is applied once per event.
        controller.reset();
        // Files saved by the case before would bring back an event that already had its balance,
        // and the new balance would not be applied.
        std::filesystem::remove_all(dir / "data");
        nlohmann::json bundle = nlohmann::json::parse(bundles.Assets["CrocoQuestEventBundleData.asset"]);
        bundle["UseCustomActionSheet"] = customSheet;
        if (editBundle) {
            editBundle(bundle);
        }
        // The changed bundle goes back as text into the same asset, so the event loads it the way
        // it loads an unchanged one. This has to be done before Start.
        const std::string text = bundle.dump();
        bundles.Assets["CrocoQuestEventBundleData.asset"] = {text.begin(), text.end()};
        CrocoQuestEventBalanceData balance = Testing::Race3Balance();
        balance.Meta->UseSequence = sequence;
        SetBalance(balance);
        // Dropped on each call, so that an any-game case following a sequence case does not find
        // the older levels still on offer.
        door.Resources["4:14"].erase("crocoquest_sequence");
        if (sequence) {
            CrocoQuestEventSequenceData levels;
            for (const char* id : {"a1", "a2", "a3"}) {
                levels.Levels.push_back(
                    std::make_shared<CrocoQuestEventSequenceLevel>(CrocoQuestEventSequenceLevel{id, 4}));
            }
            // The levels are stored in the balance serializer's own format, because the event
            // reads this resource itself when it starts.
            door.Resources["4:14"]["crocoquest_sequence"] =
                *CrocoQuestBalanceSerializer().TrySerialize(levels);
        }
        Start();
        // Comes after Start, since the controller was reset at the top and there is none to bind
        // to until Start has made a new one.
        ui.Bind(*controller);
        // 106 and 7001 are the event type and id under which the colours are looked up; the same
        // pair names the event in the other calls of these tests.
        themes.AddThemesProvider(106, 7001, std::make_shared<KeyedTheme>(std::move(missing)));
        // Drops what the start itself reported, so that a test sees only the reports caused by its
        // own questions.
        analytics->Clear();
    }

    Core::EventsController framework;
    Testing::RecordingUiWindows uiWindows;
    Testing::NoScreens noScene;
    Fakes::FakeSupportDesk desk;
    Core::SubControllerThemes themes;
    SubControllerUi ui;
};

// Each case asks for both looks and then compares the full list of reports. A look is given whole
// or not at all: one missing separator takes away the entire sheet. The three missing gradient
// keys give a single message that lists them by the part after the common prefix, joined with
// commas.
TEST_F(CrocoQuestColours, TheEventsOwnColoursOrNoneWithOneReportNamingEveryMissingOne) {
    struct Case {
        const char* Name;
        bool CustomSheet;
        bool Sequence;
        std::set<std::string> Missing;
        bool HasSheet;
        bool HasWinScreen;
        Lines Reports;
    };
    const Case cases[] = {
        {"an any-game event with a custom sheet: its sheet only", true, false, {}, true, false, {}},
        {"a sequence event without a custom sheet: its result screen only", false, true, {}, false, true, {}},
        {"no separator",
         true,
         false,
         {"um_ev_croco_action_sheet_separator"},
         false,
         false,
         {"action sheet. has no values for: separator"}},
        {"no gradient",
         false,
         true,
         {"um_ev_croco_winscreen_gradient_top", "um_ev_croco_winscreen_gradient_center",
          "um_ev_croco_winscreen_gradient_bottom"},
         false,
         false,
         {"win screen. has no values for: gradient_top,gradient_center,gradient_bottom"}},
        {"a missing colour of a look not asked for is not reported",
         false,
         false,
         {"um_ev_croco_action_sheet_separator", "um_ev_croco_winscreen_shadow"},
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartWith(c.CustomSheet, c.Sequence, c.Missing);
        // Checks that the started event took the sequence setting from this case's balance. If it
        // had kept an older one, the result screen expectations below would be about the wrong
        // kind of event.
        ASSERT_EQ(Event()->UsesSequence(), c.Sequence);
        const auto sheet = ui.GetActionSheetData(7001);
        const auto result = ui.GetWinScreenData(7001);
        EXPECT_EQ(sheet != nullptr, c.HasSheet);
        EXPECT_EQ(result.has_value(), c.HasWinScreen);
        // Both looks have been asked for by now, so a report about the look that the case does not
        // use would show up here as an extra line.
        EXPECT_EQ(Sent("game_handled_exception", "message"), c.Reports);
        // The reported object carries the event's id, 7001, so that a report can be traced to its
        // event. A case without reports skips this loop.
        for (const auto& object : Sent("game_handled_exception", "object")) {
            EXPECT_EQ(object, "ev_7001_resources_12");
        }
        // A null sheet is allowed to pass here because its presence was already compared with the
        // case; the guard only keeps the reads below from going through a null pointer.
        if (sheet) {
            EXPECT_FLOAT_EQ(sheet->TextDefault.r, KeyedTheme::Red("um_ev_croco_action_sheet_text"));
            EXPECT_FLOAT_EQ(sheet->TextDisabled.r, KeyedTheme::Red("um_ev_croco_action_sheet_text_disabled"));
            EXPECT_FLOAT_EQ(sheet->SheetBackground.r, KeyedTheme::Red("um_ev_croco_action_sheet_background"));
            EXPECT_FLOAT_EQ(sheet->BackgroundPressed.r, KeyedTheme::Red("um_ev_croco_action_sheet_pressed"));
            EXPECT_FLOAT_EQ(sheet->Separator.r, KeyedTheme::Red("um_ev_croco_action_sheet_separator"));
            // One check of the fixed green, with one of the fixed blue on the result screen's
            // button, shows that whole colours are carried over and not just their reds.
            EXPECT_FLOAT_EQ(sheet->Separator.g, 0.5f);
        }
        if (result) {
            EXPECT_FLOAT_EQ(result->GradientTop.r, KeyedTheme::Red("um_ev_croco_winscreen_gradient_top"));
            EXPECT_FLOAT_EQ(result->GradientCenter.r,
                            KeyedTheme::Red("um_ev_croco_winscreen_gradient_center"));
            EXPECT_FLOAT_EQ(result->GradientBottom.r,
                            KeyedTheme::Red("um_ev_croco_winscreen_gradient_bottom"));
            EXPECT_FLOAT_EQ(result->OverlayTop.r, KeyedTheme::Red("um_ev_croco_winscreen_overlay_top"));
            EXPECT_FLOAT_EQ(result->OverlayBottom.r, KeyedTheme::Red("um_ev_croco_winscreen_overlay_bottom"));
            EXPECT_FLOAT_EQ(result->Shadow.r, KeyedTheme::Red("um_ev_croco_winscreen_shadow"));
            EXPECT_FLOAT_EQ(result->ButtonFill.r, KeyedTheme::Red("um_ev_croco_winscreen_button"));
            EXPECT_FLOAT_EQ(result->ButtonFill.b, 0.25f);
        }
    }
}

TEST_F(CrocoQuestColours, AnUnknownOrEndedEventHasNoColours) {
    // Both looks are switched on and no colour is missing, so an empty answer below can only come
    // from the event being unknown or ended.
    StartWith(true, true, {});
    EXPECT_EQ(ui.GetActionSheetData(9), nullptr);
    EXPECT_EQ(ui.GetWinScreenData(9), std::nullopt);
    // Showing the banner and then hiding it terminates the event, even though no game was played
    // and its time is not up.
    Event()->OnBannerShown();
    Event()->OnBannerHide();
    // The controller may have let go of the event already or may still hold it in its terminated
    // state. Either is fine here, because the colours must be gone in both.
    ASSERT_TRUE(Event() == nullptr || Event()->IsTerminated());
    EXPECT_EQ(ui.GetActionSheetData(7001), nullptr);
    EXPECT_EQ(ui.GetWinScreenData(7001), std::nullopt);
    // An event that is not there is no theme error: the four empty answers above must not be
    // reported as missing colours.
    EXPECT_TRUE(Sent("game_handled_exception", "message").empty());
}

// The banner's background takes the event's two colours, top to bottom,
// and shows only when the theme has both.
TEST_F(CrocoQuestColours, TheBannersBackgroundShowsTheThemesTwoColoursOrStaysOff) {
    struct Case {
        const char* Name;
        std::set<std::string> Missing;
        bool Shown;
    };
    for (const Case& c : {Case{"both", {}, true}, Case{"no top", {"um_ev_croco_banner_gradient_top"}, false},
                          Case{"no bottom", {"um_ev_croco_banner_gradient_bottom"}, false}}) {
        SCOPED_TRACE(c.Name);
        StartWith(false, false, {});
        // The banner's themes are the event's part 0.
        themes.AddThemesProvider(106, 7001, 0, std::make_shared<KeyedTheme>(c.Missing));
        Engine::GameObject* object = Engine::GameObject::Create("Background");
        auto* image = object->AddComponent<Engine::Image>();
        // Both components start switched off, so one that is on after Configure was switched on by
        // it, and one that is off shows that Configure left it alone.
        image->SetEnabled(false);
        auto* gradient = object->AddComponent<UiElements::UIGradient>();
        gradient->SetEnabled(false);
        auto* background = object->AddComponent<CrocoQuestEventBannerGradient>();
        // The object is put together in code, so the gradient reference has to be set by hand
        // before Configure. The image is not handed over, yet it is expected to go on and off with
        // the gradient.
        background->_gradient = gradient;
        background->Configure(*controller, 7001);
        EXPECT_EQ(gradient->enabled(), c.Shown);
        EXPECT_EQ(image->enabled(), c.Shown);
        if (c.Shown) {
            EXPECT_FLOAT_EQ(gradient->m_color1.r, KeyedTheme::Red("um_ev_croco_banner_gradient_top"));
            EXPECT_FLOAT_EQ(gradient->m_color2.r, KeyedTheme::Red("um_ev_croco_banner_gradient_bottom"));
        } else {
            // A theme red is at most 0.999, so 1 cannot have come from the theme. In the "no
            // bottom" case the top colour does exist, and this check fails if it is written before
            // the bottom one is found missing.
            EXPECT_FLOAT_EQ(gradient->m_color1.r, 1) << "left as it was";
        }
        Engine::Object::DestroyImmediate(object);
    }
}

// Each case starts a fresh event, brings it to some point with Before, and asks for the card. The
// kind of race decides which setup is needed: mode 0 for a sequence, mode 1 for any games. Without
// a setup of that mode no card is offered, however good the others are.
TEST_F(CrocoQuestColours, AnEventOffersTheCardOfItsRacesSetupModeAndProgress) {
    using Type = CrocoQuestWidgetChoice::WidgetType;
    using VaneUI::Widgets::WidgetProviderMode;
    const VaneUI::Widgets::VaneWidgetSetup sequenceSetup{0, std::nullopt, std::nullopt,
                                                         WidgetProviderMode::CheckEventProgress, false};
    const VaneUI::Widgets::VaneWidgetSetup anyGameSetup{1, std::nullopt, std::nullopt,
                                                        WidgetProviderMode::CheckEventProgress, false};
    const Core::WidgetSetupList both{sequenceSetup, anyGameSetup};
    struct Case {
        const char* Name;
        bool Sequence;
        Core::WidgetSetupList Setups;
        // Runs after the start and moves the event on by playing, setting a flag or ending it; an
        // empty function leaves the event as new.
        std::function<void()> Before;
        bool PromoAsset;
        Type Offered;
    };
    const Case cases[] = {
        {"a new any-game race: its promo", false, both, {}, true, Type::Promo},
        {"an any-game race without a setup of mode 1", false, {sequenceSetup}, {}, true, Type::None},
        {"a sequence race takes mode 0", true, {sequenceSetup}, {}, true, Type::Promo},
        {"a won level is progress", false, both, [this] { Win(); }, true, Type::Progress},
        {"the retry counts as progress at 0 levels", false, both, [this] { Lose(); }, true, Type::Progress},
        {"no promo asset: no promo", false, both, {}, false, Type::None},
        {"its completed card was shown", false, both,
         [this] {
             Win();
             Event()->MetaData().SetFlag(CrocoQuestEventFlags::WidgetCompletedStateShown);
         },
         true, Type::None},
        {"terminated", false, both,
         [this] {
             Event()->OnBannerShown();
             Event()->OnBannerHide();
         },
         true, Type::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The lambda refers to the loop's case, which is fine because StartWith calls it before
        // returning and does not keep it.
        StartWith(false, c.Sequence, {}, [&c](nlohmann::json& bundle) {
            if (!c.PromoAsset) {
                bundle["WinScreenPromoWidgetScriptablePath"] = "";
            }
        });
        // Taken before Before runs: Event() may give null once the event is terminated, while
        // Choose needs a reference to it even then.
        const auto ev = Event();
        if (c.Before) {
            c.Before();
        }
        EXPECT_EQ(CrocoQuestWidgetChoice::Choose(*ev, c.Setups, 106), c.Offered);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using Core::EventsRewardType;

// Pages are told apart by their names.
using Pages = CrocoQuestRewardPages<std::string>;

// Each expected entry is a page's name followed by the amount it shows, so one list checks which
// pages appear, their order and their values.
TEST(CrocoQuestRewardPagesTest, TheAwardPageLeadsTheRewardsPagesOrStandsAlone) {
    // The page sets below hold pointers to these strings, so the strings must be declared first
    // and outlive them.
    const std::string solo = "solo", withRewards = "award", coins = "coins", hints = "hints";
    const Pages full{
        &solo, &withRewards, {{EventsRewardType::Coins, &coins}, {EventsRewardType::Hints, &hints}}};
    const Pages noAwardPages{nullptr, nullptr, {{EventsRewardType::Coins, &coins}}};
    // One page serves as the award page and as the page of both reward types. Hints and coins
    // would put it in the list three times; it must appear once, in the leading place, and so with
    // the award's 900 and not with 100 or 3.
    const Pages shared{&solo, &coins, {{EventsRewardType::Coins, &coins}, {EventsRewardType::Hints, &coins}}};
    struct Case {
        const char* Name;
        const Pages& Asset;
        std::vector<Core::EventsReward> Rewards;
        std::vector<std::string> Shown;
    };
    // The award page used depends on whether some reward has a page of its own. Coins do, so
    // "award" leads; a Custom reward has none, so the result is the same as with no rewards and
    // "solo" stands alone.
    const Case cases[] = {
        {"coins and hints",
         full,
         {{EventsRewardType::Coins, 100, ""}, {EventsRewardType::Hints, 3, ""}},
         {"award 900", "coins 100", "hints 3"}},
        {"in the rewards' order",
         full,
         {{EventsRewardType::Hints, 3, ""}, {EventsRewardType::Coins, 100, ""}},
         {"award 900", "hints 3", "coins 100"}},
        {"types without pages", full, {{EventsRewardType::Custom, 2, ""}}, {"solo 900"}},
        {"no rewards", full, {}, {"solo 900"}},
        {"no award pages", noAwardPages, {{EventsRewardType::Coins, 100, ""}}, {"coins 100"}},
        {"no pages at all", noAwardPages, {{EventsRewardType::Custom, 2, ""}}, {}},
        {"a page shows once, at its first place",
         shared,
         {{EventsRewardType::Hints, 3, ""}, {EventsRewardType::Coins, 100, ""}},
         {"coins 900"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto built =
            c.Asset.Build(c.Rewards, 900, [](std::uint32_t amount) { return std::to_string(amount); });
        // Stops the case on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(built.Pages.size(), built.Objects.size());
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < built.Pages.size(); ++i) {
            // A page's object may be the plain number or the formatted text, and both are turned
            // into text here. An object of another type makes the second any_cast throw, which
            // fails the test.
            const std::any& object = built.Objects[i];
            shown.push_back(*built.Pages[i] + " " +
                            (object.type() == typeid(std::uint32_t)
                                 ? std::to_string(std::any_cast<std::uint32_t>(object))
                                 : std::any_cast<std::string>(object)));
        }
        EXPECT_EQ(shown, c.Shown);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
