// The croco quest's cards on the result screen: which card each event
// offers, and the progress card's looks, animations and taps inside the
// kit's standard card.
#include "FakeFrameworkUi.h"
#include "RaceFixtures.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "events/croco_quest/ui/CrocoQuestFeatureWinScreenWidgets.h"
#include "events/croco_quest/ui/CrocoQuestScreens.h"
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetContent.h"
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetProgress.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenTemplate.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenVc.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"
#include "fakes/FakeSupportDesk.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using Engine::GameObject;
using Testing::Lines;
using VaneUI::Widgets::VaneBaseWidgetController;
using WidgetState = CrocoQuestWinScreenWidgetState;

// Race3 with the kit's standard card and promo body as the framework's
// templates, and the event screen on a windows manager.
class CrocoQuestWinScreenCards : public Testing::CrocoRace {
protected:
    // Card and promo templates are found by name. The strings registered here must equal the two
    // written into settingsUi further down, and both steps come before the framework's Ui is
    // initialized with those settings.
    CrocoQuestWinScreenCards() {
        Engine::TemplateRegistry::Register<VaneBaseWidgetController>(
            "croco_test_card", [](Engine::Transform* parent) {
                return VaneUI::Widgets::WidgetTemplates::StandardCard(parent)->gameObject();
            });
        Engine::TemplateRegistry::Register<VaneUI::Widgets::VanePromoWidgetContent>(
            "croco_test_promo", [](Engine::Transform* parent) {
                return VaneUI::Widgets::WidgetTemplates::PromoContent(parent)->gameObject();
            });
        settingsUi->BaseWidgetTemplate = "croco_test_card";
        settingsUi->PromoWidgetContentTemplate = "croco_test_promo";
        CrocoQuestWinScreenWidgetContent::RegisterTemplate();
        // The lambda reads controller when it is called, not now, so the screen gets whichever
        // controller the race holds at the time it opens.
        RegisterEventScreen([this] { return controller.get(); });
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        scene->Phone().AddViewController(Engine::TemplateReference::ByName(EventScreenTemplateName));
        canvas = GameObject::Create("WindowsCanvas");
        canvas->rectTransform()->SetSizeDelta({375, 667});
        canvas->AddComponent<Engine::Canvas>();
        manager = canvas->AddComponent<VaneUI::WindowsManager>();
        // The manager gets its scene before the adapter gets the manager, so a tap in a test can
        // open the event screen by its template name.
        manager->Initialize(scene, nullptr);
        adapter.Manager = manager;
        framework.Ui().Initialize(nullptr, settingsUi, adapter, desk, &uiWindows);
        frameworkUi = &framework.Ui();
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            Localization::Testing::FilesOf({Localization::Testing::JsonFile(
                "en", {{"general", "app"}}, true, false, {Localization::Testing::Lang("en")})}),
            nullptr, nullptr, nullptr);
        provider->Initialize();
        app = std::make_shared<Localization::LocalizationControllerBase>(provider);
        app->Initialize();
        framework.Localization().Initialize(app);
        frameworkTexts = &framework.Localization();
        // These texts stand in the bundle as raw bytes under the asset's name. The expected
        // strings of the tests come from here: the mask "{0}/{1} levels" with 0 of 3 gives "0/3
        // levels".
        const std::string texts = R"({"um_croco_title": "Croco quest", "um_croco_to_event": "To the race",
            "um_croco_promo_widget_text": "Cross the river on the crocodiles!",
            "um_croco_widget_levels_mask": "{0}/{1} levels", "um_croco_widget_pause_title": "The croco is resting",
            "um_croco_widget_completed": "Race won!"})";
        bundles.Assets["CrocoQuestLocalizationFiles_Full.asset"] = {texts.begin(), texts.end()};
        // One setup covers both kinds of card. Mode 106 is listed for progress and for promo, so
        // the event's progress decides between them, while a mode outside the lists, such as 1,
        // gets an empty list.
        VaneUI::Widgets::VaneWidgetSetup setup;
        setup.SetupMode = 1;
        setup.GameModeForProgressWidget = std::vector<std::int32_t>{106};
        setup.GameModeForPromoWidget = std::vector<std::int32_t>{106};
        setup.ProviderMode = VaneUI::Widgets::WidgetProviderMode::CheckEventProgress;
        cards.SetupWidgetLogic({setup});
    }
    // controller is inherited, so left alone it would outlive cards, screens and framework, which
    // are destroyed first as members of this class. It is reset here while they and the canvas
    // still exist.
    ~CrocoQuestWinScreenCards() override {
        controller.reset();
        Engine::Object::DestroyImmediate(canvas);
    }
    // Start comes first because Bind dereferences controller. The analytics are cleared last, so
    // the exact comparisons of Sent in the tests see only what the card itself reports.
    void Begin() {
        Start();
        screens.Bind(*controller);
        analytics->Clear();
    }
    // The result screen's one card of the list, made and shown as the
    // result screen does.
    VaneBaseWidgetController* ShowCard() {
        // The list has three outcomes: nullopt before any event is bound, an empty list when no
        // card is due, and a list with a card. The first two and a longer list fail here and give
        // null, which Body passes on.
        const auto list = cards.GetWidgetsList(106);
        if (!list || list->size() != 1) {
            ADD_FAILURE() << "one card expected";
            return nullptr;
        }
        // Kept in the fixture because Tap later clicks through this same data.
        pair = list->front();
        // The template is copied under the canvas and the copy is filled with the data, so one
        // template can serve each card. The card is subscribed before it is shown.
        GameObject* copy =
            Engine::Object::Instantiate(pair->WidgetTemplate->gameObject(), canvas->transform());
        auto* card = copy->GetComponent<VaneBaseWidgetController>();
        card->Initialize(pair->Data);
        card->Subscribe();
        card->Show();
        return card;
    }
    // Gives null both for a missing card and for a card whose content is of another type, such as
    // the promo, so one ASSERT_NE in a test covers both cases.
    static CrocoQuestWinScreenWidgetContent* Body(VaneBaseWidgetController* card) {
        return card ? dynamic_cast<CrocoQuestWinScreenWidgetContent*>(card->Content()) : nullptr;
    }
    static std::string BarText(CrocoQuestWinScreenWidgetContent* body) {
        return body->_progress->_text->text();
    }
    // Measures the laid out widths instead of a stored value, so it shows what the player would
    // see: one level of three gives about 0.333.
    static float BarShare(CrocoQuestWinScreenWidgetContent* body) {
        return body->_progress->_fillRt->rect().width / body->_progress->_barRt->rect().width;
    }
    // Calls the click handler of the data directly and not through the button on the card. That is
    // why a test can tap a card whose button is hidden and check that the handler itself does
    // nothing. ShowCard must have filled pair first.
    void Tap() const {
        const auto* base = dynamic_cast<const VaneUI::Widgets::VaneBaseWidgetData*>(pair->Data.get());
        base->ButtonData->Click(*pair->Data);
    }
    // The division is truncated, so one more frame is added to make sure the asked time has
    // passed. Step(0.3f) runs 7 frames, which is 0.35 s; allow for this surplus when a check sits
    // close to the end of an animation.
    void Step(float seconds) { engine.StepFrames(static_cast<int>(seconds / 0.05f) + 1, 0.05f); }

    std::shared_ptr<Localization::LocalizationControllerBase> app;
    Core::EventsController framework;
    std::shared_ptr<Core::Settings::EventCoreSettingsUiScriptable> settingsUi =
        std::make_shared<Core::Settings::EventCoreSettingsUiScriptable>();
    Testing::RecordingUiWindows uiWindows;
    Testing::SceneWindows adapter;
    Fakes::FakeSupportDesk desk;
    GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
    // Declared before cards, which is constructed from it; members are built in this order and
    // destroyed in reverse.
    CrocoQuestScreens screens;
    CrocoQuestFeatureWinScreenWidgets cards{screens};
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair> pair;
};

TEST_F(CrocoQuestWinScreenCards, ANewRaceOffersItsPromoAndAWonLevelTheProgressCard) {
    // nullopt differs from the empty list expected for mode 1 below: here nothing is bound yet,
    // there the event exists but the mode does not match.
    EXPECT_EQ(cards.GetWidgetsList(106), std::nullopt) << "no module events yet";
    Begin();
    auto list = cards.GetWidgetsList(106);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1U);
    // base points into data held by the list's pair, so it is looked up again after list is
    // replaced further down.
    const auto* base = dynamic_cast<const VaneUI::Widgets::VaneBaseWidgetData*>(list->front()->Data.get());
    ASSERT_NE(base, nullptr);
    const auto* promo =
        dynamic_cast<const VaneUI::Widgets::VanePromoWidgetContentData*>(base->ContentData.Data.get());
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(promo->Title, "Croco quest");
    EXPECT_EQ(promo->Text, "Cross the river on the crocodiles!");
    EXPECT_EQ(base->ButtonData->Text, "To the race");
    EXPECT_EQ(base->Id->ItemId(), 7001U);
    EXPECT_TRUE(cards.GetWidgetsList(1)->empty()) << "no card after a game of another mode";

    // One won level is enough to change the content type from the promo to the progress card, for
    // the same mode and the same setup.
    Win();
    list = cards.GetWidgetsList(106);
    ASSERT_EQ(list->size(), 1U);
    base = dynamic_cast<const VaneUI::Widgets::VaneBaseWidgetData*>(list->front()->Data.get());
    EXPECT_NE(dynamic_cast<const CrocoQuestWinScreenWidgetContentData*>(base->ContentData.Data.get()),
              nullptr);
}

// Follows one win from the card's first look to the opened screen. The win is already recorded
// when the card is made, yet the card starts from the standing before it, so that the animation
// has a step to show.
TEST_F(CrocoQuestWinScreenCards, AWonLevelShowsTheStandingBeforeItThenFillsTheBarAndATapOpensTheScreen) {
    Begin();
    Win();
    VaneBaseWidgetController* card = ShowCard();
    CrocoQuestWinScreenWidgetContent* body = Body(card);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->State(), WidgetState::Active);
    EXPECT_TRUE(body->IsButtonShown());
    EXPECT_TRUE(body->HasAnimation());
    EXPECT_EQ(BarText(body), "0/3 levels") << "the standing before the win";
    EXPECT_FLOAT_EQ(BarShare(body), 0);
    EXPECT_EQ(Sent("lo_widget", "type"), Lines{"progress"});

    int done = 0;
    body->LaunchAnimation([&done] { ++done; });
    // The animation is used up when it is launched, not when it ends: done is still 0 a few lines
    // below.
    EXPECT_FALSE(body->HasAnimation());
    // After 0.35 s the fill is still running and after 0.7 s it is over, so the two steps bracket
    // its end without depending on the exact frame.
    Step(0.3f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(BarText(body), "0/3 levels") << "the text follows the fill";
    Step(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(BarText(body), "1/3 levels");
    EXPECT_NEAR(BarShare(body), 1.0f / 3, 1e-3);
    EXPECT_EQ(body->State(), WidgetState::Active);
    // The record no longer holds progress to show, so a later card would not animate the same win
    // again.
    EXPECT_FALSE(Event()->Progress().Record().ProgressDiff->HasProgressToShowOnWidget) << "shown, and saved";

    Tap();
    // The window needs some frames to open before GetTop can give it.
    Step(0.5f);
    auto* screen = dynamic_cast<CrocoQuestEventScreenVc*>(manager->GetTop().get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Settings()->Placement, "g_event_winscreen");
    EXPECT_EQ(Sent("lo_widget_action", "type"), Lines{"progress"});
    // The adapter logs a fallback such as the start screen, so an empty log shows that the tap
    // opened the event screen directly.
    EXPECT_TRUE(adapter.Log.empty());
}

TEST_F(CrocoQuestWinScreenCards, TheWinningResultCrossesToCompletedAndAfterTheUnloadNoCardFollows) {
    Begin();
    // Seen by the player, so the won race stays for its finish popup.
    Event()->MetaData().SetFlag(CrocoQuestEventFlags::BannerShown);
    Win();
    // Marking the first two wins as shown leaves only the third for the card, which is why the bar
    // starts at 2/3 and not at 0/3.
    Event()->Progress().SetProgressShownOnWidget();
    Win();
    Event()->Progress().SetProgressShownOnWidget();
    Win();
    ASSERT_TRUE(Event()->IsRaceComplete());
    VaneBaseWidgetController* card = ShowCard();
    CrocoQuestWinScreenWidgetContent* body = Body(card);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->State(), WidgetState::Active);
    EXPECT_FALSE(body->IsButtonShown()) << "a won race has nothing to play";
    EXPECT_EQ(BarText(body), "2/3 levels");

    int done = 0;
    body->LaunchAnimation([&done] { ++done; });
    // Stops 0.1 s short of 1.2 s: the bar is full by then, but the change of look has not begun.
    // The next step of 0.7 s is long enough for both fades.
    Step(0.5f + 0.7f - 0.1f);
    EXPECT_EQ(BarText(body), "3/3 levels");
    EXPECT_EQ(body->State(), WidgetState::Active) << "the pause before the completed look";
    EXPECT_EQ(done, 0);
    Step(0.7f);
    EXPECT_EQ(done, 1) << "the fade out and the fade in, 0.3 s each";
    EXPECT_EQ(body->State(), WidgetState::Completed);
    // The roots are switched and not just faded: at the end only the completed one is active, with
    // its group fully opaque.
    EXPECT_TRUE(body->_completedRoot->activeSelf());
    EXPECT_FALSE(body->_activeRoot->activeSelf());
    EXPECT_FLOAT_EQ(body->_completedGroup->alpha(), 1);

    Tap();
    EXPECT_EQ(manager->GetTop(), nullptr) << "a won race's card opens nothing";
    // Unloading the card is what sets the flag that the completed look was seen, and with that
    // flag the list stays empty from then on.
    body->OnUnload();
    EXPECT_TRUE(Event()->MetaData().HasFlag(CrocoQuestEventFlags::WidgetCompletedStateShown));
    EXPECT_TRUE(cards.GetWidgetsList(106)->empty());
}

TEST_F(CrocoQuestWinScreenCards, APauseCardIgnoresTapsAndTheRetrysEndFadesItIntoActive) {
    Begin();
    Lose();
    VaneBaseWidgetController* card = ShowCard();
    CrocoQuestWinScreenWidgetContent* body = Body(card);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->State(), WidgetState::Pause);
    EXPECT_FALSE(body->IsButtonShown());
    EXPECT_FALSE(body->HasAnimation());
    Tap();
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_TRUE(adapter.Log.empty());
    EXPECT_TRUE(Sent("lo_widget_action", "type").empty());

    // The card is not made again: the one already on the canvas notices the end of the retry and
    // changes its own look.
    Run(61);
    EXPECT_TRUE(body->_activeRoot->activeSelf()) << "the active look fades in";
    // The button is back as soon as the fade begins, while the Active state is checked only after
    // the fade has had its time.
    EXPECT_TRUE(body->IsButtonShown());
    Step(0.7f);
    EXPECT_EQ(body->State(), WidgetState::Active);
    EXPECT_FALSE(body->_pauseRoot->activeSelf());
    EXPECT_FLOAT_EQ(body->_activeGroup->alpha(), 1);
    // The lost attempt added nothing to the race, so the bar stands at zero of three.
    EXPECT_EQ(BarText(body), "0/3 levels");
}

TEST_F(CrocoQuestWinScreenCards, AnActiveCardWhoseScreenMayNotOpenOpensTheStartScreen) {
    Begin();
    Win();
    ShowCard();
    // The flag is set after the card was made, so the tap has to check the event at the moment of
    // the click and not rely on what was true when the card appeared.
    Event()->MetaData().SetFlag(CrocoQuestEventFlags::FinishPopupShown);
    Tap();
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_EQ(adapter.Log, Lines{"start screen"});
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
