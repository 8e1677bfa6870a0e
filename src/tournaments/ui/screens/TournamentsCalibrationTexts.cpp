/*
 * Builds the games-left line as rich text: picks the singular or plural key, fetches its text,
 * turns the marks into colour tags and puts in the count. Most languages have the marks replaced
 * in place; Arabic is cut at the marks and shaped part by part, so the shaper never sees a tag. No
 * state is kept between calls.
 */
#include "tournaments/ui/screens/TournamentsCalibrationTexts.h"

#include "base/Exceptions.h"
#include "base/Format.h"

#include <cstdio>

namespace Corvane::Tallyrun::Tournaments::TournamentsCalibrationTexts {

namespace {

constexpr std::string_view Open = "<c_desc_h>";
constexpr std::string_view Close = "</c_desc_h>";

// A channel as two upper-case hex digits, cut (not rounded): 0.5 is 7F.
std::string Hex(float channel) {
    // Clamping keeps the value within 0 to 255, so two digits and the terminator fit the buffer.
    const float clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(clamped * 255.0f));
    return digits;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on after the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string Shape(const LabelSource& source, std::string_view text) {
    return source.ShapeArabic ? source.ShapeArabic(text) : std::string(text);
}

} // namespace

std::string FormatTolerant(std::string_view text, int value) {
    try {
        return Base::Format(text, value);
    } catch (const Base::FormatException&) {
        return std::string(text);
    }
}

std::string GetLabelText(int count, const LabelSource& source) {
    // The title gives its red, green and blue but not its alpha; the description gives its alpha
    // alone.
    const std::string colourTag =
        "<color=#" + Hex(source.Title.r) + Hex(source.Title.g) + Hex(source.Title.b) + ">";
    const std::string alphaTag = "<alpha=#" + Hex(source.Description.a) + ">";
    std::string text = source.Text
                           ? source.Text(count == 1 ? source.OneLevelLeftKey : source.ManyLevelsLeftKey)
                           : std::string();
    if (!source.IsArabic) {
        // The tags hold no braces, so the formatting that follows leaves them whole.
        ReplaceAll(text, Open, colourTag);
        ReplaceAll(text, Close, "</color>" + alphaTag);
        // A count of 1 has a text of its own and is not formatted; 0 takes the plural text and
        // shows as a number.
        if (count != 1) {
            text = FormatTolerant(text, count);
        }
        return alphaTag + text;
    }
    const std::size_t open = text.find(Open);
    // The closing mark is searched for after the opening one, so a stray earlier one is not paired
    // with it.
    const std::size_t close =
        open == std::string::npos ? std::string::npos : text.find(Close, open + Open.size());
    if (open == std::string::npos || close == std::string::npos) {
        return alphaTag + text;
    }
    const std::string head = Shape(source, std::string_view(text).substr(0, open));
    // The opening mark is 10 characters and the closing one 11: with open at 5 and close at 20,
    // the inner part is characters 15 to 19 and the rest starts at 31. The count goes in after
    // shaping.
    std::string inner =
        Shape(source, std::string_view(text).substr(open + Open.size(), close - open - Open.size()));
    if (count != 1) {
        inner = FormatTolerant(inner, count);
    }
    // The tail after the mark is kept, in the description's alpha.
    const std::string_view rest = std::string_view(text).substr(close + Close.size());
    std::string line = head + "\n" + colourTag + inner + "</color>";
    if (!rest.empty()) {
        line += alphaTag + Shape(source, rest);
    }
    return alphaTag + line;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsCalibrationTexts
