#pragma once

#include <cstdint>
#include <string_view>

// The module's identity as its reports and saved files name it.
namespace Corvane::Tallyrun::Events::BookStory::Constants {

inline constexpr std::string_view EventTypeName = "book";
inline constexpr std::uint32_t EventTypeId = 103;
inline constexpr std::string_view ModuleVersion = "1.7.4";
inline constexpr std::string_view ModuleDirectory = "com.corvane.events.bookstory";

} // namespace Corvane::Tallyrun::Events::BookStory::Constants
