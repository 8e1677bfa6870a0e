#pragma once

#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "ui/windows/AbstractWindowView.h"

namespace Corvane::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class TextComponent;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizedTextTextField;
}

namespace Corvane::Tallyrun::UI {
class VaneButton;
}

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// The choose-bonus popup: a dark backdrop, the title, the three cards'
// container and the close button of the second choice. The engine draws no
// blur: the backdrop's alpha follows its material's colour, and "_Radius"
// is kept on the material for a renderer that has one.
class ChooseBonusWindowView final : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "game.choose_bonus";
    static constexpr float BackdropAlpha = 0.8f;
    static constexpr float BlurRadius = 20;
    static constexpr float AppearSeconds = 0.3f;

    static void DescribeCopy(Engine::CopyDescription<ChooseBonusWindowView>& d);

    // Set by the template.
    Engine::Image* _backgroundImage = nullptr;
    Engine::RectTransform* _bonusModificatorsContainer = nullptr;
    UI::VaneButton* _closeButton = nullptr;
    Engine::CanvasGroup* _closeButtonCanvasGroup = nullptr;
    Engine::TextComponent* _title = nullptr;
    Localization::LocalizedTextTextField* _titleLocalization = nullptr;

    Engine::Tween AppearAnimation();
    Engine::Tween DisappearAnimation();
    // The backdrop's material alpha and blur radius to their shown values.
    Engine::Tween BackdropIn(float seconds);
    void SetBackdrop(float alpha, float radius);
    float BackdropRadius() const;

protected:
    void OnUnsubscribe() override {}
};

// Where card `index` of three stands in the window.
Engine::Vector2 ChooseBonusCardPosition(int index);

// Registers the window's template under its name.
void RegisterChooseBonusWindowTemplate();

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
