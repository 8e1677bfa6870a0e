#include "app/context/SaveFailureToast.h"

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "l10n/api/ILocalizationController.h"
#include "ui/elements/ToastContent.h"
#include "ui/helpers/ToastCardTemplate.h"
#include "ui/windows/utils/CanvasScalerUtil.h"

#include <string>

namespace Corvane::Tallyrun::SaveFailureToast {

namespace {

// Above the windows of every scene and their popups.
constexpr int SortingOrder = 1000;

} // namespace

void Show(const std::filesystem::path& assets, const Localization::ILocalizationController& texts) {
    const std::string cardName(UI::ToastCardTemplate::Name);
    // The game scene registers the card with its win screen; a failure on
    // the menu comes before it.
    if (!Engine::TemplateRegistry::Find(cardName)) {
        UI::ToastCardTemplate::Register(UI::ToastCardTemplate::LoadSprites(assets));
    }
    Engine::GameObject* root = Engine::GameObject::Create(std::string(ObjectName));
    Engine::Object::DontDestroyOnLoad(root);
    root->rectTransform()->Stretch();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    root->AddComponent<VaneUI::CanvasScalerUtil>();
    auto* toasts = root->AddComponent<UiElements::ToastContent>();
    toasts->Setup(root->rectTransform(), Engine::TemplateReference::ByName(cardName), nullptr);
    // The card's height follows its texts' wrapped height, known once the
    // new canvas has its size, at the end of this frame.
    Core::GamehostMainThreadDispatcher::EnqueueNextDrain(
        [toast = Engine::Handle<UiElements::ToastContent>(toasts), title = texts.GetValueByKey(TitleKey),
         description = texts.GetValueByKey(DescriptionKey)] {
            if (UiElements::ToastContent* shown = toast.Get()) {
                shown->ShowToast(title, description);
            }
        });
}

} // namespace Corvane::Tallyrun::SaveFailureToast
