/*
 * Wraps text in rich-text colour tags: a single helper assembles the string, and the public
 * functions differ in the colour name they pass.
 */
#include "ui/helpers/DebugStringExtension.h"

namespace Corvane::Tallyrun::UI::DebugStringExtension {

namespace {

// The text goes in as it is, so an empty text still yields the tag pair.
std::string Colored(std::string_view color, std::string_view text) {
    std::string out = "<color=";
    out.append(color).append(">").append(text).append("</color>");
    return out;
}

} // namespace

std::string Red(std::string_view text) {
    return Colored("red", text);
}
std::string Green(std::string_view text) {
    return Colored("green", text);
}
std::string Yellow(std::string_view text) {
    return Colored("yellow", text);
}
std::string Blue(std::string_view text) {
    return Colored("blue", text);
}
std::string Pink(std::string_view text) {
    return Colored("magenta", text);
}

} // namespace Corvane::Tallyrun::UI::DebugStringExtension
