/*
 * Builds the choose-bonus popup from code and fades it in and out. The registered factory hands
 * its parent to Build, which creates the nodes and stores their components in the view's pointers;
 * the animations then rely on those being set. Both fades drive SetBackdrop with one progress
 * value, so the backdrop's alpha and blur radius move together. Only the cards' container is made
 * here, with ChooseBonusCardPosition giving the places inside it.
 */
#include "game_ui/window/bonus/ChooseBonusWindowView.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/bonus/BonusEases.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Tweens::Value;

constexpr const char* RadiusProperty = "_Radius";

constexpr float DisappearSeconds = 0.1f;
// Where the three cards stand in the container.
constexpr float CardSpacing = 118;
const Color CloseFace = Color::FromBytes(0xFF, 0xFF, 0xFF, 0x26);

} // namespace

// Names the same six pointers that Build assigns; a new template part with a pointer in the view
// needs its entry here too.
void ChooseBonusWindowView::DescribeCopy(Engine::CopyDescription<ChooseBonusWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&ChooseBonusWindowView::_backgroundImage)
        .Reference(&ChooseBonusWindowView::_bonusModificatorsContainer)
        .Reference(&ChooseBonusWindowView::_closeButton)
        .Reference(&ChooseBonusWindowView::_closeButtonCanvasGroup)
        .Reference(&ChooseBonusWindowView::_title)
        .Reference(&ChooseBonusWindowView::_titleLocalization);
}

void ChooseBonusWindowView::SetBackdrop(float alpha, float radius) {
    if (!_backgroundImage) {
        return;
    }
    if (const auto& material = _backgroundImage->material()) {
        Color c = material->color();
        c.a = alpha;
        material->SetColor(c);
        material->SetFloat(RadiusProperty, radius);
    }
}

float ChooseBonusWindowView::BackdropRadius() const {
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // function.
    const auto& material = _backgroundImage ? _backgroundImage->material() : nullptr;
    return material ? material->GetFloat(RadiusProperty) : 0;
}

Engine::Tween ChooseBonusWindowView::BackdropIn(float seconds) {
    // Halfway, at t = 0.5, the backdrop has alpha 0.4 and radius 10. The callback holds a bare
    // this, so the tween is linked to the game object.
    return Value(0, 1, seconds, [this](float t) { SetBackdrop(BackdropAlpha * t, BlurRadius * t); })
        .SetEase(BonusEases::CurveDefault())
        .SetLink(gameObject());
}

Engine::Tween ChooseBonusWindowView::AppearAnimation() {
    // The start state is written at once, before any tween runs, so a reopened window does not
    // show the old backdrop and title for a frame.
    SetBackdrop(0, 0);
    _title->SetColor(Color(1, 1, 1, 0));
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Join(BackdropIn(AppearSeconds));
    sequence.Join(Engine::Tweens::Alpha(_title, 1, AppearSeconds).SetEase(BonusEases::CurveDefault()));
    sequence.SetLink(gameObject());
    return sequence;
}

Engine::Tween ChooseBonusWindowView::DisappearAnimation() {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Counts down from the full shown values, not from the current ones: it starts at alpha 0.8
    // and radius 20 whatever the backdrop had before.
    sequence.Join(Value(1, 0, DisappearSeconds, [this](float t) {
                      SetBackdrop(BackdropAlpha * t, BlurRadius * t);
                  }).SetEase(BonusEases::CurveDefault()));
    sequence.Join(Engine::Tweens::Alpha(_title, 0, DisappearSeconds).SetEase(BonusEases::CurveDefault()));
    sequence.SetLink(gameObject());
    return sequence;
}

namespace {

GameObject* Build(Transform* parent) {
    using UI::TemplateParts::Node;
    GameObject* root = GameObject::Create("ChooseBonusWindow", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<ChooseBonusWindowView>();

    GameObject* backdrop = Node("Background", root->transform(), {0, 0}, {1, 1});
    // It takes every touch, so the board under the popup gets none.
    view->_backgroundImage = UI::TemplateParts::Fill(backdrop, Color(0.02f, 0.04f, 0.12f, 1), true);
    // SetBackdrop changes the material itself, so the window gets one of its own rather than
    // altering a shared one.
    view->_backgroundImage->SetMaterial(Engine::Material::Create());
    view->_backgroundImage->material()->SetColor(Color(1, 1, 1, 0));

    // Tall enough for the Arabic font's line at full size, so the title
    // shrinks only when a language's text is too long for it.
    GameObject* title = Node("Title", root->transform(), {0, 0.5f}, {1, 0.5f}, {0, 64}, {0, 190});
    view->_title = UI::TemplateParts::KeyedLabel(title, "BonusTitle", 26, Color(1, 1, 1, 0));
    view->_titleLocalization = title->GetComponent<Localization::LocalizedTextTextField>();
    // The window is not mirrored in Arabic, so its texts must not turn back.
    view->_titleLocalization->NeedArabicScaleInverse = false;

    // One spacing of width per card: 354 in all, so the outer centres at -118 and 118 each keep 59
    // to the edge.
    GameObject* cards = Node("BonusModificators", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                             {3 * CardSpacing, 260}, {0, 0});
    view->_bonusModificatorsContainer = cards->rectTransform();

    GameObject* close =
        Node("CloseButton", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {160, 40}, {0, -200});
    Localization::LocalizedTextTextField* closeText = nullptr;
    view->_closeButton =
        UI::TemplateParts::KeyedButton(close, CloseFace, Color::white(), "BonusClose", 16, &closeText);
    closeText->NeedArabicScaleInverse = false;
    view->_closeButtonCanvasGroup = close->AddComponent<Engine::CanvasGroup>();
    // Hidden and not usable until a second choice is offered.
    view->_closeButtonCanvasGroup->SetAlpha(0);
    // Alpha only changes the look; touches are governed by this flag and by the button's own, so
    // showing the button means reversing all three settings.
    view->_closeButtonCanvasGroup->SetBlocksRaycasts(false);
    view->_closeButton->SetInteractable(false);
    return root;
}

} // namespace

void RegisterChooseBonusWindowTemplate() {
    Engine::TemplateRegistry::Register<ChooseBonusWindowView>(
        ChooseBonusWindowView::TemplateName, [](Transform* parent) { return Build(parent); });
}

// Where card `index` of three stands in the container.
Engine::Vector2 ChooseBonusCardPosition(int index) {
    // Indexes 0, 1 and 2 give x = -118, 0 and 118. The index is not checked: 3 would give 236,
    // beyond the container's half width of 177.
    return {(static_cast<float>(index) - 1) * CardSpacing, 0};
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
