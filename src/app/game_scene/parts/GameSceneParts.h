#pragma once

#include <array>

namespace Corvane::VaneUI {
class UiSceneSettings;
}

namespace Corvane::Tallyrun::GameUi {

struct GameSceneServices;

// One part of the game scene, in its own file of parts/. The scene starts in
// two rounds over the list below: each part adds its windows before the
// window manager starts (AddWindows), then each binds what it offers and
// makes its objects (Bind). Either may be null. Both rounds run in list
// order, which is the order the windows' templates are built and the
// objects subscribe: a new part goes at the end unless it must come before
// another.
struct GameScenePart {
    void (*AddWindows)(GameSceneServices& services, VaneUI::UiSceneSettings& windows) = nullptr;
    void (*Bind)(GameSceneServices& services) = nullptr;
};

// Each defined in parts/<Name>Part.cpp.
extern const GameScenePart SceneUiPart;
extern const GameScenePart BoardPart;
extern const GameScenePart BoostersPart;
extern const GameScenePart GameWindowPart;
extern const GameScenePart DebugMenuPart;
extern const GameScenePart TutorialPart;
extern const GameScenePart SettingsWindowPart;
extern const GameScenePart StorePart;
extern const GameScenePart SecondChancePart;
extern const GameScenePart CoinsBoxPart;
extern const GameScenePart CoinBetPart;
extern const GameScenePart WinScreenPart;
extern const GameScenePart ChooseBonusPart;
extern const GameScenePart WalletPart;
extern const GameScenePart RateUsPart;
extern const GameScenePart RewardedPart;
extern const GameScenePart AvatarsPart;
extern const GameScenePart DailyChallengeResultPart;
extern const GameScenePart EventCardsPart;

// The game scene's parts, in order.
inline constexpr std::array GameSceneParts{
    &SceneUiPart,        &BoardPart,     &BoostersPart,
    &GameWindowPart,     &DebugMenuPart, &TutorialPart,
    &SettingsWindowPart, &StorePart,     &SecondChancePart,
    &CoinsBoxPart,       &CoinBetPart,   &WinScreenPart,
    &ChooseBonusPart,    &WalletPart,    &RateUsPart,
    &RewardedPart,       &AvatarsPart,   &DailyChallengeResultPart,
    &EventCardsPart,
};

} // namespace Corvane::Tallyrun::GameUi
