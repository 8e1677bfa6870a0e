/*
 * Runs the digits panel against the real digit counter, activation and controller, while records,
 * analytics, the user profile and popups are replaced by in-memory fakes. A test sets the number
 * of finished levels, tells the controller that the game window opened, then starts a board and
 * performs matches. Matches and new cells travel through the shared event hub, and the result is
 * read back from the panel's digit views. Animations move on when the host is stepped, so a value
 * read straight after an event is a start value, and timing checks depend on how many frames were
 * stepped before.
 */
#include "board/BoardFixture.h"
#include "core/api/ITimeProvider.h"
#include "engine/Canvas.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "game_ui/window/components/Popover.h"
#include "game_ui/window/digits/DigitsPanelController.h"
#include "game_ui/window/digits/DigitsPanelTemplate.h"
#include "game_ui/window/digits/DigitsPanelView.h"
#include "records/game/DigitCountingDataManager.h"
#include "session/api/IEmojiDataProvider.h"
#include "session/counting/BoardDigitCounter.h"
#include "session/counting/BoardDigitCounterActivation.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Gameplay;
using namespace Corvane::Tallyrun::Gameplay::CountingDigits;
using GameUi::DigitsPanelController;
using GameUi::DigitsPanelView;

// Seconds per stepped frame: Step(40) advances the animations by 0.4 s, and 0.2f / Frame gives the
// 20 frames that make 0.2 s.
constexpr float Frame = 0.01f;

// No digit popup is due, so the counter tells the panel at once.
struct NoDigitPopups final : GameUi::IEmojiDataProvider {
    bool WillEmojiPopupBeShown(GameUi::EmojiPopupKind) override { return false; }
    void ForceEmojiOnce(GameUi::EmojiPopupKind) override {}
    void ResetMask() override {}
    bool UseEmojiPopup(GameUi::EmojiPopupKind) const override { return true; }
};

// A constant ten days since installation, handed to the activation, so that its answer does not
// depend on the real clock.
struct Installed final : Tallyrun::Utils::ITimeProvider {
    Core::TimeSpan TimeFromInstall() const override { return Core::TimeSpan::FromDays(10); }
};

// Keeps the one record in memory as its JSON document.
struct MemoryRecords final : DataManagement::IDataProvider {
    // Empty until the first save, which ReadEntry and HasEntry report as a missing entry, as on a
    // fresh installation.
    std::optional<nlohmann::json> Stored;
    int Writes = 0;
    void DeleteAll() override {}
    void ForceSave() override {}
    // The key is ignored, so a second kind of record stored here would overwrite the first. Writes
    // lets a test tell one save from several.
    void SetEntry(const std::string&, const DataManagement::DataValue& value) override {
        Stored = value.Document();
        ++Writes;
    }
    // The slot is left untouched when nothing has been saved yet; otherwise it receives the stored
    // document.
    DataManagement::EntryRead ReadEntry(const std::string&, DataManagement::DataSlot& slot) const override {
        if (!Stored) {
            return DataManagement::EntryMissing();
        }
        slot.SetFromDocument(*Stored);
        return {};
    }
    void DeleteEntry(const std::string&) override {}
    bool HasEntry(const std::string&) const override { return Stored.has_value(); }
};

// The panel from its template over the real digit counter, its activation
// and the game's event hub; the game window's opening and closing are
// told to the controller directly.
class DigitsPanel : public testing::Test {
protected:
    // The order counts. Each Services value is filled from the members as they are at that moment,
    // so the activation must exist before the counter, and the counter and the onboarding record
    // before the controller; built later, they would be passed on as null.
    DigitsPanel() : host(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        models->PrepareData(GameType::Default, "default");
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* area = Engine::GameObject::Create("Area", canvas->transform())->rectTransform();
        area->Stretch();
        panel = GameUi::DigitsPanelTemplate::Build(area);
        activation = std::make_shared<BoardDigitCounterActivation>(
            BoardDigitCounterActivation::Services{params, emoji, user, std::make_shared<Installed>()});
        counter = std::make_shared<BoardDigitCounter>(
            BoardDigitCounter::Services{models, emoji, activation, hub, view});
        onboarding = std::make_shared<DigitCountingDataManager>(records);
        controller = std::make_unique<DigitsPanelController>(
            DigitsPanelController::Services{analytics, onboarding, counter, activation, hub});
    }

    // The board is put into the model before the start is announced, so that listeners to the
    // event find the new board there. Spaces in the string take no cell ids: in "37 19 55" cells 2
    // and 3 are the 1 and the 9.
    void Start(std::string_view board) {
        models->SetModel(BoardTests::MakeBoard(board));
        hub->InvokeGameStarted();
    }
    // Changes the board first and sends the event afterwards, so listeners count what is left
    // after the match. A pair that does not match fails the assertion, which returns from this
    // helper but lets the calling test go on.
    void Match(CellId a, CellId b) {
        const auto board = models->Model();
        const MatchInfo info = board->GetMatchInfo(a, b);
        ASSERT_NE(info.GetMatchKind(), MatchKind::None);
        board->PerformMatch(info);
        MatchEventData data;
        data.MatchInfo = info;
        (void)hub->InvokeMatch({}, data);
    }
    // d runs from 1 to 9 while the array starts at 0, so digit 1 is Digits[0]; passing 0 would
    // index outside it.
    GameUi::DigitValueView& Digit(int d) { return *panel->Digits[d - 1].Get(); }
    // Needs both halves, the check fully grown and the digit faded out, so a digit in
    // mid-animation does not count. The margins of 0.01 absorb float rounding.
    bool Checked(int d) { return Digit(d).CheckScale() > 0.99f && Digit(d).DigitAlpha() < 0.01f; }
    // Counts over the whole life of the fixture, so a second hint later in a test would turn 1
    // into 2.
    int Onboardings() const {
        return static_cast<int>(std::count(analytics->Sent.begin(), analytics->Sent.end(),
                                           "g_game_message:numbers_panel_onboarding"));
    }
    void Step(int frames = 1) { host.StepFrames(frames, Frame); }

    // Declared first, so it is built before the objects the constructor creates and destroyed
    // after all of them.
    Engine::Gamehost host;
    // Must stay above models, whose initializer asks for its path.
    Tests::TempDirectory dir;
    std::shared_ptr<Fakes::FakeGameModelManager> models =
        std::make_shared<Fakes::FakeGameModelManager>(std::make_shared<Fakes::FakeRecordFolder>(dir.Path()));
    std::shared_ptr<Fakes::FakeExtendedParams> params = std::make_shared<Fakes::FakeExtendedParams>();
    std::shared_ptr<Fakes::FakeUserProfileManager> user = std::make_shared<Fakes::FakeUserProfileManager>();
    std::shared_ptr<NoDigitPopups> emoji = std::make_shared<NoDigitPopups>();
    std::shared_ptr<GameEvents> hub = std::make_shared<GameEvents>();
    std::shared_ptr<SignalsToView> view = std::make_shared<SignalsToView>();
    std::shared_ptr<MemoryRecords> records = std::make_shared<MemoryRecords>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    std::shared_ptr<BoardDigitCounterActivation> activation;
    std::shared_ptr<BoardDigitCounter> counter;
    std::shared_ptr<DigitCountingDataManager> onboarding;
    std::unique_ptr<DigitsPanelController> controller;
    DigitsPanelView* panel = nullptr;
};

// Three openings of one panel: with 2 finished levels it stays off, with 3 it comes on together
// with the hint, and the last one shows the panel alone because the flag was saved at the second.
TEST_F(DigitsPanel, ComesOnAfterTheThirdFinishedGameWithItsHintOncePerInstallation) {
    user->FinishedLevels = 2;
    controller->OnGameWindowOpened(panel);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(controller->IsAttached()) << "nothing subscribes";
    controller->OnGameWindowClosed(panel);

    user->FinishedLevels = 3;
    controller->OnGameWindowOpened(panel);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(controller->IsAttached());
    EXPECT_TRUE(panel->popOver->gameObject()->activeSelf());
    EXPECT_TRUE(onboarding->OnboardingShowed());
    EXPECT_EQ(records->Writes, 1) << "saved";
    EXPECT_EQ(Onboardings(), 1);

    controller->OnGameWindowClosed(panel);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "closing the window switches it off";
    EXPECT_FALSE(controller->IsAttached());
    // Switched off by hand, so that a hint seen after the next opening could come from that
    // opening alone.
    panel->popOver->gameObject()->SetActive(false);
    controller->OnGameWindowOpened(panel);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->popOver->gameObject()->activeSelf()) << "no second hint";
    EXPECT_EQ(Onboardings(), 1);
    // A later run reads the saved flag.
    DigitCountingDataManager reread(records);
    EXPECT_TRUE(reread.OnboardingShowed());
}

// Here 3 and 7 occur once each, so removing cells 0 and 1 takes both digits off the board in one
// match, while a 1 is left in both groups of 1246.
TEST_F(DigitsPanel, MissingDigitsAreCheckedAtOnceAndOneMatchMayCheckTwo) {
    user->FinishedLevels = 3;
    controller->OnGameWindowOpened(panel);
    Start("37 1246 89 1246 89");
    for (int d : {3, 7, 1}) {
        EXPECT_FALSE(Checked(d)) << d;
    }
    EXPECT_TRUE(Checked(5)) << "no 5 on the board: checked at once";
    Match(0, 1);
    // 0.4 s, long enough for both checks to finish growing.
    Step(40);
    EXPECT_TRUE(Checked(3));
    EXPECT_TRUE(Checked(7));
    EXPECT_FALSE(Checked(1));
}

TEST_F(DigitsPanel, AfterTheGameWindowSwapsItsViewTheNewPanelShowsAndFollowsTheBoard) {
    user->FinishedLevels = 3;
    controller->OnGameWindowOpened(panel);
    // After the 3 and the 7 go, the board holds 1, 9 and two 5s, which is what the second panel
    // has to take over.
    Start("37 19 55");
    Match(0, 1);
    Step(40);
    // The tablet view of the window, with a panel of its own.
    auto* area = panel->transform()->parent();
    DigitsPanelView* turned = GameUi::DigitsPanelTemplate::Build(static_cast<Engine::RectTransform*>(area));
    // Starts switched off, so that seeing it active below proves that the controller turned it on.
    turned->gameObject()->SetActive(false);
    controller->OnGameWindowViewChanged(turned);
    EXPECT_TRUE(turned->gameObject()->activeSelf());
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the old view's panel lets go";
    // The same test as Checked, which reads the fixture's first panel and so cannot be used for
    // this one.
    const auto checked = [&](int d) {
        auto& digit = *turned->Digits[d - 1].Get();
        return digit.CheckScale() > 0.99f && digit.DigitAlpha() < 0.01f;
    };
    // No frame is stepped after the view change, so these digits must arrive already checked
    // instead of playing their animation again.
    for (int d : {2, 3, 7}) {
        EXPECT_TRUE(checked(d)) << d << " was already gone from the board";
    }
    EXPECT_FALSE(checked(1));
    Match(2, 3);
    Step(40);
    EXPECT_TRUE(checked(1));
    EXPECT_TRUE(checked(9));
    EXPECT_FALSE(Checked(1)) << "the old panel is no longer driven";
    // No panel is named, yet the one in use goes off, so closing works on the panel that the
    // controller holds.
    controller->OnGameWindowClosed(nullptr);
    EXPECT_FALSE(turned->gameObject()->activeSelf());
}

TEST_F(DigitsPanel, ANewStageBringsTheDigitsOnTheBoardBackOneAfterAnother) {
    user->FinishedLevels = 3;
    controller->OnGameWindowOpened(panel);
    Start("19");
    Match(0, 1);
    Step(40);
    EXPECT_TRUE(Checked(1));
    // Lacks 2 and 8, which must therefore stay checked, while the other seven digits come back.
    models->SetModel(BoardTests::MakeBoard("1345679 13"));
    // Left at its defaults: which digits are present is taken from the model set above.
    CellsAddedEventData added;
    (void)hub->InvokeCellsAdded({}, added);
    EXPECT_TRUE(Checked(2));
    EXPECT_TRUE(Checked(8));
    EXPECT_FALSE(Checked(1)) << "the new stage's start values show the digits on the board";
    // Stage 1 of digit d starts at (d - 1) x 0.05 s: a check that dims and
    // shrinks to 0.8; digit 9's starts after 0.4 s.
    Step(static_cast<int>(0.2f / Frame));
    // At 0.2 s digit 1 is inside its first stage, which runs from 0 to 0.3 s. Digit 9's runs from
    // 8 x 0.05 = 0.4 s to 0.7 s, so its check still has the start value 0.
    EXPECT_GT(Digit(1).CheckScale(), 0.7f);
    EXPECT_LT(Digit(1).CheckScale(), 0.99f);
    EXPECT_NEAR(Digit(9).CheckScale(), 0, 0.01f) << "digit 9 has not started";
    // Stage 2 follows once the last stage 1 ends (0.4 + 0.3 s); digit d's
    // starts (d - 1) x 0.04 s later, its digit fading in from 0.
    Step(static_cast<int>(0.55f / Frame));
    // The clock now stands at 0.2 + 0.55 = 0.75 s, so digit 1 is 0.05 s into its fade. Digit 9
    // starts at 0.7 + 8 x 0.04 = 1.02 s and holds the end of its first stage: digit opaque, check
    // at 0.8.
    EXPECT_GT(Digit(1).DigitAlpha(), 0.0f);
    EXPECT_LT(Digit(1).DigitAlpha(), 0.5f) << "digit 1 began its fade-in at 0.7 s";
    EXPECT_NEAR(Digit(9).DigitAlpha(), 1, 0.01f) << "digit 9 waits until 1.02 s";
    EXPECT_NEAR(Digit(9).CheckScale(), 0.8f, 0.01f);
    Step(static_cast<int>(0.3f / Frame));
    // At 1.05 s digit 9 is 0.03 s into its fade, so its alpha has dropped from 1 to near the
    // fade's start at 0, while digit 1 is 0.35 s in and past the middle.
    EXPECT_LT(Digit(9).DigitAlpha(), 0.5f) << "digit 9 began its fade-in";
    EXPECT_GT(Digit(1).DigitAlpha(), 0.5f);
    // Ends at 2.55 s, well after the last digit began at 1.02 s, so the values below are final
    // ones.
    Step(static_cast<int>(1.5f / Frame));
    for (int d : {1, 3, 4, 5, 6, 7, 9}) {
        EXPECT_FALSE(Checked(d)) << d;
        EXPECT_NEAR(Digit(d).DigitAlpha(), 1, 0.01f) << d;
    }
    EXPECT_TRUE(Checked(2));
    EXPECT_TRUE(Checked(8));
}

} // namespace
