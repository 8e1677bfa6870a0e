// The second chance in the game scene: a first real game whose only pair is
// played runs out of moves and offers extra adds over the game window.
#include "app_game_scene/GameSceneRun.h"
#include "core/di/TypeKey.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneTree.h"
#include "engine/text/TextComponent.h"
#include "menus/windows/SettingsWindowController.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

// 1 and 9 (cells 0 and 1) are the only pair, and the field has no adds.
constexpr const char* Board = "1923";
const nlohmann::json SecondChanceOn{{"new_second_chance", 1}};

const Engine::SceneTree::Entry* EntryEndingIn(const std::vector<Engine::SceneTree::Entry>& entries,
                                              const std::string& tail) {
    for (const auto& entry : entries) {
        if (entry.Path.ends_with(tail)) {
            return &entry;
        }
    }
    return nullptr;
}

// Plays the board's only pair, so that the game, out of moves, offers the
// second chance; false when the game scene or its cells are not shown.
bool PlayTheOnlyPair(GameSceneRun& run) {
    if (!run.InGameScene() || !run.Cell(0) || !run.Cell(1)) {
        return false;
    }
    run.Tap(*run.Cell(0));
    run.Tap(*run.Cell(1));
    run.Frames(180);
    return true;
}

// In Arabic the popup mirrors as every window does, and each text it shows
// mirrors back: the stage, the adds count, the description and the continue
// label set in code read forward as the keyed title and cancel do.
TEST(SecondChanceScene, InArabicTheOfferMirrorsAndEveryTextReadsForward) {
    // The game window shows its settings button once the settings window's
    // type is known, as in the game; known here whichever test ran first.
    (void)Core::TypeKey::Of<Menus::SettingsWindowController>();
    const DeviceLanguage arabic("ar_EG.UTF-8");
    GameSceneRun run(375, 667, Board, {}, 0, SecondChanceOn);
    ASSERT_TRUE(PlayTheOnlyPair(run));

    const auto entries = Engine::SceneTree::Describe(run.Harness().host());
    const auto* popup = EntryEndingIn(entries, "/SecondChancePopup(Clone)");
    ASSERT_NE(popup, nullptr) << "no second chance offered";
    EXPECT_EQ(popup->Object->transform()->localScale().x, -1);
    for (const char* text :
         {"/Card/Stage", "/Card/Adds/Count", "/Card/Description", "/Card/Continue/Label"}) {
        const auto* shown = EntryEndingIn(entries, "/SecondChancePopup(Clone)" + std::string(text));
        ASSERT_NE(shown, nullptr) << text;
        const auto* component = shown->Object->GetComponent<Engine::TextComponent>();
        ASSERT_NE(component, nullptr) << text;
        EXPECT_FALSE(component->text().empty()) << text;
    }
    // The adds icon stands right of the count, as the popup mirrors.
    const auto* icon = EntryEndingIn(entries, "/SecondChancePopup(Clone)/Card/Adds/Icon");
    const auto* count = EntryEndingIn(entries, "/SecondChancePopup(Clone)/Card/Adds/Count");
    ASSERT_TRUE(icon && count);
    EXPECT_GT(icon->ScreenRect.center().x, count->ScreenRect.center().x);

    const MirroredTexts texts = FindMirroredTexts(run);
    EXPECT_EQ(texts.Paths, std::vector<std::string>{});
    EXPECT_GT(texts.Shown, 6);
    Corvane::Testing::ExpectMatchesGolden(run.Harness().target(), "second_chance_popup_ar.png", 8, 60);
}

// Its Continue asks for an advert; with none to show, the rewarded popup's
// no-advert form opens, mirrored as every window is in Arabic, and its texts
// (the title, the description, the loading line and its countdown, the
// crossed "AD" and cancel) each read forward.
TEST(SecondChanceScene, InArabicTheNoAdvertPopupAfterContinueReadsForward) {
    (void)Core::TypeKey::Of<Menus::SettingsWindowController>();
    const DeviceLanguage arabic("ar_EG.UTF-8");
    GameSceneRun run(375, 667, Board, {}, 0, SecondChanceOn);
    ASSERT_TRUE(PlayTheOnlyPair(run));
    const auto offer = Engine::SceneTree::Describe(run.Harness().host());
    const auto* button = EntryEndingIn(offer, "/SecondChancePopup(Clone)/Card/Continue");
    ASSERT_NE(button, nullptr) << "no second chance offered";
    run.Tap(*button->Object->rectTransform());
    run.Frames(40);

    const auto entries = Engine::SceneTree::Describe(run.Harness().host());
    const auto* popup = EntryEndingIn(entries, "/RewardedPopup(Clone)");
    ASSERT_NE(popup, nullptr) << "no rewarded popup";
    EXPECT_LT(popup->Object->transform()->lossyScale().x, 0) << "the window mirrors";
    const MirroredTexts texts = FindMirroredTexts(run);
    EXPECT_EQ(texts.Paths, std::vector<std::string>{});
    EXPECT_GT(texts.Shown, 6);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
