/*
 * Opens a sample tutorial popup of three pages, each with a coloured block of art over a
 * description. OpenTutorial fills the shared settings first, then builds the page templates under
 * the context's template parent and hands both to the windows manager. Pages carry a localization
 * key instead of text; the settings' translator turns a key into text when it is called.
 */
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/gallery/EventsPopupSamples.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core::Gallery {

namespace {

using Engine::Color;
using Engine::RectTransform;
namespace P = CommonPopupTemplateParts;

// A page template: the module's art (a block of `art` height in `color`)
// over the description found by `key`.
template <typename Page>
Page* MakePage(const EventsPopupsContext& c, const char* key, float art, Color color) {
    // The object is created under the context's template parent, and the caller gets a plain
    // pointer that it does not own.
    auto* object = Engine::GameObject::Create("SamplePage", c.Templates);
    auto* page = object->AddComponent<Page>();
    page->_rt = object->rectTransform();
    page->_localizationKey = key;
    // The height above the description: the art plus a gap of 16, so 136 for art of 120. The
    // description's offset below uses the same sum, and the two must change together.
    page->_additionalHeight = art + 16;
    RectTransform* picture = Engine::GameObject::Create("Art", object->transform())->rectTransform();
    // Anchors and pivot all sit at the top centre, so the art hangs down from the page's top edge
    // and stays centred at any page width.
    picture->SetAnchorMin({0.5f, 1});
    picture->SetAnchorMax({0.5f, 1});
    picture->SetPivot({0.5f, 1});
    picture->SetSizeDelta({art, art});
    P::Rounded(picture, color);
    RectTransform* text = P::TopBlock("Description", object->transform(), 40);
    text->SetAnchoredPosition({0, -(art + 16)});
    page->_description = P::Text(text, 16, P::Themed("um_ev_core_popup_text", Color::FromBytes(0x4A, 0x50, 0x60)),
                                 Localization::ProjectFontStyle::BodyDefault);
    return page;
}

// The page texts in the page's language; Arabic lines are reflowed.
GetTutorialSlideTranslation Translator(const EventsPopupsContext& c) {
    const bool arabic = c.Texts.IsArabic();
    // The context is captured by reference, so it must outlive every use of the translator. The
    // Arabic flag is read once, when the translator is made, while the text is looked up at each
    // call.
    return [&c, arabic](const std::string& key) { return std::pair{c.Text(key.c_str()), arabic}; };
}

// Works for any settings type that has these fields; the page templates are left to the caller.
template <typename Settings>
void Fill(Settings& s, EventsPopupsContext& c, const char* title) {
    s.LocalizedTitle = c.Text(title);
    s.LocalizedButtonNext = c.Text("gallery_events_next");
    s.LocalizedButtonDone = c.Text("gallery_events_done");
    s.Translator = Translator(c);
    s.AnalyticsEventMeta = c.Meta;
    // Index 0 is printed as "page 1". The printer is copied, so this callback does not depend on
    // the context.
    s.OnPageChanged = [print = c.Print](int index) { print("page " + std::to_string(index + 1)); };
    s.SoundClick = c.Printer("sound click");
    s.OnClosed = c.Printer("closed");
}

void OpenTutorial(EventsPopupsContext& c) {
    CommonTutorialPopupSettings s;
    Fill(s, c, "gallery_events_tutorial_title");
    // Each opening builds three new page templates, listed in the order of their keys.
    s.PagesTemplates = {MakePage<CommonTutorialSliderPage>(c, "gallery_events_tutorial_page_1", 120, SampleOrange),
                        MakePage<CommonTutorialSliderPage>(c, "gallery_events_tutorial_page_2", 120, SampleGreen),
                        MakePage<CommonTutorialSliderPage>(c, "gallery_events_tutorial_page_3", 120, SampleBlue)};
    c.Windows.Open<CommonTutorialPopupVc, CommonTutorialPopupSettings>(s, true);
}

} // namespace

namespace EventsPopupEntries {
const EventsPopupEntry Tutorial{"tutorial", CommonSliderPopupTemplates::AddTo, OpenTutorial};
} // namespace EventsPopupEntries

} // namespace Corvane::Tallyrun::Events::Core::Gallery
