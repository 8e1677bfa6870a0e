#include "events/framework/ui/popups/CommonTextSlider.h"

#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/TextComponentExt.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonTextSliderPage::DescribeCopy(Engine::CopyDescription<CommonTextSliderPage>& d) {
    d.Base<CommonSliderPageBase>()
        .Field(&CommonTextSliderPage::_localizationKey)
        .Mapped(&CommonTextSliderPage::_description, CommonPopupSteps::RemapText)
        .Field(&CommonTextSliderPage::_additionalHeight);
}

void CommonTextSliderPage::SetText(const std::string& text, bool fixLinesOrder) {
    auto* description = _description.Text.Get();
    if (!description)
        return;
    description->SetText(text);
    if (!fixLinesOrder)
        return;
    if (auto* font = _description.Font.Get())
        font->StartUp();
    Localization::TextComponentExt::FixArabicLines(*description, true);
}

float CommonTextSliderPage::ShowAndGetHeight() {
    auto* description = _description.Text.Get();
    if (!description)
        return _additionalHeight;
    if (auto* font = _description.Font.Get())
        font->StartUp();
    const float height = description->preferredHeight();
    // The page grows to the text, and so does the text's box: a text of
    // more lines (or a language's taller ones) than its template's box
    // would run past it.
    Engine::RectTransform* box = description->rectTransform();
    if (box && height > box->rect().height)
        box->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    return height + _additionalHeight;
}

} // namespace Corvane::Tallyrun::Events::Core
