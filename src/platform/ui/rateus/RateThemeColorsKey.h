/*
 * Lists the rate-us colour keys and pairs each one with the text name used to look it up. The enum
 * gives code a typed key and EnumNames gives the matching string, so a new key needs an entry in
 * both.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>

namespace Corvane::Platform {

// The colours of the theme setting "RateUs", looked up by these names.
enum class RateThemeColorsKey : std::int32_t {
    // The values are written out, so moving a line does not renumber the keys.
    image_blackout = 0,
    image_background = 1,
    image_button_yes = 2,
    image_button_yes_shadow = 3,
    image_button_no = 4,
    text_title = 5,
    text_description = 6,
    text_yes = 7,
    text_no = 8,
    image_button_no_pressed = 9,
    // The filtered rating window paints itself with the keys from here on. Their spelling is
    // repeated in the name strings, so a rename has to cover both places and the theme data.
    RateFiltredBackground = 10,
    RateFiltredContentBackground = 11,
    RateFiltredTitle = 12,
    RateFiltredDescription1 = 13,
    RateFiltredDescription2 = 14,
    RateFiltredButton1 = 15,
    RateFiltredButton2 = 16,
    RateFiltredButton1Text = 17,
    RateFiltredButton2Text = 18,
    RateFiltredClose = 19,
};

// The unnamed parameter only selects the overload for this enum; its value is not read.
constexpr auto EnumNames(RateThemeColorsKey) {
    using K = RateThemeColorsKey;
    // The array takes its length from the list, so a forgotten key still compiles.
    return std::to_array<Base::EnumName<K>>({
        {K::image_blackout, "image_blackout"},
        {K::image_background, "image_background"},
        {K::image_button_yes, "image_button_yes"},
        {K::image_button_yes_shadow, "image_button_yes_shadow"},
        {K::image_button_no, "image_button_no"},
        {K::text_title, "text_title"},
        {K::text_description, "text_description"},
        {K::text_yes, "text_yes"},
        {K::text_no, "text_no"},
        {K::image_button_no_pressed, "image_button_no_pressed"},
        {K::RateFiltredBackground, "RateFiltredBackground"},
        {K::RateFiltredContentBackground, "RateFiltredContentBackground"},
        {K::RateFiltredTitle, "RateFiltredTitle"},
        {K::RateFiltredDescription1, "RateFiltredDescription1"},
        {K::RateFiltredDescription2, "RateFiltredDescription2"},
        {K::RateFiltredButton1, "RateFiltredButton1"},
        {K::RateFiltredButton2, "RateFiltredButton2"},
        {K::RateFiltredButton1Text, "RateFiltredButton1Text"},
        {K::RateFiltredButton2Text, "RateFiltredButton2Text"},
        {K::RateFiltredClose, "RateFiltredClose"},
    });
}

} // namespace Corvane::Platform
