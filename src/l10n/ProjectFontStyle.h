/*
 * Defines the styles that text components pass to the fonts controller to get a font, and pairs
 * each with its name as text. The enumeration and the table are separate lists, so a new style has
 * to be added to both and the array length raised.
 */
#pragma once

#include <array>

#include "base/EnumNames.h"

namespace Corvane::Localization {

// The font styles by which text views ask for their font.
enum class ProjectFontStyle {
    // Values follow position, from 0 to 38 for Title3Bold. A style inserted after BodyBlack (4)
    // would move CalloutDefault from 5 to 6 and shift all later ones, which matters wherever a
    // style is kept as a number.
    BodyDefault = 0, BodyBold, BodyItalic, BodyBoldItalic, BodyBlack,
    CalloutDefault, CalloutBold, CalloutItalic, CalloutBoldItalic, CalloutBlack,
    Caption1Default, Caption1Bold, Caption1Italic, Caption1BoldItalic,
    Caption2Default, Caption2Bold, Caption2Italic, Caption2BoldItalic,
    // Families differ in size, so a variant cannot be reached by arithmetic: CalloutDefault + 1 is
    // CalloutBold, but Caption3Medium + 1 is FootnoteDefault.
    Caption3Medium,
    FootnoteDefault, FootnoteBold, FootnoteItalic, FootnoteBoldItalic, FootnoteMedium,
    LargeTitleDefault, LargeTitleBold, ExtraTitleBold, HeadlineBold, HeadlineBoldItalic,
    SubheadlineDefault, SubheadlineBold, SubheadlineItalic, SubheadlineBoldItalic,
    Title1Default, Title1Bold, Title2Default, Title2Bold, Title3Default, Title3Bold,
};

// The argument's value is unused; its type selects this overload. More than 39 entries fail to
// compile, while fewer may still compile and leave trailing entries that name no style.
constexpr std::array<Base::EnumName<ProjectFontStyle>, 39> EnumNames(ProjectFontStyle) {
    using S = ProjectFontStyle;
    return {{{S::BodyDefault, "BodyDefault"}, {S::BodyBold, "BodyBold"}, {S::BodyItalic, "BodyItalic"},
             {S::BodyBoldItalic, "BodyBoldItalic"}, {S::BodyBlack, "BodyBlack"},
             {S::CalloutDefault, "CalloutDefault"}, {S::CalloutBold, "CalloutBold"},
             {S::CalloutItalic, "CalloutItalic"}, {S::CalloutBoldItalic, "CalloutBoldItalic"},
             {S::CalloutBlack, "CalloutBlack"}, {S::Caption1Default, "Caption1Default"},
             {S::Caption1Bold, "Caption1Bold"}, {S::Caption1Italic, "Caption1Italic"},
             {S::Caption1BoldItalic, "Caption1BoldItalic"}, {S::Caption2Default, "Caption2Default"},
             {S::Caption2Bold, "Caption2Bold"}, {S::Caption2Italic, "Caption2Italic"},
             {S::Caption2BoldItalic, "Caption2BoldItalic"}, {S::Caption3Medium, "Caption3Medium"},
             {S::FootnoteDefault, "FootnoteDefault"}, {S::FootnoteBold, "FootnoteBold"},
             {S::FootnoteItalic, "FootnoteItalic"}, {S::FootnoteBoldItalic, "FootnoteBoldItalic"},
             {S::FootnoteMedium, "FootnoteMedium"}, {S::LargeTitleDefault, "LargeTitleDefault"},
             {S::LargeTitleBold, "LargeTitleBold"}, {S::ExtraTitleBold, "ExtraTitleBold"},
             {S::HeadlineBold, "HeadlineBold"}, {S::HeadlineBoldItalic, "HeadlineBoldItalic"},
             {S::SubheadlineDefault, "SubheadlineDefault"}, {S::SubheadlineBold, "SubheadlineBold"},
             {S::SubheadlineItalic, "SubheadlineItalic"}, {S::SubheadlineBoldItalic, "SubheadlineBoldItalic"},
             {S::Title1Default, "Title1Default"}, {S::Title1Bold, "Title1Bold"},
             {S::Title2Default, "Title2Default"}, {S::Title2Bold, "Title2Bold"},
             {S::Title3Default, "Title3Default"}, {S::Title3Bold, "Title3Bold"}}};
}

} // namespace Corvane::Localization
