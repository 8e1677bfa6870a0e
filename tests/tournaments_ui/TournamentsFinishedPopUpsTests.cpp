// The finished tournament's popups on the game's windows manager: the
// medals and avatars pagers with their analytics, avatar choice and close
// action, the next-time popup, and the content box's measures.

#include "core/utils/ApplicationUtils.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "fakes/RecordingAnalytics.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/core/TournamentsPaths.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/ui/popups/TournamentsFinishedPopUps.h"
#include "tournaments/ui/popups/TournamentsPopUpTemplates.h"
#include "tournaments/ui/screens/TournamentsUiWindows.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

TEST(FinishedPopUpLayout, ContentBoxPerPopupPagesAndLines) {
    struct Case {
        const char* Name;
        bool Avatars;
        float RootWidth;
        float Buttons;
        bool Paginator;
        int TitleLines;
        int DescriptionLines;
        FinishedPopUpLayout Want;
    };
    const Case cases[] = {
        {"one medal", false, 375, 64, false, 1, 1, {327, 430, 56 + 64, 98, -60}},
        {"three medals", false, 375, 64, true, 1, 1, {327, 458, 84 + 64, 98, -60}},
        {"a two-line title", false, 375, 64, false, 2, 1, {327, 450, 56 + 64, 98, -80}},
        {"a three-line description", false, 375, 64, true, 1, 3, {327, 498, 84 + 64, 98, -60}},
        {"one avatar", true, 375, 110, false, 1, 1, {327, 454, 48 + 110, 150, -60}},
        {"two avatars", true, 375, 110, true, 1, 1, {327, 482, 84 + 110, 150, -60}},
        {"300 wide keeps the least width", false, 300, 64, false, 1, 1, {288, 430, 56 + 64, 98, -60}},
        {"330 wide takes what is left", false, 330, 64, false, 1, 1, {298, 430, 56 + 64, 98, -60}},
        {"400 wide keeps its width", false, 400, 64, false, 1, 1, {327, 430, 56 + 64, 98, -60}},
        {"no lines count as one", false, 375, 64, false, 0, 0, {327, 430, 56 + 64, 98, -60}},
    };
    for (const Case& c : cases) {
        const FinishedPopUpLayout got = FinishedPopUpLayout::For(
            c.Avatars, c.RootWidth, c.Buttons, c.Paginator, c.TitleLines, c.DescriptionLines);
        EXPECT_FLOAT_EQ(got.Width, c.Want.Width) << c.Name;
        EXPECT_FLOAT_EQ(got.Height, c.Want.Height) << c.Name;
        EXPECT_FLOAT_EQ(got.DescriptionY, c.Want.DescriptionY) << c.Name;
        EXPECT_FLOAT_EQ(got.PaginatorY, c.Want.PaginatorY) << c.Name;
        EXPECT_FLOAT_EQ(got.ScrollViewTop, c.Want.ScrollViewTop) << c.Name;
    }
}

// A finished tournament and the module's windows over a real windows
// manager on a phone-sized canvas; frames run on unscaled time.
class FinishedPopUps : public ::testing::Test {
protected:
    FinishedPopUps()
        : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)), Windows([this] { return Manager; }) {
        Utils::ApplicationUtils::SetPersistentDirectory((Dir / "persistent").string());
        LocalDataStorage::LocalStorageEnvironment environment;
        environment.PersistentDataPath = (Dir / "persistent").string();
        Store = std::make_unique<LocalDataStorage::LocalStorage>(
            LocalDataStorage::LocalStorageConfig::Create(1), std::move(environment));
        Paths = std::make_unique<TournamentsPaths>(*Store);
        TournamentsResponseTournamentData tournament;
        tournament.Uuid = "t-1";
        TournamentsResponseTournamentInfoData info;
        info.Name = "Spring cup";
        info.StartTime = Clock.ServerTimeStamp() - 100;
        info.EndTime = Clock.ServerTimeStamp() + 100;
        info.HasTotalScore = true;
        tournament.SetInfo(&info);
        tournament.Scores.push_back({"You", true, 400, 10, 900, 10, 0});
        TournamentsResponseData reply;
        reply.SetTournament(&tournament);
        Events::TournamentEventServices services;
        services.Paths = Paths.get();
        services.Clock = &Clock;
        Event = std::make_unique<Events::TournamentEvent>(reply, services);
        Canvas = Engine::GameObject::Create("WindowsCanvas");
        Canvas->rectTransform()->SetSizeDelta({375, 667});
        Canvas->AddComponent<Engine::Canvas>();
        Manager = Canvas->AddComponent<VaneUI::WindowsManager>();
        Manager->Initialize(std::make_shared<VaneUI::UiSceneSettings>(), nullptr);
        Harness.Step();
    }
    ~FinishedPopUps() override { Engine::Object::DestroyImmediate(Canvas); }

    void Settle() { Harness.Step(40, 0.05f); }
    template <typename T> T* Top() const { return dynamic_cast<T*>(Manager->GetTop().get()); }
    TournamentsFinishedWithMedals* OpenMedals(std::vector<std::uint32_t> medals, int sortingOrder = -1) {
        TournamentMedalsPopUpSettings settings;
        settings.OverrideSorting = sortingOrder >= 0;
        settings.SortingOrder = sortingOrder;
        settings.Tournament = Event.get();
        settings.Placement = "main_menu";
        settings.Pages.assign(medals.size(), TournamentsPopUpTemplates::AwardPage);
        settings.Medals = std::move(medals);
        settings.OnClose = [this] { ++Closes; };
        Windows.OpenMedalsPopUp(settings);
        Settle();
        return Top<TournamentsFinishedWithMedals>();
    }
    TournamentsFinishedWithAvatars* OpenAvatars(std::vector<std::uint32_t> avatars) {
        TournamentAvatarsPopUpSettings settings;
        settings.Tournament = Event.get();
        settings.Pages.assign(avatars.size(), TournamentsPopUpTemplates::AwardPageAvatar);
        settings.Avatars = std::move(avatars);
        settings.OnAvatarApply = [this](std::uint32_t id) { Applied.push_back(id); };
        settings.OnClose = [this] { ++Closes; };
        Windows.OpenAvatarsPopUp(settings);
        Settle();
        return Top<TournamentsFinishedWithAvatars>();
    }
    // "action screen" of every screen action, in order.
    std::vector<std::string> Actions() const {
        std::vector<std::string> sent;
        for (const auto& e : Analytics->EventsNamed("tournaments_screen_action")) {
            sent.push_back(e.Param("action").value_or("") + " " + e.Param("screen").value_or(""));
        }
        return sent;
    }
    std::vector<std::string> Screens() const {
        std::vector<std::string> shown;
        for (const auto& e : Analytics->EventsNamed("tournaments_screen")) {
            shown.push_back(e.Param("screen").value_or("") + " " + e.Param("placement").value_or(""));
        }
        return shown;
    }
    static void Press(const Engine::Handle<Engine::Button>& button) { button.Get()->onClick().Invoke(); }
    void Escape() const { Manager->OnEscape()(); }

    Engine::HeadlessHarness Harness;
    Tests::TempDirectory Dir;
    Fakes::ScopedRecordingAnalytics Analytics;
    std::unique_ptr<LocalDataStorage::LocalStorage> Store;
    std::unique_ptr<TournamentsPaths> Paths;
    TimeStampController Clock;
    std::unique_ptr<Events::TournamentEvent> Event;
    Engine::GameObject* Canvas = nullptr;
    VaneUI::WindowsManager* Manager = nullptr;
    TournamentsUiWindows Windows;
    int Closes = 0;
    std::vector<std::uint32_t> Applied;
};

TEST_F(FinishedPopUps, OneMedalHasNoDotsAndItsButtonCollectsAndCloses) {
    TournamentsFinishedWithMedals* popup = OpenMedals({7});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Screens(), std::vector<std::string>{"tr_event_reward main_menu"});
    EXPECT_FALSE(popup->_paginatorRt.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(popup->_activeButtonOkText.Get()->activeSelf());
    EXPECT_FLOAT_EQ(popup->_contentRt.Get()->sizeDelta().y, 430);
    ASSERT_NE(popup->PageView(0), nullptr);
    EXPECT_EQ(popup->PageView(0)->AwardId, 7u);
    Press(popup->_activeButton);
    Settle();
    EXPECT_EQ(Actions(), std::vector<std::string>{"collect tr_event_reward"});
    EXPECT_EQ(Top<TournamentsFinishedWithMedals>(), nullptr);
    EXPECT_EQ(Closes, 1);
}

TEST_F(FinishedPopUps, ThreeMedalsStepThroughTheirPagesAndTheBackKeyNeverCloses) {
    TournamentsFinishedWithMedals* popup = OpenMedals({4, 5, 6});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_paginatorRt.Get()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(popup->_paginatorRt.Get()->anchoredPosition().y, 98);
    EXPECT_FLOAT_EQ(popup->_contentRt.Get()->sizeDelta().y, 458);
    // The back key on the first page does nothing.
    Escape();
    Settle();
    EXPECT_EQ(popup->CurrentSlideIndex(), 0);
    Press(popup->_activeButton);
    Settle();
    EXPECT_EQ(popup->CurrentSlideIndex(), 1);
    Escape();
    Settle();
    EXPECT_EQ(popup->CurrentSlideIndex(), 0);
    Press(popup->_activeButton);
    Settle();
    Press(popup->_activeButton);
    Settle();
    EXPECT_EQ(popup->CurrentSlideIndex(), 2);
    EXPECT_TRUE(popup->_activeButtonOkText.Get()->activeSelf());
    EXPECT_EQ(Closes, 0);
    Press(popup->_activeButton);
    Settle();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"continue tr_event_reward1", "back tr_event_reward2",
                                                   "continue tr_event_reward1", "continue tr_event_reward2",
                                                   "collect tr_event_reward"}));
    EXPECT_EQ(Top<TournamentsFinishedWithMedals>(), nullptr);
    EXPECT_EQ(Closes, 1);
}

TEST_F(FinishedPopUps, AvatarsApplyOrPassEachPageAndTheLastChoiceCloses) {
    TournamentsFinishedWithAvatars* popup = OpenAvatars({11, 12});
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->_contentRt.Get()->sizeDelta().y, 482);
    EXPECT_FLOAT_EQ(popup->_buttonsContainer.Get()->sizeDelta().y, FinishedPopUpLayout::AvatarButtonsHeight);
    Press(popup->_activeButton);
    Settle();
    EXPECT_EQ(popup->CurrentSlideIndex(), 1);
    Press(popup->_additionalButton);
    Settle();
    EXPECT_EQ(Applied, std::vector<std::uint32_t>{11});
    EXPECT_EQ(Actions(),
              (std::vector<std::string>{"apply_avatar tr_avatar_reward", "continue tr_avatar_reward1",
                                        "later_avatar tr_avatar_reward"}));
    EXPECT_EQ(Top<TournamentsFinishedWithAvatars>(), nullptr);
    EXPECT_EQ(Closes, 1);
}

TEST_F(FinishedPopUps, ASecondOpeningWithFewerPagesShowsOnlyItsOwnAndItsOwnSorting) {
    TournamentsFinishedWithMedals* popup = OpenMedals({1, 2, 3}, 40);
    ASSERT_NE(popup, nullptr);
    auto* canvas = popup->GetComponent<Engine::Canvas>();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 40);
    Press(popup->_activeButton);
    Press(popup->_activeButton);
    Settle();
    Press(popup->_activeButton);
    Settle();
    ASSERT_EQ(Closes, 1);
    popup = OpenMedals({9});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SlidesCount(), 1);
    EXPECT_FALSE(canvas->overrideSorting());
    EXPECT_FALSE(popup->_paginatorRt.Get()->gameObject()->activeSelf());
    EXPECT_EQ(popup->PageView(0)->AwardId, 9u);
    EXPECT_EQ(popup->PageView(1), nullptr);
}

TEST_F(FinishedPopUps, TheNextTimePopUpsButtonAndTheBackKeyBothSendOkAndClose) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "button");
        Analytics->Clear();
        Closes = 0;
        TournamentUISettings settings;
        settings.Tournament = Event.get();
        settings.Placement = "main_menu";
        settings.OnClose = [this] { ++Closes; };
        Windows.OpenNextTimePopUp(settings);
        Settle();
        auto* popup = Top<TournamentsNextTimePopUpVc>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Screens(), std::vector<std::string>{"tr_event_next_time main_menu"});
        if (byKey) {
            Escape();
        } else {
            Press(popup->_actionButton);
        }
        Settle();
        EXPECT_EQ(Actions(), std::vector<std::string>{"ok tr_event_next_time"});
        EXPECT_EQ(Top<TournamentsNextTimePopUpVc>(), nullptr);
        EXPECT_EQ(Closes, 1);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
