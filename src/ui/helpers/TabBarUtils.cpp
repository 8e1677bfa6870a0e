/*
 * Builds the fixed list of tab bar buttons, by value, so a caller may change its copy.
 */
#include "ui/helpers/TabBarUtils.h"

namespace Corvane::Tallyrun::UI::TabBarUtils {

std::vector<UiElements::TabBarButtonType> GetButtons() {
    using UiElements::TabBarButtonType;
    return {TabBarButtonType::Main, TabBarButtonType::DailyChallenge, TabBarButtonType::Me};
}

} // namespace Corvane::Tallyrun::UI::TabBarUtils
