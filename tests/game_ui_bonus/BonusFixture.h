/*
 * Supplies the card tests with known data and a headless scene. FullVisuals and Catalog are sized
 * to match, so a subtype that indexes a catalogue entry also has an icon. CardScene builds one
 * card from them under a root object and moves time just when Run is called.
 */
#pragma once

#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "fakes/FakeLocalizationController.h"
#include "game_ui/window/bonus/BonusModificatorView.h"
#include "session/api/BonusModificator.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing {

// Distinct one-pixel sprites, so a test can say which icon a lookup gave.
inline std::vector<BonusIcon> Icons(int count) {
    std::vector<BonusIcon> icons;
    for (int i = 0; i < count; ++i) {
        // Tests compare icons by pointer, so each must be an object of its own, even though they
        // all look alike.
        icons.push_back(Engine::Sprite::Create(
            Engine::Texture2D::Create(1, 1, Engine::TextureFormat::RGBA32, 1, false), {0, 0, 1, 1}));
    }
    return icons;
}

// Visuals with every list at its full size and distinct colours.
inline BonusModificatorVisuals FullVisuals() {
    BonusModificatorVisuals v;
    // The coin, removal, score and row lists are as long as their lists in Catalog: 4, 16, 3 and
    // 2.
    v.IconsCoins = Icons(4);
    v.IconsCoinsShadow = Icons(4);
    v.IconsRemoveNumbers = Icons(16);
    v.IconsScore = Icons(3);
    v.IconsRow = Icons(2);
    // Each call makes a new sprite, so no two of the single icons can be mistaken for each other.
    v.IconExtraHint = Icons(1)[0];
    v.IconExtraPlus = Icons(1)[0];
    v.IconExtraHintShadow = Icons(1)[0];
    v.IconExtraPlusShadow = Icons(1)[0];
    v.IconScoreShadow = Icons(1)[0];
    v.IconRowShadow = Icons(1)[0];
    v.IconRowDoubleShadow = Icons(1)[0];
    v.IconRemoveNumbersShadow = Icons(1)[0];
    v.IconRemoveDoubleNumbersShadow = Icons(1)[0];
    v.TextColorDefault = {1, 1, 1, 1};
    v.TextColorRewarded = {0.4f, 0.2f, 0, 1};
    v.TextColorDefaultDisabled = {0.8f, 0.8f, 0.8f, 1};
    v.TextColorRewardedDisabled = {0.9f, 0.8f, 0.6f, 1};
    v.IconShadowColorDefault = {0, 0, 0.5f, 1};
    v.IconShadowColorRewarded = {0.5f, 0.3f, 0, 1};
    v.BorderColorDefault = {1, 1, 1, 1};
    v.BorderColorRewarded = {1, 0.8f, 0.2f, 1};
    v.CardGlowColorDefault = {0.6f, 0.8f, 1, 1};
    v.CardGlowColorRewarded = {1, 0.85f, 0.4f, 1};
    v.ShineColorDefault = {1, 1, 1, 0.4f};
    v.ShineColorRewarded = {1, 0.95f, 0.7f, 0.4f};
    return v;
}

inline BonusModificatorCatalog Catalog() {
    BonusModificatorCatalog c;
    // A subtype is the index into its list, so Coins with subtype 1 is worth 60.
    c.CoinsBonusModificatorDefinitions = {{30}, {60}, {90}, {180}};
    c.ExtraHintBonusModificatorDefinitions = {{1}, {2}, {3}, {4}};
    c.ExtraPlusBonusModificatorDefinitions = {{1}, {2}, {3}};
    // Entries 0 to 7 remove one digit and have 0 as the second; 5 is not among them. Entries 8 to
    // 15 are pairs that add up to ten, the last four being the first four reversed: 11 is {4, 6}
    // and 12 is {6, 4}.
    c.RemoveNumbersBonusModificatorDefinitions = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}, {7, 0},
                                                  {8, 0}, {9, 0}, {1, 9}, {2, 8}, {3, 7}, {4, 6},
                                                  {6, 4}, {7, 3}, {8, 2}, {9, 1}};
    c.RowsBonusModificatorDefinitions = {{1}, {2}};
    c.ScoreBonusModificatorDefinitions = {{2}, {3}, {4}};
    return c;
}

// A headless host with one card built from the template; the clock is
// driven by Step.
class CardScene {
public:
    CardScene() {
        // The members below are initialised before this body runs, so the harness, texts and
        // visuals are ready when the card is built.
        root = Engine::GameObject::Create("Cards");
        view = BuildBonusModificatorView(root->transform(), visuals, *l10n.operator->());
    }
    // Destroys the card with its root while the harness and the visuals still exist, since members
    // go after the destructor's body.
    ~CardScene() { Engine::Object::DestroyImmediate(root); }
    // A copy would share `root`, and both destructors would then destroy it.
    CardScene(const CardScene&) = delete;
    CardScene& operator=(const CardScene&) = delete;

    // Runs frames of 10 ms for `seconds`.
    void Run(float seconds) { harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization l10n;
    // Tests may change the visuals after the card is built, and the card is expected to follow.
    BonusModificatorVisuals visuals = FullVisuals();
    BonusModificatorCatalog catalog = Catalog();
    Engine::GameObject* root = nullptr;
    // Not owned here: the card lives under `root` and goes with it. A test that destroys the card
    // itself has to set this again before using it.
    BonusModificatorView* view = nullptr;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing
