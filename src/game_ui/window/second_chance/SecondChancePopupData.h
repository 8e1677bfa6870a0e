#pragma once

#include "engine/Color.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::GameUi {

// What the second-chance popup shows and does, built once by the controller.
// Equal records show the same; the actions compare by whether they are set,
// as std::function has no identity to compare.
struct SecondChancePopupData {
    std::string StageText; // the stage line is hidden when empty
    std::string AddsText;
    std::string ContinueText;
    std::string DescriptionText;
    Engine::Color ContinueButtonColor;
    Engine::Color ContinueButtonTextColor;
    bool UseRewardIcon = false;
    // The texts are shaped for Arabic and the description's lines re-ordered.
    bool RightToLeft = false;
    std::function<void()> Continue; // may be empty; the popup stays open
    std::function<void()> Cancel;   // may be empty; the popup closes after it
    // Localisation keys; none keeps the view's own.
    std::optional<std::string> TitleText;
    std::optional<std::string> CancelText;

    bool operator==(const SecondChancePopupData& other) const {
        return StageText == other.StageText && AddsText == other.AddsText &&
               ContinueText == other.ContinueText && DescriptionText == other.DescriptionText &&
               ContinueButtonColor == other.ContinueButtonColor &&
               ContinueButtonTextColor == other.ContinueButtonTextColor &&
               UseRewardIcon == other.UseRewardIcon && RightToLeft == other.RightToLeft &&
               static_cast<bool>(Continue) == static_cast<bool>(other.Continue) &&
               static_cast<bool>(Cancel) == static_cast<bool>(other.Cancel) && TitleText == other.TitleText &&
               CancelText == other.CancelText;
    }
};

} // namespace Corvane::Tallyrun::GameUi
