#pragma once

#include "l10n/ArabicTaggedString.h"
#include "l10n/LocalizedTextComponent.h"

#include <optional>
#include <string>

namespace Corvane::Localization {

// Text by key on the rich text, with font, right-to-left layout, shaping
// and line re-ordering. Before its start-up the key is stored only.
class LocalizedTextTextField final : public LocalizedTextComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<LocalizedTextTextField>& d);

    // The width change (and the least width) that counts for line re-ordering.
    static constexpr float RectTransformSizeDelta = 0.1f;

    std::string Key;
    bool NeedUpdateFonts = true;
    bool NeedArabicFix = true;
    bool NeedArabicScaleInverse = true;
    bool NeedPreserveTags = false;
    // A wrapping text component always has its lines re-ordered, following
    // its width; these ask for it on a text that does not wrap.
    bool NeedFixLinesOrder = false;
    bool NeedFixLinesOrderDynamically = false;
    bool UseHinduIfPossible = true;
    bool NeedInversePosition = false;
    ProjectFontStyle FontStyle = ProjectFontStyle::BodyDefault;

    const std::string& KeyProperty() const { return Key; }
    void SetKeyProperty(std::string key);
    ProjectFontStyle projectFontStyle() const override { return FontStyle; }
    void SetProjectFontStyle(ProjectFontStyle style) override { ChangeFontStyle(FontStyle, style); }
    void UpdateFonts() override;
    // Runs once (see LocalizedTextFont::StartUp).
    void StartUp() { StartUpOnce(false); }
    void UpdateTextValue();
    void FixArabicLinesOrder(const std::string& text = {});

protected:
    void Start() override { StartUp(); }
    void OnRectTransformDimensionsChange() override;
    void OnLanguageChange() override { UpdateTextValue(); }
    void OnTextComponentsUpdate() override { UpdateTextValue(); }

private:
    // Shaped right-to-left lines come out last first once the text wraps.
    bool FixesLinesOrder() const;
    bool FixesLinesOrderDynamically() const;

    std::string _arabicTextWithoutBreaks;
    float _previousTransformWidth = 0;
    bool _hasDelayedLinesOrderFix = false;
    std::optional<ArabicTaggedString> _taggedString;
};

// Text by key that leaves right-to-left drawing to the text component
// (logical order, right-to-left mode on).
class LocalizedTextTextFieldV2 final : public LocalizedTextComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<LocalizedTextTextFieldV2>& d);

    bool NeedArabicFix = true;
    bool NeedScaleInverse = true;
    bool NeedPreserveTags = false;
    bool NeedInversePosition = false;
    ProjectFontStyle FontStyle = ProjectFontStyle::BodyDefault;

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    ProjectFontStyle projectFontStyle() const override { return FontStyle; }
    void SetProjectFontStyle(ProjectFontStyle style) override { ChangeFontStyle(FontStyle, style); }
    void StartUp() { StartUpOnce(false); }
    void UpdateTextValue();

protected:
    void Start() override { StartUp(); }
    void OnLanguageChange() override { UpdateTextValue(); }
    void OnTextComponentsUpdate() override { UpdateTextValue(); }

private:
    std::string _key;
};

} // namespace Corvane::Localization
