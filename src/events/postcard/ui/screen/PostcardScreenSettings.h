#pragma once

#include "events/postcard/ui/viewer/PostcardViewerRules.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// What the event screen's settings asset sets of the screen:
//   {"Difficulties": [{"Difficulty": 0, "BackgroundColor": "#FFF4E8", "MainColor": "#FFB32E",
//                      "ProgressBackgroundColor": "#E0C9A8"}, ...],
//    "SelectedItemDifficult": 9, "WithFade": true,
//    "Backgrounds": [{"BackgroundId": 1, "TemplateTransform": "Postcard/CellStars"}, ...]}
// A colour missing or unreadable keeps its default (white, white, grey); a
// decoration without a template name is left out.
struct PostcardScreenSettingsValues {
    std::vector<PostcardViewerRules::DifficultySetting> Difficulties;
    std::vector<PostcardViewerRules::BackgroundSetting> Backgrounds;
    std::uint32_t SelectedItemDifficult = 0;
    bool WithFade = false;
};

// None when `json` is not a JSON object.
std::optional<PostcardScreenSettingsValues> ReadScreenSettings(std::string_view json);

} // namespace Corvane::Tallyrun::Events::Postcard
