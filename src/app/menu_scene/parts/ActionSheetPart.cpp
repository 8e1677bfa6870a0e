#include "app/menu_scene/parts/MenuSceneParts.h"

#include "app/screens/ActionSheetTemplates.h"

namespace Corvane::Tallyrun::MenuScene {

namespace {

// An event level's continue-or-restart sheet.
void AddWindows(MenuSceneServices&, VaneUI::UiSceneSettings& windows) { ActionSheetTemplates::AddTo(windows); }

} // namespace

const MenuScenePart ActionSheetPart{AddWindows, nullptr};

} // namespace Corvane::Tallyrun::MenuScene
