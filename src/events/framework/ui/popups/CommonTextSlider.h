#pragma once

#include "events/framework/ui/popups/CommonSliderBase.h"
#include "events/framework/ui/widgets/CommonTextTextFontPair.h"

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// A page's text by its key, and whether its lines need the Arabic reflow.
using GetTutorialSlideTranslation = std::function<std::pair<std::string, bool>(const std::string& key)>;
using GetRewardSlideTranslation = GetTutorialSlideTranslation;

// A slider page with a description found by its key; the module's art
// adds `_additionalHeight` (a subclass may fill it from its page's data).
class CommonTextSliderPage : public CommonSliderPageBase {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonTextSliderPage>& d);

    std::string _localizationKey;
    CommonTextTextFontPair _description;
    float _additionalHeight = 0;

    virtual const std::string& LocalizationKey() const { return _localizationKey; }
    // With `fixLinesOrder` the language's font is applied and the lines
    // reflowed for Arabic.
    void SetText(const std::string& text, bool fixLinesOrder);
    float ShowAndGetHeight() override;
    using CommonSliderPageBase::ShowAndGetHeight;
};

class CommonTutorialSliderPage : public CommonTextSliderPage {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonTutorialSliderPage>& d) {
        d.Base<CommonTextSliderPage>();
    }
};

// The tutorial and reward popups' row: pages made from their templates in
// order, each given its event, its text and, where given, its data.
template <typename Page> class CommonTextSlider : public CommonSliderBase<Page> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonTextSlider>& d) {
        d.template Base<CommonSliderBase<Page>>();
    }

    // The templates are the module's and outlive the pages. Returns the
    // tallest page's height.
    float ShowPages(std::vector<const Page*> pages, GetTutorialSlideTranslation translation,
                    std::uint32_t eventId, float pageWidth, std::vector<std::any> specificObjects) {
        _pages = std::move(pages);
        _translation = std::move(translation);
        _eventId = eventId;
        _specificObjects = std::move(specificObjects);
        this->PrepareViewer(static_cast<int>(_pages.size()), pageWidth);
        this->CreatePages();
        return this->Height;
    }

protected:
    const Page* GetPageTemplate(int index) const override { return _pages[static_cast<std::size_t>(index)]; }
    float ShowAndGetPageHeight(Page& page, int index) override {
        page.SetEventId(_eventId);
        if (_translation) {
            const auto [text, fix] = _translation(page.LocalizationKey());
            page.SetText(text, fix);
        }
        if (static_cast<std::size_t>(index) < _specificObjects.size())
            return page.ShowAndGetHeight(_specificObjects[static_cast<std::size_t>(index)]);
        return page.ShowAndGetHeight();
    }

private:
    std::vector<const Page*> _pages;
    GetTutorialSlideTranslation _translation;
    std::vector<std::any> _specificObjects;
    std::uint32_t _eventId = 0;
};

class CommonTutorialSlider final : public CommonTextSlider<CommonTutorialSliderPage> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonTutorialSlider>& d) {
        d.Base<CommonTextSlider<CommonTutorialSliderPage>>();
    }
};

} // namespace Corvane::Tallyrun::Events::Core
