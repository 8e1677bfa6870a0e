#pragma once

#include <string>
#include <string_view>

// Coloured texts for development logs and debug screens.
namespace Corvane::Tallyrun::UI::DebugStringExtension {

std::string Red(std::string_view text);
std::string Green(std::string_view text);
std::string Yellow(std::string_view text);
std::string Blue(std::string_view text);
// Magenta.
std::string Pink(std::string_view text);

} // namespace Corvane::Tallyrun::UI::DebugStringExtension
