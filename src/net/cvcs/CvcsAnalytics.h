#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The reports of the content-file service (module "cvcs", version "1.3.0"),
// sent without consent parameters.
namespace Corvane::CVCS::Analytics {

inline constexpr std::string_view ModuleName = "cvcs";
inline constexpr std::string_view Version = "1.3.0";

enum class GameHandledException {
    no_data,
    invalid_value,
    parse_error,
    no_file,
    read_exception,
    write_exception
};

constexpr auto EnumNames(GameHandledException) {
    using enum GameHandledException;
    return std::to_array<Base::EnumName<GameHandledException>>({{no_data, "no_data"},
                                                                {invalid_value, "invalid_value"},
                                                                {parse_error, "parse_error"},
                                                                {no_file, "no_file"},
                                                                {read_exception, "read_exception"},
                                                                {write_exception, "write_exception"}});
}

// "game_handled_exception"; `object` and `message` only when given.
void SendGameHandledException(std::string_view source, GameHandledException reason,
                              std::optional<std::string_view> object,
                              std::optional<std::string_view> message);
// "cvcs_crcfail" for the content host that served the file.
void SendCrcFailed(std::string_view path, std::uint32_t expectedCrc, std::uint32_t calculatedCrc,
                   std::string_view cdn);

} // namespace Corvane::CVCS::Analytics
