#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/LayoutElement.h"
#include "engine/text/TextComponent.h"

#include <vector>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// Keeps a button between `minButtonWidth` and `maxButtonWidth` for its text:
// a text at least as wide as the maximum (or at most as narrow as the
// minimum) pins the button's preferred width there with no flexible width;
// in between the layout element leaves the width to the layout. Its texts
// shrink their font from `defaultFontSize` down to `minFontSize` to fit.
class AdaptiveButtonLayoutText final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AdaptiveButtonLayoutText>& d);

    float maxButtonWidth = 105;
    float minButtonWidth = 60;
    float defaultFontSize = 14;
    float minFontSize = 10;
    bool autoFindTexts = true;
    std::vector<Engine::TextComponent*> textComponents;
    bool useAutoSizing = true;
    Engine::RectTransform* rectTransform_ = nullptr;
    Engine::LayoutElement* layoutElement = nullptr;

    void Awake() override;
    void Start() override;
    // Finds the texts again (with `autoFindTexts`), sets up their sizing and
    // applies the width rule; call it when the text or its visibility changed.
    void RefreshLayout();

private:
    void FindTexts();
    void SetupAutoSizing();
    void ApplyWidthRule();
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
