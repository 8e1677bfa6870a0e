#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeTutorialSliderPage;

// A text key's localised text and whether the language reads right to left.
using GetTutorialSlideTranslation = std::function<std::pair<std::string, bool>(const std::string& key)>;

// The tutorial's pages side by side under `_slidesParent`, each `PageWidth`
// wide; `Height` is the tallest page's. Pages are made from their templates
// at every show and destroyed by ClearPages.
class DailyChallengeTutorialSlider final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeTutorialSlider>& d);

    Engine::Handle<Engine::RectTransform> _slidesParent;

    // Makes the pages of `templates` (template names) and answers the
    // height they need.
    float ShowPages(const std::vector<std::string>& templates, GetTutorialSlideTranslation translation,
                    float pageWidth);
    void ClearPages();

    int PagesCount() const { return static_cast<int>(_pages.size()); }
    float PageWidth() const { return _pageWidth; }
    float Height() const { return _height; }
    const std::vector<Engine::Handle<DailyChallengeTutorialSliderPage>>& Pages() const { return _pages; }

private:
    float ShowAndGetPageHeight(DailyChallengeTutorialSliderPage& page);

    std::vector<std::string> _templates;
    GetTutorialSlideTranslation _translation;
    std::vector<Engine::Handle<DailyChallengeTutorialSliderPage>> _pages;
    float _pageWidth = 0;
    float _height = 0;
};

} // namespace Corvane::Tallyrun::DailyChallenge
