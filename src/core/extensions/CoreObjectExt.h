#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "base/Format.h"
#include "core/extensions/CoreStringExt.h"

namespace Corvane::Extensions {

// A colour of four 8-bit channels (the engine's 32-bit colour has this shape).
template <typename C>
concept Color32Like = requires(const C& c) {
    { c.r } -> std::convertible_to<std::uint8_t>;
    { c.a } -> std::convertible_to<std::uint8_t>;
} && sizeof(C{}.r) == 1;

// A colour of four float channels, nominally 0 to 1.
template <typename C>
concept ColorLike = requires(const C& c) {
    { c.r } -> std::convertible_to<float>;
    { c.a } -> std::convertible_to<float>;
} && std::is_floating_point_v<decltype(C{}.r)>;

namespace Detail {
std::string Colorize(const std::string& text, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
std::uint8_t ChannelToByte(float channel);
std::string Sized(const std::string& text, float size);
} // namespace Detail

class CoreObjectExt {
public:
    CoreObjectExt() = delete;

    template <typename T>
    static std::string ToGamehostJson(const T& obj) {
        return Detail::GamehostProvider().ToJson(obj);
    }
    template <typename T>
    static std::string ToLibraryJson(const T& obj) {
        return Detail::LibraryProvider().ToJson(obj);
    }
    // Deep copies through the two JSON forms; a copy holds only what the form carries.
    template <typename T, typename U>
    static T CopyByGamehostJson(const U& obj) {
        return Detail::GamehostProvider().FromJson<T>(ToGamehostJson(obj));
    }
    template <typename T, typename U>
    static T CopyByLibraryJson(const U& obj) {
        return Detail::LibraryProvider().FromJson<T>(ToLibraryJson(obj));
    }

    // "<color=#RRGGBBAA>text</color>", each channel as two upper-case hex digits.
    template <typename T, Color32Like C>
    static std::string ToStringColorize(const T& obj, const C& color) {
        return Detail::Colorize(TextOf(obj), color.r, color.g, color.b, color.a);
    }
    // Float channels are clamped to 0..1, scaled by 255 and rounded half to even.
    template <typename T, ColorLike C>
    static std::string ToStringColorize(const T& obj, const C& color) {
        return Detail::Colorize(TextOf(obj), Detail::ChannelToByte(color.r), Detail::ChannelToByte(color.g),
                                Detail::ChannelToByte(color.b), Detail::ChannelToByte(color.a));
    }
    // "<size=S>text</size>" with S the size's shortest float text.
    template <typename T>
    static std::string ToStringSized(const T& str, float size) {
        return Detail::Sized(TextOf(str), size);
    }

private:
    template <typename T>
    static std::string TextOf(const T& obj) {
        if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, const char*>) {
            return obj == nullptr ? std::string() : TextOf(*obj);
        } else if constexpr (std::is_convertible_v<T, const char*>) {
            return obj == nullptr ? std::string() : std::string(obj);
        } else {
            return Base::Format("{0}", obj);
        }
    }
};

} // namespace Corvane::Extensions
