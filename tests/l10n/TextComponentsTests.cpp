/*
 * Checks the components that apply localized fonts, texts and mirrored layout to objects on a
 * canvas. The fixture builds a text provider, a language controller and a font controller from
 * data in memory, with one key in English and Arabic. Tests then add a component, start it by hand
 * or by stepping the harness where needed, and read the result from the text or transform. Several
 * switch the language through the controller, which has to reach components already on their
 * objects and be undone on the way back to English.
 */
#include "engine/text/DefaultFonts.h"
#include "engine/text/Text.h"
#include "engine_text/TextTestSupport.h"
#include "fakes/FakeResourcesProvider.h"
#include "l10n/ArabicFixers.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "l10n/LocalizedTextTextField.h"

#include <gtest/gtest.h>

namespace Corvane::Localization {
namespace {

using Testing::JsonFile;
using Testing::Lang;

class TextComponentsTest : public Engine::Testing::TextTest {
protected:
    // Builds from the bottom up: the provider is initialized before the controller that is given
    // it, and the controller before the font controller. The previous instance is read first, in
    // the initializer, so the destructor can put it back.
    TextComponentsTest() : _previous(ILocalizationController::Instance()) {
        auto provider = std::make_shared<LocalizationTextFileProvider>(
            Testing::FilesOf({JsonFile("en", {{"n", "Day 25"}}, true, false, {Lang("en")}),
                              JsonFile("ar", {{"n", "اليوم 25"}}, false, true, {Lang("ar")})},
                             false), // the files ask for Western digits
            nullptr, nullptr, nullptr);
        provider->Initialize();
        controller = std::make_shared<LocalizationController>(provider);
        controller->Initialize();
        auto file = std::make_shared<TextFontFile>();
        // The two entries differ in font and size, so a change of style shows in the text. The
        // first gives the size 17 and line spacing 1 that the font test reads back. A style other
        // than these two has no entry.
        file->Fonts = {{ProjectFontStyle::BodyDefault, Engine::DefaultFonts::Sans(), 2, 40, 17, 1, 0.5f},
                       {ProjectFontStyle::Title1Bold, Engine::DefaultFonts::Arabic(), 2, 40, 28, 0, 0}};
        auto settings = std::make_shared<TextFontsControllerSettings>();
        auto meta = std::make_shared<TextFontFileMeta>();
        // One font file serves both languages.
        meta->Languages = {"en", "ar"};
        // The lambda holds the file by shared pointer, so it lives as long as the reference does.
        meta->FontFileReference = [file] { return file; };
        settings->Fonts.push_back(meta);
        fonts = std::make_shared<TextFontsController>(
            controller, settings,
            TextFontsControllerSetup{std::make_shared<Fakes::FakeResourcesProvider>(), nullptr});
        fonts->Initialize();
    }
    ~TextComponentsTest() override { ILocalizationController::SetInstance(_previous); }

    std::shared_ptr<LocalizationController> controller;
    std::shared_ptr<TextFontsController> fonts;

private:
    std::shared_ptr<ILocalizationController> _previous;
};

TEST_F(TextComponentsTest, AFontStyleIsAppliedOnceAndOnlyWhenItChanges) {
    Engine::TextComponent* t = MakeText("x", {100, 40});
    auto* font = t->gameObject()->AddComponent<LocalizedTextFont>();
    int changes = 0;
    auto subscription = font->Changed().Subscribe([&changes] { ++changes; });
    font->StartUp();
    // A second start with the same style must not apply it again, so the count below stays at 1.
    font->StartUp();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(t->font(), Engine::DefaultFonts::Sans());
    EXPECT_EQ(t->fontSize(), 17);
    EXPECT_EQ(t->lineSpacing(), 1);
    // The style a new component already has, as the Sans font and size 17 above show, so setting
    // it raises no event.
    font->SetProjectFontStyle(ProjectFontStyle::BodyDefault);
    EXPECT_EQ(changes, 1);
    font->SetProjectFontStyle(ProjectFontStyle::Title1Bold);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(t->font(), Engine::DefaultFonts::Arabic());
    font->SetProjectFontStyle(ProjectFontStyle::CalloutBlack); // not in the file: the text keeps its font
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(t->font(), Engine::DefaultFonts::Arabic());
}

TEST_F(TextComponentsTest, AFontComponentTakesAChildTextOnlyOnAnInactiveView) {
    for (const bool active : {true, false}) {
        Engine::GameObject* holder = Engine::GameObject::Create("Holder", canvasObject->transform());
        Engine::GameObject* child = Engine::GameObject::Create("Child", holder->transform());
        auto* text = child->AddComponent<Engine::TextComponent>();
        // The state is set and the child text exists before the font component is added, so both
        // are in place whenever it looks for its text.
        holder->SetActive(active);
        auto* font = holder->AddComponent<LocalizedTextFont>();
        font->StartUp();
        // On an active holder the component finds no text of its own and stays without one; on an
        // inactive holder it takes the child's.
        EXPECT_EQ(font->textField(), active ? nullptr : text) << active;
    }
}

TEST_F(TextComponentsTest, TheBasicTextAlwaysUsesHinduDigitsInArabic) {
    Engine::GameObject* go = Engine::GameObject::Create("Basic", canvasObject->transform());
    auto* text = go->AddComponent<Engine::Text>();
    // Set before the component first runs, since this is the alignment it has to mirror in Arabic
    // and bring back in English.
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    auto* field = go->AddComponent<LocalizedTextField>();
    field->Key = "n";
    // One frame lets the component start and fill in the text; StartUp is not called by hand here.
    harness.Step();
    EXPECT_EQ(text->text(), "Day 25");
    controller->SetLanguage("ar");
    // U+0662 and U+0665 are the Arabic-Indic digits 2 and 5, so 25 is converted even though the
    // fixture's files ask for Western digits.
    EXPECT_NE(text->text().find("\u0662\u0665"), std::string::npos) << text->text();
    EXPECT_EQ(text->alignment(), Engine::TextAnchor::MiddleRight);
    // The object itself is flipped as well as the alignment, and both have to return with English.
    EXPECT_EQ(go->transform()->localScale().x, -1);
    controller->SetLanguage("en");
    EXPECT_EQ(text->alignment(), Engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(go->transform()->localScale().x, 1);
}

TEST_F(TextComponentsTest, TheRichTextFollowsTheFilesDigitsAndTheV2KeepsLogicalOrder) {
    Engine::TextComponent* t = MakeText("", {200, 40});
    auto* field = t->gameObject()->AddComponent<LocalizedTextTextField>();
    field->Key = "n";
    field->StartUp();
    Engine::TextComponent* v2Text = MakeText("", {200, 40}, {0, 50});
    auto* v2 = v2Text->gameObject()->AddComponent<LocalizedTextTextFieldV2>();
    v2->SetKey("n");
    v2->StartUp();
    controller->SetLanguage("ar");
    EXPECT_NE(t->text().find("25"), std::string::npos) << t->text(); // the files ask for Western digits
    // This component leaves the drawing order to the text component through its right-to-left
    // flag. The flag must be cleared again for English, or "Day 25" would be laid out from the
    // right.
    EXPECT_TRUE(v2Text->isRightToLeftText());
    EXPECT_NE(v2Text->text().find("25"), std::string::npos) << v2Text->text();
    controller->SetLanguage("en");
    EXPECT_FALSE(v2Text->isRightToLeftText());
    EXPECT_EQ(v2Text->text(), "Day 25");
}

TEST_F(TextComponentsTest, ARectMirrorsAndRestores) {
    Engine::GameObject* go = Engine::GameObject::Create("Rect", canvasObject->transform());
    go->rectTransform()->SetPivot({0.2f, 0.5f});
    go->rectTransform()->SetAnchoredPosition({30, 4});
    auto* mirror = go->AddComponent<LocalizedRectTransform>();
    mirror->NeedInversePosition = true;
    controller->SetLanguage("ar");
    // The pivot is mirrored within the rect, 1 - 0.2 = 0.8, and compared with float tolerance
    // because the subtraction may round. The position only changes sign, from 30 to -30, so it is
    // compared exactly.
    EXPECT_FLOAT_EQ(go->rectTransform()->pivot().x, 0.8f);
    EXPECT_EQ(go->rectTransform()->anchoredPosition().x, -30);
    controller->SetLanguage("en");
    EXPECT_FLOAT_EQ(go->rectTransform()->pivot().x, 0.2f);
    EXPECT_EQ(go->rectTransform()->anchoredPosition().x, 30);
}

} // namespace
} // namespace Corvane::Localization
