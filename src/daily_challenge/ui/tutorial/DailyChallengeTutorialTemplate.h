#pragma once

#include <string>
#include <vector>

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The tutorial popup's template and its three pages' ("dc_tutorial_page_1"
// to "3": a day grid, a star cell and a cup, each over its paragraph).
namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeTutorialTemplate {

// The shipped pages, in display order.
std::vector<std::string> Pages();
// Registers the popup and page builders (again: the same ones).
void Register();
// Lists the popup with a scene's windows, for phones and tablets.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeTutorialTemplate
