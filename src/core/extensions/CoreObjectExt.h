#pragma once

#include "base/Format.h"
#include "core/json/LibraryJsonProvider.h"

#include <cstdint>
#include <string>

namespace Corvane::Extensions {

// JSON texts and deep copies of values, and rich-text tags around a value's
// text. A value takes part in JSON through its nlohmann-json conversion (see
// core/json/IJsonProvider.h); a copy holds only what that form carries.
namespace CoreObjectExt {

// The compact text GamehostJsonProvider writes.
template <typename T> std::string ToGamehostJson(const T& obj) {
    return Json::GamehostJsonProvider().ToJson(obj);
}

// The text LibraryJsonProvider writes, without indentation.
template <typename T> std::string ToLibraryJson(const T& obj) {
    return Json::LibraryJsonProvider().ToJson(obj);
}

// Written and read back by the engine's form, which holds objects only:
// anything else throws JsonException, as the providers' errors pass through.
template <typename T, typename U> T CopyByGamehostJson(const U& obj) {
    const Json::GamehostJsonProvider json;
    return json.FromJson<T>(json.ToJson(obj));
}

template <typename T, typename U> T CopyByLibraryJson(const U& obj) {
    const Json::LibraryJsonProvider json;
    return json.FromJson<T>(json.ToJson(obj));
}

// "<color=#RRGGBBAA>text</color>" with the channels of 0xRRGGBBAA as two
// upper-case hexadecimal digits each; a null text is empty. The colour of
// float channels is in engine/core/CoreObjectColorExt.h.
std::string ToStringColorize(const Base::FormatValue& obj, std::uint32_t color);

// "<size=N>text</size>", N written as Base::Format writes a float.
std::string ToStringSized(const Base::FormatValue& str, float size);

} // namespace CoreObjectExt

} // namespace Corvane::Extensions
