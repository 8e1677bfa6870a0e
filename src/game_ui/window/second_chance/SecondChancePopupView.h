#pragma once

#include "engine/Object.h"
#include "ui/elements/popups/VanePopupView.h"

namespace Corvane::Engine {
class GameObject;
class Image;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizedTextTextField;
}

namespace Corvane::Tallyrun::GameUi {

struct SecondChancePopupData;

// The second chance's card: the stage line, the adds offered, a description,
// the continue button (first) and the cancel button (second).
class SecondChancePopupView : public UiElements::VanePopupView {
public:
    static constexpr const char* TemplateName = "game.second_chance_popup";

    static void DescribeCopy(Engine::CopyDescription<SecondChancePopupView>& d);

    // Texts are shaped for Arabic when that is the language; the
    // description's lines are re-ordered one frame later.
    void Initialize(const SecondChancePopupData& data);

    Engine::Handle<Engine::TextComponent> _stageText;
    Engine::Handle<Engine::TextComponent> _addsCountText;
    Engine::Handle<Engine::TextComponent> _descriptionText;
    Engine::Handle<Engine::Image> _continueButtonBackground;
    Engine::Handle<Engine::GameObject> _rewardIcon;
    Engine::Handle<Engine::TextComponent> _continueButtonText;
    Engine::Handle<Localization::LocalizedTextTextField> _titleText;
    Engine::Handle<Localization::LocalizedTextTextField> _cancelButtonText;
};

} // namespace Corvane::Tallyrun::GameUi
