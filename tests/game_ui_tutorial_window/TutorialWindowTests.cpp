// The tutorial window over fakes of the board and the game: its buttons
// pressed by their paths, the view signals of the tutorial sent as the game
// sends them.
#include "base/Exceptions.h"
#include "core/di/ProjectContext.h"
#include "core/runtime/Runtime.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/core/RoutineManager.h"
#include "engine/text/TextComponent.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FixedDeviceType.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "game_ui/window/tutorial/TutorialWindowController.h"
#include "game_ui/window/tutorial/TutorialWindowServices.h"
#include "game_ui/window/tutorial/TutorialWindowTemplate.h"
#include "game_ui_window/WindowFixture.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/windows/MenuWindowsTemplates.h"
#include "records/game/GameProfileManager.h"
#include "session/signals/SignalsToGameplay.h"
#include "session/signals/SignalsToView.h"
#include "ui/windows/DefaultBackButtonListener.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::GameUi {
namespace {

// Button paths start at the fixture's Canvas and end in a slash, so a test appends only the
// button's own path, as in Window + "AddPosition/AddButton". The "(Clone)" part is the name given
// to an instantiated copy, so these paths reach the opened window and popup, not their templates.
constexpr const char* Window = "Canvas/TutorialWindowView(Clone)/Content/";
constexpr const char* Popup = "Canvas/SkipTutorial(Clone)/Card/";

// The board's place as the game scene lays it out, its cells five to a row.
class TutorialBoard final : public IBoardViewController {
public:
    Testing::FakeBoardView Cells;
    // Null until the fixture has created the board's object; the same pointer is then given to
    // Cells as well.
    Engine::RectTransform* Content = nullptr;
    // Tied to the fixture's Fill(15, 40): fifteen cells have the ids 0 to 14. Change both
    // together.
    Gameplay::CellId GetLastCellId() const override { return Gameplay::CellId(14); }
    // The method is const but has to hand out a mutable view, and Cells is held by value, hence
    // the cast. Writing through it is defined because the fixture makes the board as a non-const
    // object.
    IBoardView* View() const override { return const_cast<Testing::FakeBoardView*>(&Cells); }
    Engine::RectTransform* ScrollContent() const override { return Content; }
};

// Binds the very services object the fixture holds, so what a test changes in its fixture is what
// the window works with.
class WindowServicesContext final : public Core::DI::ProjectContext {
public:
    explicit WindowServicesContext(std::shared_ptr<TutorialWindowServices> services)
        : _services(std::move(services)) {}

protected:
    void InitContainer() override { Bind<TutorialWindowServices>(_services); }

private:
    std::shared_ptr<TutorialWindowServices> _services;
};

// In a runtime of its own, so fixtures made one after the other start afresh.
class TutorialWindowFixture {
public:
    // The members are initialised before this body runs, so the runtime and the harness already
    // exist when the first game object is created here.
    TutorialWindowFixture() {
        TutorialWindowTemplate::Register();
        TutorialWindowTemplate::AddTo(*scene);
        Menus::MenuWindowsTemplates::Register();
        Menus::MenuWindowsTemplates::AddSkipTutorialTo(*scene);
        // Only the first entry names std::pair; the list takes its type from that one and the
        // other two convert to it.
        for (const auto& [key, text] : {std::pair{"tutorial_step_5", "Step 5 of 6"},
                                        {"tutorial_skip", "Skip"},
                                        {"common_done", "Done"}}) {
            localization->SetText(key, text);
        }
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        manager = canvas->AddComponent<VaneUI::WindowsManager>();
        canvas->AddComponent<VaneUI::DefaultBackButtonListener>();
        // The board between the bars above and below it.
        board->Content = Engine::GameObject::Create("Board", canvas->transform())->rectTransform();
        // Both anchors lie on the parent's top edge and span its width, so a size delta of 0 keeps
        // the full width and 226 is the plain height. With the pivot at the top centre, -128 puts
        // the board's top edge 128 units below the parent's top and its bottom edge at 128 + 226 =
        // 354.
        board->Content->SetAnchorMin({0, 1});
        board->Content->SetAnchorMax({1, 1});
        board->Content->SetPivot({0.5f, 1});
        board->Content->SetSizeDelta({0, 226});
        board->Content->SetAnchoredPosition({0, -128});
        board->Cells.Content = board->Content;
        board->Cells.Fill(15, 40);
        auto profile = std::make_shared<Data::GameProfileManager>(
            std::make_shared<Testing::DiscardingDataProvider>(), nullptr);
        profile->PrepareGame(Gameplay::GameType::Tutorial, "tutorial");
        profile->Set(&Data::GameProfileData::MaxAddsAllowed, 5);
        config->Load();
        // One fake config object fills both of the provider's first two parameters.
        services->Params = std::make_shared<Economy::ExtendedParamsProvider>(config, config, nullptr);
        services->BoardViewController = board;
        services->Tutorial = tutorial;
        services->SignalsReceiver = signals;
        services->GameProfile = profile;
        services->Localization = localization.Controller();
        // This callback and the two subscriptions below capture this, so the fixture must stay at
        // one address while they can still fire. The tests keep it as a local and never copy or
        // move it.
        services->HideSceneCanvas = [this] { ++canvasHides; };
        services->Routines = ::Corvane::Utils::RoutineManager::Instance();
        // The returned subscriptions are kept in members, so they last as long as the counters
        // they raise.
        adds = gameplay->SubscribeAddPointsClick([this] { ++addClicks; });
        skips = gameplay->SubscribeTutorialForceComplete([this] { ++forceCompletes; });
        harness.Step(1);
    }
    // A destructor's body runs before its members are destroyed, so the runtime and the harness
    // are still there while the window's objects are torn down. The canvas goes at once, because
    // no later frame is stepped that could carry out a deferred destruction.
    ~TutorialWindowFixture() { Engine::Object::DestroyImmediate(canvas); }

    // The template lambda copies the shared pointer and not this, so a context made from it keeps
    // the services alive by itself. The instance is requested straight away only for the effect of
    // the call; its result is dropped.
    void BindServices() {
        Core::DI::ProjectContext::SetTemplate(
            [s = services] { return std::make_shared<WindowServicesContext>(s); });
        Core::DI::ProjectContext::GetInstance<TutorialWindowServices>();
    }
    // Changes to the services, the language or the tutorial's placement are made before this call,
    // since the window is opened over them. The context is bound first and the manager gets the
    // scene with its templates before anything is opened. Two frames are stepped, so a test starts
    // with a window that has already run.
    std::shared_ptr<TutorialWindowController> Open() {
        BindServices();
        manager->Initialize(std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
                            std::make_shared<Fakes::FixedDeviceType>(false), nullptr, manager->MakeStack());
        window = manager->Open<TutorialWindowController>(TutorialWindowSettings(gameplay));
        harness.Step(2);
        return window;
    }
    // Valid only after Open, as window is null until then; the helpers below that go through View
    // share this precondition.
    TutorialWindowView& View() const { return *window->WindowView(); }
    // An empty id stands for an empty stack, so a test that expects a window fails on the
    // comparison and does not dereference null.
    std::string TopScreen() const { return manager->GetTop() ? manager->GetTop()->ScreenId() : ""; }
    // Counts sixty frames to a second and rounds to the nearest frame: 0.3 s gives 18 and 0.4 s
    // gives 24. Without the added half, a product just under a whole number would lose a frame in
    // the cast.
    void Seconds(float seconds) { harness.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The texts of the add step (its label as the language has it) or of another.
    void ShowTexts(const std::string& step) { signals->SendShowBottomText("title", "description", step); }
    // A missing button object counts as not shown, just like an inactive one.
    bool IsAddShown() const { return View().AddButtonObject() && View().AddButtonObject()->activeSelf(); }
    // The tests read visibility from the scale: 0 is a hidden hand, 1 a fully shown one.
    float HandScale() const { return View().Parts().Hand->localScale().x; }
    Engine::Vector3 HandPoint() const { return View().Parts().Hand->position(); }
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre whatever the cell's
    // pivot. The cast is not checked for null, so the id must be one of the filled cells, 0 to 14.
    Engine::Vector3 CellCentre(std::uint32_t id) const {
        const auto corners = dynamic_cast<Engine::RectTransform*>(board->Cells.Cells[id])->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }

    // Declared first, with the harness next, so that both are built before the other members and
    // destroyed after them. Keep these two at the top.
    Core::InstalledRuntime runtime;
    // The window's height of 667 is also the screen's top edge that the panels test expects.
    Engine::HeadlessHarness harness{Engine::DeviceProfile::ForWindow(375, 667, 160)};
    Fakes::ScopedFakeLocalization localization;
    std::shared_ptr<VaneUI::UiSceneSettings> scene = std::make_shared<VaneUI::UiSceneSettings>();
    std::shared_ptr<Fakes::FakeConfigController> config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<TutorialBoard> board = std::make_shared<TutorialBoard>();
    std::shared_ptr<TutorialManager> tutorial = std::make_shared<TutorialManager>();
    std::shared_ptr<Gameplay::SignalsToView> signals = std::make_shared<Gameplay::SignalsToView>();
    std::shared_ptr<Gameplay::SignalsToGameplay> gameplay = std::make_shared<Gameplay::SignalsToGameplay>();
    std::shared_ptr<TutorialWindowServices> services = std::make_shared<TutorialWindowServices>();
    Engine::GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
    std::shared_ptr<TutorialWindowController> window;
    int addClicks = 0;
    int forceCompletes = 0;
    int canvasHides = 0;
    Base::Subscription adds;
    Base::Subscription skips;
};

TEST(TutorialWindow, TheAddButtonShowsForTheAddStepsLabelAloneAndSendsOneAdd) {
    struct Case {
        const char* Name;
        const char* Language;
        const char* AddLabel;
        std::string Label;
        bool Shown;
    };
    // The third label contains "5 of" and the digit 5, so a search for either would wrongly show
    // the button. The last one has no ASCII 5 at all, so looking for that digit would wrongly hide
    // it. Comparing with the whole localized label satisfies all four rows.
    const Case cases[] = {
        {"the add step", "en", "Step 5 of 6", "Step 5 of 6", true},
        {"another step", "en", "Step 5 of 6", "Step 1 of 6", false},
        {"a label with a 5 that is not the add step's", "en", "Step 5 of 6", "Step 15 of 16", false},
        {"Arabic-Indic digits", "ar", "الخطوة ٥ من ٦", "الخطوة ٥ من ٦", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TutorialWindowFixture f;
        f.localization->SetLanguage(c.Language);
        // Replaces the text the fixture stored under the same key, so that the label sent below
        // can be compared with the one in the case's language.
        f.localization->SetText("tutorial_step_5", c.AddLabel);
        f.Open();
        EXPECT_FALSE(f.IsAddShown()) << "before any texts";
        f.ShowTexts(c.Label);
        EXPECT_EQ(f.IsAddShown(), c.Shown);
        if (!c.Shown) {
            continue;
        }
        ASSERT_TRUE(f.harness.Press(std::string(Window) + "AddPosition/AddButton"));
        f.harness.Step(2);
        // The second press is asserted too: the button must still be there and accept it. The
        // count of 1 below therefore comes from the window ignoring the press and not from a press
        // that missed.
        ASSERT_TRUE(f.harness.Press(std::string(Window) + "AddPosition/AddButton"));
        f.harness.Step(2);
        EXPECT_EQ(f.addClicks, 1) << "the add is used once";
        f.signals->SendHideBottomText();
        EXPECT_FALSE(f.IsAddShown());
        EXPECT_FALSE(f.View().Parts().BottomText->activeSelf());
    }
}

TEST(TutorialWindow, SkipOpensThePopupWhoseSkipCompletesAndWhoseContinueBringsTheHandBack) {
    TutorialWindowFixture f;
    f.Open();
    f.signals->SendShowHandAtCells(Gameplay::CellId(2), Gameplay::CellId(3));
    // Long enough for the hand to finish appearing; the checks below need it at full scale to
    // begin with.
    f.Seconds(2);
    EXPECT_EQ(f.HandScale(), 1);
    // Nothing is stepped between the key and the checks, so the popup must be on top and the hand
    // hidden by the time PressKey returns.
    f.harness.PressKey(Engine::KeyCode::Escape);
    EXPECT_EQ(f.TopScreen(), "skip_tutorial") << "the back key offers the skip";
    EXPECT_EQ(f.HandScale(), 0) << "the hand stops under the popup";
    ASSERT_TRUE(f.harness.Press(std::string(Popup) + "Continue"));
    f.harness.Step(1);
    EXPECT_EQ(f.TopScreen(), "tutorial_screen");
    // This check and the next bracket the delay: about 0.3 s after Continue the hand is still
    // hidden, and about 0.7 s after it the hand must be fully back.
    f.Seconds(0.3f);
    EXPECT_EQ(f.HandScale(), 0);
    f.Seconds(0.4f);
    EXPECT_EQ(f.HandScale(), 1) << "the hand is back over the pair half a second later";
    ASSERT_TRUE(f.harness.Press(std::string(Window) + "Skip"));
    EXPECT_EQ(f.TopScreen(), "skip_tutorial");
    // The popup's Skip only sends the force-complete signal, which the fixture counts; it does not
    // close the popup itself.
    ASSERT_TRUE(f.harness.Press(std::string(Popup) + "Skip"));
    f.harness.Step(2);
    EXPECT_EQ(f.forceCompletes, 1);
    EXPECT_EQ(f.TopScreen(), "skip_tutorial") << "the popup stays until the scene closes it";
}

TEST(TutorialWindow, BlockingTheBoardMakesSkipAndBackInertAndHidesTheHandUntilTheTutorialShowsItAgain) {
    TutorialWindowFixture f;
    f.Open();
    f.signals->SendShowHandAtCells(Gameplay::CellId(2), Gameplay::CellId(3));
    f.Seconds(2);
    f.signals->SendBlockUi(true);
    EXPECT_EQ(f.HandScale(), 0);
    f.harness.PressKey(Engine::KeyCode::Escape);
    // The result of Press is left unasserted, because it does not matter here whether the press
    // lands, only that no popup follows.
    f.harness.Press(std::string(Window) + "Skip");
    f.harness.Step(2);
    EXPECT_EQ(f.TopScreen(), "tutorial_screen") << "no popup while blocked";
    f.signals->SendBlockUi(false);
    // Well past the half second after which the hand returns from the popup, so a delayed return
    // would be caught here.
    f.Seconds(2);
    EXPECT_EQ(f.HandScale(), 0) << "unlocking brings the buttons back, not the hand";
    f.harness.PressKey(Engine::KeyCode::Escape);
    EXPECT_EQ(f.TopScreen(), "skip_tutorial");
}

TEST(TutorialWindow, TheSkipButtonSaysDoneAfterAHowToPlayEntry) {
    struct Case {
        PlacementInfo Placement;
        std::string Label;
    };
    const Case cases[] = {{InstallPlacement{}, "tutorial_skip"},
                          {MenuHowToPlayPlacement{}, "common_done"},
                          {GameHowToPlayPlacement{}, "common_done"}};
    for (const Case& c : cases) {
        TutorialWindowFixture f;
        // Set before Open, since the label is read right after the window has opened.
        f.tutorial->SetPlacement(c.Placement);
        f.Open();
        const auto* label = f.View()
                                .SkipButton()
                                ->gameObject()
                                ->GetComponentInChildren<Localization::LocalizedTextTextField>();
        ASSERT_NE(label, nullptr);
        // Compares the localization key and not the displayed text, so the result does not depend
        // on the fake's texts.
        EXPECT_EQ(label->KeyProperty(), c.Label) << ToString(c.Placement);
    }
}

TEST(TutorialWindow, TheHandPointsAtThePairsCellsInAMirroredLayoutToo) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        TutorialWindowFixture f;
        f.Open();
        // The flip is applied to the window alone. The board hangs from the canvas beside it, so
        // its cells stay where they are and the hand has to be placed by world position to meet
        // them.
        if (mirrored) {
            // As the window system lays out a right-to-left language.
            f.View().transform()->SetLocalScale({-1, 1, 1});
        }
        // With five cells to a row, 1 is the second cell of the first row and 7 the third of the
        // second row, so the two touch diagonally. One frame after the signal the hand must be at
        // the first of them.
        f.signals->SendShowHandAtCells(Gameplay::CellId(1), Gameplay::CellId(7));
        f.harness.Step(1);
        const Engine::Vector3 hand = f.HandPoint();
        const Engine::Vector3 cell = f.CellCentre(1);
        EXPECT_NEAR(hand.x, cell.x, 1.0f);
        EXPECT_NEAR(hand.y, cell.y, 1.0f);
    }
}

TEST(TutorialWindow, ThePanelsAboveAndBelowTheBoardMeetItsEdges) {
    TutorialWindowFixture f;
    f.Open();
    // The panels are measured after this signal and one more frame, with the board already laid
    // out by the fixture.
    f.signals->SendBoardInit();
    f.harness.Step(1);
    // Corners run from the bottom left clockwise, so [0].y is a rectangle's lower edge and [1].y
    // its upper one, with y growing upwards from 0 to 667.
    const auto boardCorners = f.board->Content->GetWorldCorners();
    const auto top = f.View().Parts().TopBorder->GetWorldCorners();
    const auto bottom = f.View().Parts().BottomBorder->GetWorldCorners();
    EXPECT_NEAR(top[0].y, boardCorners[1].y, 0.5f) << "the top panel starts at the board's top edge";
    EXPECT_NEAR(top[1].y, 667, 0.5f);
    EXPECT_NEAR(bottom[1].y, boardCorners[0].y, 0.5f) << "the bottom panel ends at the board's bottom edge";
    EXPECT_NEAR(bottom[0].y, 0, 0.5f);
}

// The panel's texts are drawn at the template's 16 when they fit, never
// grown to fill their box, and shrink only for a text too long for it.
TEST(TutorialWindow, ThePanelsTextsKeepTheirSizeUnlessTooLongForTheirBox) {
    TutorialWindowFixture f;
    f.Open();
    f.harness.Step(1);
    Engine::TextComponent* description = f.View().Parts().BottomDescriptionText;
    ASSERT_NE(description, nullptr);
    // The second text needs more than one line, so it checks that wrapping alone does not shrink
    // the font. The third consists of unbreakable runs of sixty wide letters, which cannot fit at
    // full size.
    const struct {
        const char* Name;
        std::string Text;
        bool KeepsSize;
    } cases[] = {
        {"a short line", "Tap two cells", true},
        {"two lines", "Two equal numbers or two that make 10 form a pair when they touch.", true},
        {"far too long", std::string(60, 'W') + " " + std::string(60, 'W') + " " + std::string(60, 'W'),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        description->SetText(c.Text);
        // Lays the text out at once, so the size read below belongs to this text and not to the
        // previous case's.
        description->ForceMeshUpdate();
        if (c.KeepsSize) {
            EXPECT_FLOAT_EQ(description->fontSize(), 16);
        } else {
            EXPECT_LT(description->fontSize(), 16);
        }
    }
}

TEST(TutorialWindow, ItsServicesNeedTheirRequiredMembersAndDoWithoutABoard) {
    using Services = TutorialWindowServices;
    // Each name is both the trace label and the parameter name the exception must carry. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    const std::pair<const char*, void (*)(Services&)> required[] = {
        {"Params", [](Services& s) { s.Params = nullptr; }},
        {"Tutorial", [](Services& s) { s.Tutorial = nullptr; }},
        {"SignalsReceiver", [](Services& s) { s.SignalsReceiver = nullptr; }},
        {"GameProfile", [](Services& s) { s.GameProfile = nullptr; }},
    };
    for (const auto& [name, clear] : required) {
        SCOPED_TRACE(name);
        TutorialWindowFixture f;
        clear(*f.services);
        // Only the services are bound and no window is opened, so the exception can come from Find
        // directly and be caught here.
        f.BindServices();
        try {
            Services::Find();
            // Records the failure without leaving the test, so the remaining members are still
            // checked.
            ADD_FAILURE() << "no exception";
        } catch (const Base::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), name);
        }
    }
    TutorialWindowFixture f;
    // Both of these may be null: the window has to open and take the hand and board signals
    // without them.
    f.services->BoardViewController = nullptr;
    f.services->HideSceneCanvas = nullptr;
    f.Open();
    f.signals->SendShowHandAtCells(Gameplay::CellId(1), Gameplay::CellId(7));
    f.signals->SendBoardInit();
    f.harness.Step(1);
    // Asks about the whole hierarchy, so a hand under an inactive parent counts as hidden too.
    EXPECT_FALSE(f.View().Parts().Hand->gameObject()->activeInHierarchy()) << "no cells to point at";
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
