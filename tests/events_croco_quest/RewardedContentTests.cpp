// The game-over offer's content: an offer that names it gets it from the
// registry inside the real rewarded popup, with its description in the
// player's language and the height the popup lays it out at.
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "events/croco_quest/ui/CrocoQuestPopupTemplates.h"
#include "events/croco_quest/ui/CrocoQuestRewardedPopupContent.h"
#include "platform_rewarded_ui/RewardedPopupFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using Platform::RewardedItem;

class CrocoRewardedContentTest : public Platform::Testing::RewardedPopupTest {
protected:
    CrocoRewardedContentTest() {
        // The controller getter returns null, so the content has to be built and laid out without
        // a running event.
        RegisterPopups([]() -> CrocoQuestController* { return nullptr; });
    }

    // Opens the popup and returns its content, or null when no popup came up or its content is of
    // another type. The pointer is a plain one into the popup, so callers finish with it before
    // they abort.
    CrocoQuestRewardedPopupContent* OpenOffer() {
        RewardedItem item = Platform::Testing::PopupItem(true);
        // The flag and the template name together make the popup ask the registry for this
        // content.
        item.IsCustomContent = true;
        item.CustomContent = CrocoQuestRewardedPopupContent::TemplateName;
        ready = true;
        // Start runs once per test. A second call only requests the same offer again, so texts
        // changed in between are picked up by a newly opened popup.
        if (!started) {
            Start({item});
            started = true;
        }
        Request();
        const auto popup = Popup();
        return popup ? dynamic_cast<CrocoQuestRewardedPopupContent*>(popup->Content()) : nullptr;
    }

    bool started = false;
};

TEST_F(CrocoRewardedContentTest, AnOfferNamingItShowsTheDescriptionAndAsksItsTextsHeight) {
    struct Case {
        const char* language;
        const char* stored;
        // What the field shows: the Arabic text comes shaped (presentation
        // forms), never as stored.
        bool shownAsStored;
    };
    const Case cases[] = {
        {"en", "Your crocodile fell behind. Watch a video to keep racing from where you stopped.", true},
        {"ar", "\xD8\xB4\xD8\xA7\xD9\x87\xD8\xAF \xD9\x81\xD9\x8A\xD8\xAF\xD9\x8A\xD9\x88", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Language and text are both set before the offer opens, because the content is checked as
        // it stands right after opening.
        localization->SetLanguage(c.language);
        localization->SetText("um_croco_rewarded_game_over_desc", c.stored);
        CrocoQuestRewardedPopupContent* content = OpenOffer();
        ASSERT_NE(content, nullptr) << "the popup made the content the offer names";
        Engine::TextComponent* text = content->_descriptionText.Get();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->text().empty());
        // Compares equality itself with the expected flag, so the Arabic row fails if the stored
        // string reaches the field unshaped.
        EXPECT_EQ(text->text() == c.stored, c.shownAsStored) << text->text();
        EXPECT_GT(content->_additionalHeight, 0.0f);
        const float textHeight = text->preferredHeight();
        EXPECT_GT(textHeight, 0.0f);
        // The content's height is the wrapped text's preferred height plus a fixed extra. The
        // description's rectangle gets the first part alone, and the content's own rectangle the
        // sum.
        EXPECT_FLOAT_EQ(content->GetHeight(), textHeight + content->_additionalHeight);
        EXPECT_FLOAT_EQ(content->_descriptionRt.Get()->rect().height, textHeight)
            << "the description's rectangle takes the text's height";
        EXPECT_FLOAT_EQ(content->Rt()->rect().height, content->GetHeight())
            << "the popup lays the content out at the height it asks";
        // The popup needs time after the abort to go away. The next language must open a new one,
        // so the loop stops if the old popup is still there.
        manager->Abort();
        Seconds(0.5f);
        ASSERT_EQ(Popup(), nullptr);
    }
}

TEST_F(CrocoRewardedContentTest, ALongerDescriptionWrapsAndGrowsTheContent) {
    localization->SetText("um_croco_rewarded_game_over_desc", "Watch a video");
    CrocoQuestRewardedPopupContent* shortOne = OpenOffer();
    ASSERT_NE(shortOne, nullptr);
    // The height is copied out now because the content is not touched again once its popup is
    // aborted.
    const float shortHeight = shortOne->GetHeight();
    manager->Abort();
    Seconds(0.5f);
    localization->SetText(
        "um_croco_rewarded_game_over_desc",
        "Your crocodile fell behind the others. Watch a short video to jump back in and keep "
        "racing from the very step where you stopped, with every point you had.");
    CrocoQuestRewardedPopupContent* longOne = OpenOffer();
    ASSERT_NE(longOne, nullptr);
    // Only the text differs between the two offers, so the growth comes from the extra lines.
    EXPECT_GT(longOne->GetHeight(), shortHeight) << "a wrapped description makes the content taller";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
