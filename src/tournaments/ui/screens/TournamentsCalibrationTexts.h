#pragma once

#include "engine/Color.h"

#include <functional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Tournaments::TournamentsCalibrationTexts {

// What the games-left line is made of: the two keys, the language's texts,
// whether it is Arabic (and then how a part is shaped) and the two theme
// colours.
struct LabelSource {
    std::string OneLevelLeftKey;
    std::string ManyLevelsLeftKey;
    std::function<std::string(std::string_view key)> Text;
    bool IsArabic = false;
    // Shapes a part for right-to-left display; empty: kept as it is.
    std::function<std::string(std::string_view)> ShapeArabic;
    Engine::Color Title;
    Engine::Color Description;
};

// The calibration screen's games-left line: the whole line in the
// description's alpha, the part the text marks with "<c_desc_h>" in the
// title colour, the count in place of {0} when it is not 1. A text whose
// format is broken shows as it is. Arabic: the part before the mark, a line
// break, then the marked part coloured and whatever followed it.
std::string GetLabelText(int count, const LabelSource& source);

// A text formatted with one argument; a stray brace or a missing argument
// leaves it as it is.
std::string FormatTolerant(std::string_view text, int value);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsCalibrationTexts
