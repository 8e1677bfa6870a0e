#pragma once

#include <array>

namespace Corvane::VaneUI {
class UiSceneSettings;
}

namespace Corvane::Tallyrun::MenuScene {

struct MenuSceneServices;

// One part of the menu scene, in its own file of parts/. The scene starts in
// two rounds over the list below: each part adds its windows before the
// windows manager starts (AddWindows), then each makes and binds what it
// offers (Bind). Either may be null. Both rounds run in list order, which is
// the order the windows' templates are added and the objects are made and
// bound: a new part goes before SceneWindowsPart, which binds what the scene's
// controller works over, unless it must come before another.
struct MenuScenePart {
    void (*AddWindows)(MenuSceneServices& services, VaneUI::UiSceneSettings& windows) = nullptr;
    void (*Bind)(MenuSceneServices& services) = nullptr;
};

// Each defined in parts/<Name>.cpp.
extern const MenuScenePart MainMenuPart;
extern const MenuScenePart DailyChallengePart;
extern const MenuScenePart ActionSheetPart;
extern const MenuScenePart MeScreenPart;
extern const MenuScenePart StorePart;
extern const MenuScenePart AvatarsPart;
extern const MenuScenePart AwardsPart;
extern const MenuScenePart RewardedPart;
extern const MenuScenePart SceneWindowsPart;

// The menu scene's parts, in order.
inline constexpr std::array MenuSceneParts{
    &MainMenuPart, &DailyChallengePart, &ActionSheetPart, &MeScreenPart,     &StorePart,
    &AvatarsPart,  &AwardsPart,         &RewardedPart,    &SceneWindowsPart,
};

} // namespace Corvane::Tallyrun::MenuScene
