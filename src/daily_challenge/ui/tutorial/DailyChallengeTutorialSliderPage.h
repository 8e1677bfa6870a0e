#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <string>

namespace Corvane::Engine {
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

// One tutorial page: a picture over a paragraph. The height it asks for is
// the paragraph's plus `_additionalHeight` (everything else on the page).
class DailyChallengeTutorialSliderPage final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeTutorialSliderPage>& d);

    Engine::Handle<Engine::RectTransform> _rt;
    Engine::Handle<Engine::RectTransform> _logoRect;
    std::string _localizationKey;
    Engine::Handle<Engine::TextComponent> _description;
    float _additionalHeight = 0;
    // The picture gives up the paragraph's height.
    bool _updateLogoSize = false;

    Engine::RectTransform* Rt() const { return _rt.Get(); }
    const std::string& LocalizationKey() const { return _localizationKey; }
    // The paragraph, mirrored back to read inside the mirrored popup when
    // `isArabic`.
    void SetText(const std::string& text, bool isArabic);
    float ShowAndGetHeight();
};

} // namespace Corvane::Tallyrun::DailyChallenge
