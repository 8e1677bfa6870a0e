// The avatars promotion popup: its description and box by prize and text
// lines, and on the game's windows manager its close by button or back key,
// its prize picture (late ones given back) and its countdown.

#include "TournamentsPopUpsFixture.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/text/TextInfo.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicSupport.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "tournaments/content/FormatterUtils.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAvatarTicket.h"
#include "tournaments/ui/popups/TournamentsAvatarsPromotionPopup.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Localization::Testing::JsonFile;
using Localization::Testing::Lang;
using Popup = TournamentsAvatarsPromotionPopup;

// Long enough to wrap in the popup's description; the test that uses it asks for at least two
// lines.
constexpr const char* LongText = "Finish among the best players of this board before the tournament ends "
                                 "and this special avatar is yours to keep for every game you play";

// Builds a real localization controller over one in-memory language file. The Arabic variant keeps
// the same English words and changes the language and its direction, so a test can compare its
// result with the shaped form of a known string. The provider is initialized before the controller
// that reads from it.
std::shared_ptr<Localization::LocalizationControllerBase> Texts(bool arabic) {
    const Localization::Testing::Items items = {{"tournaments_promo_description_prize", "Top {0} win it"},
                                                {"tournaments_promo_description_first", "The first wins it"},
                                                {"promo_custom", "Custom words"},
                                                {"promo_broken", "Top {1} win it"},
                                                {"promo_long", LongText},
                                                {FormatterUtils::TournamentTimeFormatD, "d"},
                                                {FormatterUtils::TournamentTimeFormatH, "h"},
                                                {FormatterUtils::TournamentTimeFormatM, "m"},
                                                {FormatterUtils::TournamentTimeFormatS, "s"}};
    auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
        Localization::Testing::FilesOf(
            {JsonFile(arabic ? "ar" : "en", items, true, arabic, {Lang(arabic ? "ar" : "en")})}, false),
        nullptr, nullptr, nullptr);
    provider->Initialize();
    auto texts = std::make_shared<Localization::LocalizationControllerBase>(provider);
    texts->Initialize();
    return texts;
}

// The prize has id 42, which the picture tests also use to load and unload. The place limit is the
// number put into the description, 10 unless a test asks otherwise.
Events::TournamentsAvatarInfo Prize(TournamentsAvatarGiveType give, int maxPlace = 10) {
    Events::TournamentsAvatarInfo prize;
    prize.Id = 42;
    prize.BoardType = LeaderboardType::total_score;
    prize.MaxPlace = maxPlace;
    prize.GiveType = give;
    return prize;
}

// The expected widths follow the root less 32, held between 288 and 327: 375 gives 327, 330 gives
// 298, and 300 would give 268 but stays at 288. The height is 448 plus 20 for each line beyond the
// first in either text, so two title lines and three description lines give 448 + 20 + 40 = 508.
// The raise counts the description's extra lines alone, here 40.
TEST(PromotionPopupLayout, TheBoxGrowsByExtraLinesAndKeepsItsWidthWhereItFits) {
    const struct {
        const char* Name;
        float RootWidth;
        int TitleLines;
        int DescriptionLines;
        PromotionPopupLayout Want;
    } cases[] = {
        {"one line each", 375, 1, 1, {327, 448, 0}},
        {"three description lines and two title lines", 375, 2, 3, {327, 508, 40}},
        {"a two-line title alone raises nothing", 375, 2, 1, {327, 468, 0}},
        {"300 wide keeps the least width", 300, 1, 1, {288, 448, 0}},
        {"330 wide takes what is left", 330, 1, 1, {298, 448, 0}},
        {"no lines count as one", 375, 0, 0, {327, 448, 0}},
    };
    for (const auto& c : cases) {
        const PromotionPopupLayout got =
            PromotionPopupLayout::For(c.RootWidth, c.TitleLines, c.DescriptionLines);
        // Each field is compared separately, so a failure names the case and shows which of the
        // three values is off.
        EXPECT_FLOAT_EQ(got.Width, c.Want.Width) << c.Name;
        EXPECT_FLOAT_EQ(got.Height, c.Want.Height) << c.Name;
        EXPECT_FLOAT_EQ(got.Raise, c.Want.Raise) << c.Name;
    }
}

// A custom key takes over completely. If the language lacks it, the lookup's answer, the key
// itself, is shown with no return to the text for the give type. A format asking for argument 1
// when the count is argument 0 stays unformatted and does not fail.
TEST(PromotionDescription, ByGiveTypeUnlessACustomKeyIsSet) {
    const auto texts = Texts(false);
    const struct {
        const char* Name;
        TournamentsAvatarGiveType Give;
        const char* CustomKey;
        std::string Want;
    } cases[] = {
        {"a prize place puts its count in", TournamentsAvatarGiveType::PrizePlace, "", "Top 10 win it"},
        {"the first place", TournamentsAvatarGiveType::FirstPlace, "", "The first wins it"},
        {"another give type has none", TournamentsAvatarGiveType::MinScore, "", ""},
        {"a custom key wins", TournamentsAvatarGiveType::PrizePlace, "promo_custom", "Custom words"},
        {"a custom key the language lacks shows the lookup's answer, not the built text",
         TournamentsAvatarGiveType::FirstPlace, "promo_missing", "promo_missing"},
        {"a broken format shows as it is", TournamentsAvatarGiveType::PrizePlace, "promo_broken",
         "Top {1} win it"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PromotionDescription(Prize(c.Give), c.CustomKey, *texts), c.Want) << c.Name;
    }
    // The count goes in before the shaping: the expected value is the finished sentence "Top 3 win
    // it" passed through the Arabic fix.
    EXPECT_EQ(PromotionDescription(Prize(TournamentsAvatarGiveType::PrizePlace, 3), "", *Texts(true)),
              Localization::ArabicSupport::Fix("Top 3 win it", false, false))
        << "shaped for a right-to-left language";
}

class PromotionPopUp : public PopUpsFixture {
protected:
    // Set in the constructor, so the texts are in place before a test opens its first popup.
    PromotionPopUp() { Windows.Services().Localization = Texts(false); }

    // Opens the popup through the windows, runs it until settled and returns it, or null if it is
    // not the top window. An empty key leaves the description to the give type, which here gives
    // "Top 10 win it".
    Popup* Open(const char* customKey = "") {
        TournamentsAvatarsPromotionPopupSettings settings;
        settings.AvatarInfo = Prize(TournamentsAvatarGiveType::PrizePlace);
        settings.CustomDescriptionKey = customKey;
        settings.AvatarController = &Controller;
        settings.CurrentTournament = Event.get();
        // The popup asks for the time through this function, so a test moves the countdown by
        // changing Now and running frames.
        settings.ServerNow = [this] { return Now; };
        settings.Placement = "total_score";
        // Counts the close callback, which stands for the start of the gift's flight.
        settings.OnCloseClicked = [this] { ++Flights; };
        Windows.OpenPromotionPopUp(settings);
        Settle();
        return Top<Popup>();
    }

    HeldAvatars Game;
    // Takes the address of Game, which is therefore declared first. The event is looked up on each
    // call through the lambda and not stored here.
    TournamentsAvatarController Controller{&Game, [this] { return Event.get(); }};
    std::int64_t Now = Clock.ServerTimeStamp();
    int Flights = 0;
};

TEST_F(PromotionPopUp, TheButtonAndTheBackKeyCloseItAndStartTheGiftsFlight) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "button");
        // Both ways of closing run on one fixture, so the analytics and the counter are cleared
        // first; otherwise the second pass would see two screen events where exactly one is
        // expected.
        Analytics->Clear();
        Flights = 0;
        Popup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Windows.IsShowingPromotionPopup());
        EXPECT_EQ(Screens(), std::vector<std::string>{"tr_avatar_prom total_score"});
        EXPECT_EQ(popup->_descriptionText.Get()->text(), "Top 10 win it");
        if (byKey) {
            Escape();
        } else {
            Press(popup->_okButton);
        }
        Settle();
        EXPECT_EQ(Top<Popup>(), nullptr);
        EXPECT_FALSE(Windows.IsShowingPromotionPopup());
        // Exactly one call: closing must neither skip the callback nor repeat it.
        EXPECT_EQ(Flights, 1);
    }
}

TEST_F(PromotionPopUp, ThePictureReplacesTheLoaderAndIsGivenBackOnceHiddenEvenWhenItComesLate) {
    Popup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The load is still waiting, so the loader shows and the picture's container is hidden. Ending
    // the load by hand lets the test see both states.
    ASSERT_EQ(Game.Loads.size(), 1u);
    EXPECT_TRUE(popup->_loader.Get()->activeSelf());
    EXPECT_FALSE(popup->_avatarContainer.Get()->activeSelf());
    const auto shown = Game.EndLoad();
    EXPECT_FALSE(popup->_loader.Get()->activeSelf());
    EXPECT_TRUE(popup->_avatarContainer.Get()->activeSelf());
    EXPECT_EQ(popup->_avatarImage.Get()->sharedSprite(), Corvane::Avatars::EngineSprite(shown));
    Press(popup->_okButton);
    Settle();
    // The picture is given back after the popup has hidden, and once. The same pointer that was
    // shown must come back.
    EXPECT_EQ(Game.Released, std::vector<Corvane::Avatars::AvatarSpritePtr>{shown});

    // The first picture was given back, so a second opening has to load again. This time the popup
    // closes while that load is still waiting.
    popup = Open();
    ASSERT_NE(popup, nullptr);
    Press(popup->_okButton);
    Settle();
    ASSERT_EQ(Game.Loads.size(), 1u);
    const auto late = Game.EndLoad();
    // The list holds both openings' pictures in order. The late one has to be released although it
    // was not shown, or its use would stay counted with nobody left to return it.
    EXPECT_EQ(Game.Released, (std::vector<Corvane::Avatars::AvatarSpritePtr>{shown, late}))
        << "a picture after the popup hid is given back at once";
}

// The screen's gifts hold the prize picture before the popup opens: the
// answer comes at once, before the popup is shown, and the popup keeps it.
TEST_F(PromotionPopUp, APictureTheGiftsHoldAlreadyShowsAtOnceAndOnlyThePopupsUseIsGivenBack) {
    // The ticket's address identifies the gift as a holder of the picture, and the same address is
    // passed again to unload at the end.
    TournamentsAvatarTicket gift;
    Corvane::Avatars::AvatarSpritePtr held;
    Controller.LoadAvatar(42, [&held](const Corvane::Avatars::AvatarSpritePtr& sprite) { held = sprite; },
                          &gift, {});
    ASSERT_EQ(Game.Loads.size(), 1u);
    Game.EndLoad();
    ASSERT_NE(held, nullptr);

    // Two openings show that the popup's use is counted apart from the gift's: if closing gave
    // back the gift's hold as well, the second opening would have to load again.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Popup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Game.Loads.empty()) << "no second load";
        EXPECT_FALSE(popup->_loader.Get()->activeSelf());
        EXPECT_TRUE(popup->_avatarContainer.Get()->activeSelf());
        EXPECT_EQ(popup->_avatarImage.Get()->sharedSprite(), Corvane::Avatars::EngineSprite(held));
        Press(popup->_okButton);
        Settle();
        // The image lets go of the sprite on hiding, even though the sprite itself is still held.
        // The popup object is read here after its close, so it must outlive being hidden.
        EXPECT_EQ(popup->_avatarImage.Get()->sharedSprite(), nullptr);
        EXPECT_TRUE(Game.Released.empty()) << "the gift still shows it";
    }
    // The gift is the last holder, so this call is the one that releases the picture.
    Controller.UnloadAvatarSprite(42, &gift, held);
    EXPECT_EQ(Game.Released, std::vector<Corvane::Avatars::AvatarSpritePtr>{held}) << "given back once";
}

TEST_F(PromotionPopUp, ALongDescriptionGrowsTheBoxAndRaisesTheMainContentOnceOverTwoOpenings) {
    Popup* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto* layout = popup->_layoutConfigurator.Get();
    // The first opening has a one-line description and so no raise, which makes this the resting
    // position that later openings are measured from.
    const float templateY = layout->_mainContentRt.Get()->anchoredPosition().y;
    EXPECT_FLOAT_EQ(layout->_contentRt.Get()->sizeDelta().y, 448);
    EXPECT_FLOAT_EQ(layout->_contentRt.Get()->sizeDelta().x, 327);
    Press(popup->_okButton);
    Settle();
    // The second pass catches growth that piles up: with three lines the content must sit 40 above
    // the resting position both times, not 80 on the second.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        popup = Open("promo_long");
        ASSERT_NE(popup, nullptr);
        const int lines = popup->_descriptionText.Get()->textInfo().lineCount;
        ASSERT_GE(lines, 2);
        // Works from the line count the text really has, so the test does not depend on where the
        // words wrap. Three lines give 40 extra and a box 488 high.
        const float extra = 20.0f * static_cast<float>(lines - 1);
        EXPECT_FLOAT_EQ(layout->_contentRt.Get()->sizeDelta().y, 448 + extra);
        EXPECT_FLOAT_EQ(layout->_mainContentRt.Get()->anchoredPosition().y, templateY + extra);
        Press(popup->_okButton);
        Settle();
    }
}

TEST_F(PromotionPopUp, TheCountdownReachesZeroAndStops) {
    // The finish is set before opening, so the first text already shows the two seconds left.
    Event->FinishDate = Now + 2;
    Popup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsTimerRunning());
    EXPECT_EQ(popup->_timerText.Get()->text(), "0m 02s");
    // Time jumps three seconds past the finish, and the text has to stop at zero and not go
    // negative. The 30 frames of 0.05 s give the popup 1.5 s to notice.
    Now += 5;
    Harness.Step(30, 0.05f);
    EXPECT_EQ(popup->_timerText.Get()->text(), "0m 00s");
    EXPECT_FALSE(popup->IsTimerRunning());
    // Now is put seven seconds before the finish. A timer that was still refreshing would show
    // seconds again, so an unchanged zero proves that it has stopped.
    Now -= 10;
    Harness.Step(30, 0.05f);
    EXPECT_EQ(popup->_timerText.Get()->text(), "0m 00s") << "no refresh after zero";
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
