#include "engine/text/TextComponent.h"

#include <algorithm>

namespace Corvane::Engine {

namespace {
template <typename T> TextSettings With(TextSettings s, T TextSettings::*member, T value) {
    s.*member = value;
    return s;
}
} // namespace

float TextComponent::fontSize() const {
    return settings().enableAutoSizing ? FontSizeUsed() : settings().fontSize;
}
void TextComponent::SetFontSize(float v) {
    ChangeSettings(With(settings(), &TextSettings::fontSize, std::clamp(v, 0.0f, 500.0f)));
}
void TextComponent::SetEnableAutoSizing(bool v) {
    ChangeSettings(With(settings(), &TextSettings::enableAutoSizing, v));
}
void TextComponent::SetFontSizeMin(float v) {
    ChangeSettings(With(settings(), &TextSettings::fontSizeMin, std::clamp(v, 0.0f, 500.0f)));
}
void TextComponent::SetFontSizeMax(float v) {
    ChangeSettings(With(settings(), &TextSettings::fontSizeMax, std::clamp(v, 0.0f, 500.0f)));
}
void TextComponent::SetFontStyle(FontStyles v) {
    ChangeSettings(With(settings(), &TextSettings::fontStyle, v));
}
void TextComponent::SetCharacterSpacing(float v) {
    ChangeSettings(With(settings(), &TextSettings::characterSpacing, v));
}
void TextComponent::SetLineSpacing(float v) {
    ChangeSettings(With(settings(), &TextSettings::lineSpacing, v));
}
void TextComponent::SetAlignment(TextAlignmentOptions v) {
    ChangeSettings(With(settings(), &TextSettings::alignment, v));
}
void TextComponent::SetIsRightToLeftText(bool v) {
    ChangeSettings(With(settings(), &TextSettings::rightToLeft, v));
}
void TextComponent::SetOverflowMode(TextOverflowModes v) {
    ChangeSettings(With(settings(), &TextSettings::overflow, v));
}
void TextComponent::SetEnableWordWrapping(bool v) {
    ChangeSettings(With(settings(), &TextSettings::wordWrap, v));
}
void TextComponent::SetRichText(bool v) {
    ChangeSettings(With(settings(), &TextSettings::richText, v));
}
void TextComponent::SetOverrideColorTags(bool v) {
    ChangeSettings(With(settings(), &TextSettings::overrideColorTags, v));
}

} // namespace Corvane::Engine
