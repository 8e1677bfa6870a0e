/*
 * Lays the tutorial's pages side by side and reports the height of the tallest. ShowPages drops
 * the pages of the last show, makes one from each template, places it in the row, then has it take
 * its text and measure itself. Text has to come before measuring, since a page's height follows
 * from its paragraph. The caller supplies the page width and the translation function.
 */
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialSlider.h"

#include "daily_challenge/ui/tutorial/DailyChallengeTutorialSliderPage.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "l10n/TextComponentExt.h"

#include <algorithm>

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengeTutorialSliderPage::DescribeCopy(
    Engine::CopyDescription<DailyChallengeTutorialSliderPage>& d) {
    using P = DailyChallengeTutorialSliderPage;
    d.Base<Engine::Behaviour>()
        .Reference(&P::_rt)
        .Reference(&P::_logoRect)
        .Field(&P::_localizationKey)
        .Reference(&P::_description)
        .Field(&P::_additionalHeight)
        .Field(&P::_updateLogoSize);
}

void DailyChallengeTutorialSliderPage::SetText(const std::string& text, bool isArabic) {
    Engine::TextComponent* description = _description.Get();
    if (!description)
        return;
    description->SetText(text);
    // The renderer lays lines out top down: right-to-left lines are put back in reading order.
    if (isArabic)
        Localization::TextComponentExt::FixArabicLines(*description, true, text);
    // The x scale is written in both cases, so a page goes back to 1 when its text is no longer
    // right-to-left; y and z keep their values.
    const Engine::Vector3 scale = description->transform()->localScale();
    description->transform()->SetLocalScale({isArabic ? -1.0f : 1.0f, scale.y, scale.z});
}

float DailyChallengeTutorialSliderPage::ShowAndGetHeight() {
    Engine::TextComponent* description = _description.Get();
    const float paragraph = description ? description->preferredHeight() : 0;
    if (Engine::RectTransform* logo = _logoRect.Get(); logo && _updateLogoSize) {
        // A negative size delta is an inset from the anchors, so this suits a logo stretched
        // vertically: a paragraph 60 high makes the picture 60 shorter than its anchor span.
        logo->SetSizeDelta({logo->sizeDelta().x, -paragraph});
    }
    return paragraph + _additionalHeight;
}

void DailyChallengeTutorialSlider::DescribeCopy(Engine::CopyDescription<DailyChallengeTutorialSlider>& d) {
    d.Base<Engine::Behaviour>().Reference(&DailyChallengeTutorialSlider::_slidesParent);
}

float DailyChallengeTutorialSlider::ShowPages(const std::vector<std::string>& templates,
                                              GetTutorialSlideTranslation translation, float pageWidth) {
    ClearPages();
    _templates = templates;
    _translation = std::move(translation);
    _pageWidth = pageWidth;
    Engine::RectTransform* parent = _slidesParent.Get();
    if (!parent)
        return 0;
    parent->SetSizeDelta({_pageWidth * static_cast<float>(_templates.size()), 0});
    _height = 0;
    for (std::size_t index = 0; index < _templates.size(); ++index) {
        Engine::GameObject* object = Engine::Instantiate(_templates[index], parent, {});
        auto* page = object ? object->GetComponent<DailyChallengeTutorialSliderPage>() : nullptr;
        if (!page)
            continue;
        Engine::RectTransform* rect = object->rectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 0.5f});
        // Placed by the count of pages made, not by `index`, so a skipped template leaves no gap:
        // if the second of three fails, the third sits at one page width.
        rect->SetAnchoredPosition({_pageWidth * static_cast<float>(_pages.size()), 0});
        rect->SetSizeDelta({_pageWidth, 0});
        _pages.emplace_back(page);
        _height = std::max(_height, ShowAndGetPageHeight(*page));
    }
    return _height;
}

float DailyChallengeTutorialSlider::ShowAndGetPageHeight(DailyChallengeTutorialSliderPage& page) {
    // With no translation function the key itself is shown, read left to right.
    const auto [text, isArabic] = _translation ? _translation(page.LocalizationKey())
                                               : std::pair<std::string, bool>{page.LocalizationKey(), false};
    page.SetText(text, isArabic);
    return page.ShowAndGetHeight();
}

void DailyChallengeTutorialSlider::ClearPages() {
    for (const auto& page : _pages) {
        // A page may already be gone with its parent, so each handle is checked before its object
        // is destroyed.
        if (DailyChallengeTutorialSliderPage* p = page.Get())
            Engine::Object::Destroy(p->gameObject());
    }
    _pages.clear();
}

} // namespace Corvane::Tallyrun::DailyChallenge
