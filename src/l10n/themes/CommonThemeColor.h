/*
 * Declares the colour and sprite keys of a theme's common list, and pairs each with the text it is
 * looked up by. The EnumNames overloads are picked by the type of their argument, whose value is
 * never read.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>

namespace Corvane::Localization {

// The colour keys every theme holds in its common list; a key is the
// member's name (Base::NameOf).
enum class CommonThemeColor {
    // Values are written out with gaps between groups, so a new key can join its group without
    // shifting the others.
    None = 0,
    MainColor = 10,
    Separator = 11,
    Background = 30,
    Background2 = 31,
    Label = 50,
    Label2 = 51,
    Label3 = 52,
    Label4 = 53,
    CalloutText = 54,
    VaneBlue = 70,
    VaneGray = 71,
    VaneOrange = 72,
    VaneGreen = 73,
    VaneRed = 74,
    VanePink = 75,
    VaneIndigo = 76,
    VaneYellow = 77,
    VaneGray1 = 90,
    VaneGray2 = 91,
    VaneGray3 = 92,
    VaneGray4 = 93,
    VaneGray5 = 94,
    BackgroundTransparent = 110,
};

// A member added to the enum needs a row here too, or it has no name to serve as its key.
constexpr auto EnumNames(CommonThemeColor) {
    using C = CommonThemeColor;
    return std::to_array<Base::EnumName<C>>({
        {C::None, "None"},
        {C::MainColor, "MainColor"},
        {C::Separator, "Separator"},
        {C::Background, "Background"},
        {C::Background2, "Background2"},
        {C::Label, "Label"},
        {C::Label2, "Label2"},
        {C::Label3, "Label3"},
        {C::Label4, "Label4"},
        {C::CalloutText, "CalloutText"},
        {C::VaneBlue, "VaneBlue"},
        {C::VaneGray, "VaneGray"},
        {C::VaneOrange, "VaneOrange"},
        {C::VaneGreen, "VaneGreen"},
        {C::VaneRed, "VaneRed"},
        {C::VanePink, "VanePink"},
        {C::VaneIndigo, "VaneIndigo"},
        {C::VaneYellow, "VaneYellow"},
        {C::VaneGray1, "VaneGray1"},
        {C::VaneGray2, "VaneGray2"},
        {C::VaneGray3, "VaneGray3"},
        {C::VaneGray4, "VaneGray4"},
        {C::VaneGray5, "VaneGray5"},
        {C::BackgroundTransparent, "BackgroundTransparent"},
    });
}

// Background has the same number and name as the colour key, so only the enum type tells the two
// apart.
enum class CommonThemeSprite { None = 0, Background = 30, Background2 = 31 };

constexpr auto EnumNames(CommonThemeSprite) {
    using S = CommonThemeSprite;
    return std::to_array<Base::EnumName<S>>(
        {{S::None, "None"}, {S::Background, "Background"}, {S::Background2, "Background2"}});
}

} // namespace Corvane::Localization
