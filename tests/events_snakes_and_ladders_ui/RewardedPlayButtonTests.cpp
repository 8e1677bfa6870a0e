/*
 * Drives a rewarded popup whose advert button is swapped for the play button, and checks what a
 * press reports and whether an advert is shown. The fixture registers the button's template,
 * starts the flow with one item naming it, and the tests then press, let time pass and compare the
 * ordered reports. A last test reads the shipped settings file for the two dice keys.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRewardedPlayButton.h"
#include "platform/rewarded/RewardedManagerSettings.h"
#include "platform_rewarded_ui/RewardedPopupFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Strings = std::vector<std::string>;

// The real rewarded popup, its advert button replaced by the play button.
class SnlRewardedPlayButton : public Platform::Testing::RewardedPopupTest {
protected:
    // The item refers to the button by template name, so the template is registered before a test
    // starts the flow.
    SnlRewardedPlayButton() { RegisterRewardedPlayButton(); }

    void StartWithPlayButton(int freeAfter) {
        Platform::RewardedItem item = Platform::Testing::PopupItem(true, freeAfter);
        item.IsCustomAdButton = true;
        item.CustomOkAdButton = SnakesAndLaddersRewardedPlayButton::TemplateName;
        Start({item});
        Request();
    }
    // Gives null both when no popup is open and when its advert button is of another type, so the
    // null checks in the tests also prove the swap.
    SnakesAndLaddersRewardedPlayButton* Play() const {
        const auto popup = Popup();
        return popup ? dynamic_cast<SnakesAndLaddersRewardedPlayButton*>(popup->AdButton()) : nullptr;
    }
};

TEST_F(SnlRewardedPlayButton, APressIsAUsedTryThatGrantsWithoutAnAdvertOnceFreeAfterIsReached) {
    // An advert is ready and can be filled, so zero shows later means the advert was skipped, not
    // that none was available.
    ready = true;
    fill = true;
    StartWithPlayButton(1);
    ASSERT_NE(Play(), nullptr);
    EXPECT_EQ(Play()->_text.Get()->text(), "Watch");
    Press(Play()->_button.Get());
    // The popup is gone after this half second, and its closing reports come after the completed
    // one.
    Seconds(0.5f);
    EXPECT_EQ(reports, (Strings{"PopupShown", "CompletedAd 2 free-after", "ClosedPopup", "FinallyDone"}));
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(SnlRewardedPlayButton, BeforeFreeAfterAPressLeavesItLockedAndNothingGranted) {
    ready = true;
    fill = true;
    // With -1 the same press, under the same advert conditions, grants nothing: the popup stays
    // open and "PopupShown" remains the sole report.
    StartWithPlayButton(-1);
    SnakesAndLaddersRewardedPlayButton* play = Play();
    ASSERT_NE(play, nullptr);
    Press(play->_button.Get());
    EXPECT_FALSE(play->_button.Get()->IsInteractable()) << "unlocking leaves it non-interactive";
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(reports, Strings{"PopupShown"});

    // Unsubscribed, a click and an automatic click do nothing.
    play->Unsubscribe();
    // The press left the button non-interactive, so the click event is invoked directly to reach a
    // handler if one were still attached.
    play->_button.Get()->onClick().Invoke();
    play->AutomaticClick();
    Drain();
    EXPECT_EQ(reports, Strings{"PopupShown"});
    // Cancel still works after the play button is unsubscribed, and the flow finishes without a
    // completed report.
    PressCancel();
    Seconds(0.5f);
    EXPECT_EQ(reports, (Strings{"PopupShown", "ClosedPopup", "FinallyDone"}));
}

TEST(SnlRewardedSettings, TheShippedFileHasBothDiceKeysAndOnlyTheFirstShowsThePopup) {
    const auto settings = Platform::RewardedManagerSettings::Load(std::filesystem::path(TALLYRUN_ASSETS) /
                                                                  "settings" / "rewarded_settings.json");
    for (const auto& [key, popup] : {std::pair{"snl_rolls", true}, std::pair{"snl_rolls_no_popup", false}}) {
        const Platform::RewardedItem* item = settings.GetItemByKey(key);
        ASSERT_NE(item, nullptr) << key;
        EXPECT_EQ(item->Placement, key);
        EXPECT_EQ(item->ShowPopup, popup) << key;
        // The texts are required for both keys, including the one that shows no popup.
        EXPECT_FALSE(item->TitleKey.empty() || item->ButtonOkKey.empty() || item->ButtonCancelKey.empty())
            << key;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
