/*
 * Starts localisation for a chosen device language and builds a page with a title, a wrapped
 * paragraph and a label holding a formatted number. StartLocalization feeds a fixed language to
 * the shared services and adds the gallery's own texts to their controller. BuildTextsPage then
 * creates the keyed texts with their components disabled, and StartAfterLayout, attached to the
 * canvas, enables and starts them on its second update. The number label differs: its string is
 * complete when the page is built, and only its font waits.
 */
#include "ui/gallery/TextsPage.h"

#include "base/Format.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "l10n/AdditionalLocalizationTextFileProvider.h"
#include "l10n/ArabicFixers.h"
#include "l10n/ArabicSupport.h"
#include "l10n/LocalizedTextTextField.h"
#include "net/OfflineResourcesProvider.h"
#include "ui/gallery/PageParts.h"

namespace Corvane::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Localization;

// The device as the gallery's --lang describes it.
class FixedLanguageDetector final : public ILanguageDetector {
public:
    // The first part of the formatted code is read unconditionally, so FormatLangCode has to
    // return at least one; the second is read only if present.
    explicit FixedLanguageDetector(const std::string& code) {
        const FormattedLangCode formatted = LocalizationTextFileProviderBase::FormatLangCode(code);
        _language = LocalizationLanguage(formatted.Parts[0],
                                         formatted.Parts.size() > 1 ? formatted.Parts[1] : "", "");
    }
    std::vector<std::string> GetLocalizationCodes() override { return {_language.ToString()}; }
    std::vector<LocalizationLanguage> GetLanguages() override { return {_language}; }

private:
    LocalizationLanguage _language;
};

// Starts the page's localised texts once the first frame has laid the page
// out, so that lines are cut for the real widths.
class StartAfterLayout final : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<StartAfterLayout>& d) { d.Base<Behaviour>(); }

protected:
    void Update() override {
        // The counter is raised before the test: the first update gives 1 and returns, the second
        // gives 2 and does the work, and later ones return again. The fields are therefore started
        // exactly once.
        if (++_frames != 2) {
            return;
        }
        for (auto* field : gameObject()->GetComponentsInChildren<LocalizedTextTextField>(true)) {
            // BuildTextsPage left these disabled, so each is enabled before its StartUp is called.
            field->SetEnabled(true);
            field->StartUp();
        }
        for (auto* font : gameObject()->GetComponentsInChildren<LocalizedTextFont>(true)) {
            font->SetEnabled(true);
            font->StartUp();
        }
    }

private:
    int _frames = 0;
};

// A text stretched across its parent's width, `top` below its top edge.
TextComponent* TextRow(const char* name, Transform* parent, float top, float height) {
    // With top 18 and height 40 the offsets become -58 and -18, measured from the parent's top
    // edge. No font is chosen here; it comes from the localised component the caller adds.
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rect = go->rectTransform();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetOffsetMin({20, -(top + height)});
    rect->SetOffsetMax({-20, -top});
    auto* text = go->AddComponent<TextComponent>();
    text->SetAlignment(TextAlignmentOptions::TopLeft);
    text->SetColor(Color::FromBytes(0x20, 0x24, 0x30));
    text->SetEnableWordWrapping(true);
    return text;
}

} // namespace

GalleryLocalization StartLocalization(const std::filesystem::path& assets,
                                      const std::string& deviceLanguage) {
    GalleryLocalization started;
    started.Services =
        LocalizationAssets::Start(assets, std::make_shared<FixedLanguageDetector>(deviceLanguage),
                                  std::make_shared<Net::OfflineResourcesProvider>());
    auto texts = std::make_shared<AdditionalLocalizationTextFileProvider>(
        "Gallery", "Gallery",
        LocalizationAssets::LoadTextFiles(assets / "gallery" / "texts" / "files.json",
                                          assets / "gallery" / "texts"));
    // The provider is initialised with the controller's current language before it is handed over,
    // so the services must already be started.
    texts->Initialize(started.Services.Controller->GetActual());
    started.Services.Controller->TryAddAdditionalProvider(texts);
    // The move comes last because the two calls above still use the pointer.
    started.GalleryTexts = std::move(texts);
    return started;
}

GameObject* BuildTextsPage(const LocalizationControllerBase& localization) {
    GameObject* canvasObject = GameObject::Create("TextsPage");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({375, 667});
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);

    RectTransform* background =
        Panel("Background", canvasObject->transform(), Color::FromBytes(0xF4, 0xF1, 0xEA));
    background->Stretch();
    // Mirrored as a window is while the language is right to left; the
    // texts mirror themselves back.
    background->gameObject()->AddComponent<TransformArabicFixer>();
    // A child of the background, so the header and its title lie under the same mirroring
    // component as the rest of the page.
    RectTransform* header = Panel("Header", background, Color::FromBytes(0x2F, 0x80, 0xED));
    header->SetAnchorMin({0, 1});
    header->SetAnchorMax({1, 1});
    header->SetPivot({0.5f, 1});
    header->SetOffsetMin({0, -72});
    header->SetOffsetMax({0, 0});

    TextComponent* title = TextRow("Title", header, 18, 40);
    title->SetColor(Color::FromBytes(0xFF, 0xFF, 0xFF));
    auto* titleField = title->gameObject()->AddComponent<LocalizedTextTextField>();
    titleField->Key = "gallery_title";
    // Stays off until StartAfterLayout enables it, which leaves time to set the key and style
    // first. A field left disabled here without that component would never be started by this
    // page.
    titleField->SetEnabled(false);
    titleField->FontStyle = ProjectFontStyle::Title1Bold;

    // The paragraph spans 100 to 420 below the top, leaving 28 units under the 72-unit header and
    // 20 above the number row at 440.
    TextComponent* paragraph = TextRow("Paragraph", background, 100, 320);
    auto* paragraphField = paragraph->gameObject()->AddComponent<LocalizedTextTextField>();
    paragraphField->Key = "gallery_paragraph";
    paragraphField->SetEnabled(false);
    paragraphField->FontStyle = ProjectFontStyle::BodyDefault;
    // Only the paragraph asks for line order fixing; it is the one text here with room for many
    // lines, and where they break depends on the laid-out width.
    paragraphField->NeedFixLinesOrder = true;
    paragraphField->NeedFixLinesOrderDynamically = true;

    // A text built in code: formatted, then shaped, as screens do with
    // numbers; its font and mirroring come from the font-only components.
    TextComponent* number = TextRow("Number", background, 440, 40);
    auto* numberFont = number->gameObject()->AddComponent<LocalizedTextFont>();
    numberFont->SetEnabled(false);
    numberFont->FontStyle = ProjectFontStyle::HeadlineBold;
    numberFont->NeedArabicScaleInverse = false;
    number->gameObject()->AddComponent<TextArabicFixer>();
    // The string is looked up and formatted right now, in the language active during this call, so
    // localisation has to be running before the page is built.
    std::string label = Base::Format(localization.GetValueByKey("gallery_number_label"),
                                     localization.NumberFormatter()->FormatNumber(std::int64_t{1200000}));
    if (localization.IsArabic()) {
        // Shaping runs on the finished label, with the number already inserted, so that text and
        // digits are treated as one string. Other languages skip this step and keep the formatted
        // text as it is.
        label = ArabicSupport::Fix(label, false, localization.UseHindu());
    }
    number->SetText(label);
    // Sits on the canvas object because it searches its own children, and the title, paragraph and
    // number are all below it.
    canvasObject->AddComponent<StartAfterLayout>();
    return canvasObject;
}

} // namespace Corvane::Gallery
