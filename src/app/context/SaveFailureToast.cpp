/*
 * Shows save trouble as a toast on an overlay canvas that outlives scene loads. Notice turns the
 * save layer's events into flags, and Tell turns waiting flags into one localized toast once texts
 * and readiness allow. Show does the drawing for Notice and for the callbacks made by Shower,
 * building the overlay when its caller has none. Callers keep the overlay through a handle, so a
 * destroyed one reads as null and is built anew at the next toast.
 */
#include "app/context/SaveFailureToast.h"

#include "core/api/ILocalizationController.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "l10n/ArabicFixers.h"
#include "records/save/SaveFailures.h"
#include "ui/elements/ToastContent.h"
#include "ui/helpers/ToastCardTemplate.h"
#include "ui/windows/utils/CanvasScalerUtil.h"

#include <memory>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::SaveFailureToast {

namespace {

// Above the windows of every scene and their popups.
constexpr int SortingOrder = 1000;

} // namespace

namespace {

// Builds the canvas, its scaling and the mirrored layer, and answers the component that shows
// toasts. The card template has to be registered before Setup, which refers to it by name.
UiElements::ToastContent* MakeOverlay(const std::filesystem::path& assets) {
    const std::string cardName(UI::ToastCardTemplate::Name);
    // The game scene registers the card with its win screen; a failure on
    // the menu comes before it.
    if (!Engine::TemplateRegistry::Find(cardName)) {
        UI::ToastCardTemplate::Register(UI::ToastCardTemplate::LoadSprites(assets));
    }
    Engine::GameObject* root = Engine::GameObject::Create(std::string(ObjectName));
    // Without this the next scene load would destroy the overlay, along with a toast still on it.
    Engine::Object::DontDestroyOnLoad(root);
    root->rectTransform()->Stretch();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    root->AddComponent<VaneUI::CanvasScalerUtil>();
    // The card turns its texts back for the windows that mirror in a
    // right-to-left language; over them it mirrors as they do.
    Engine::GameObject* mirrored = Engine::GameObject::Create("Mirrored", root->transform());
    mirrored->rectTransform()->Stretch();
    mirrored->AddComponent<Localization::TransformArabicFixer>();
    auto* toasts = root->AddComponent<UiElements::ToastContent>();
    // The component sits on the root, but is given the mirrored child as the place for its cards.
    toasts->Setup(mirrored->rectTransform(), Engine::TemplateReference::ByName(cardName), nullptr);
    return toasts;
}

} // namespace

// Answers the overlay at once, while the toast itself appears later from the dispatcher. Passing
// the answer back in next time avoids a second canvas.
UiElements::ToastContent* Show(UiElements::ToastContent* overlay, const std::filesystem::path& assets,
                               std::string title, std::string description,
                               std::shared_ptr<Engine::Sprite> icon) {
    UiElements::ToastContent* toasts = overlay != nullptr ? overlay : MakeOverlay(assets);
    // The card's height follows its texts' wrapped height, known once a new
    // canvas has its size, at the end of this frame.
    Core::GamehostMainThreadDispatcher::EnqueueNextDrain(
        [toast = Engine::Handle<UiElements::ToastContent>(toasts), title = std::move(title),
         description = std::move(description), icon = std::move(icon)] {
            // The overlay may be gone by the time the queue runs; the handle then gives null and
            // this toast is dropped.
            if (UiElements::ToastContent* shown = toast.Get()) {
                shown->ShowToast(title, description, icon);
            }
        });
    return toasts;
}

std::function<void(std::string, std::string)> Shower(std::filesystem::path assets,
                                                     std::shared_ptr<Engine::Sprite> icon) {
    // Shared, so that copies of the returned function use the same overlay instead of each making
    // its own.
    auto overlay = std::make_shared<Engine::Handle<UiElements::ToastContent>>();
    return [assets = std::move(assets), overlay, icon = std::move(icon)](std::string title,
                                                                         std::string description) {
        *overlay = Engine::Handle<UiElements::ToastContent>(
            Show(overlay->Get(), assets, std::move(title), std::move(description), icon));
    };
}

// The handlers capture `this`, so the object must stay at one address. Each sets its flag before
// calling Tell, so an event that cannot be shown yet is kept. `texts` and `ready` must hold
// callables, since Tell calls them unchecked.
Notice::Notice(DataSave::SaveFailures& failures, std::filesystem::path assets,
               std::function<const Localization::ILocalizationController*()> texts,
               std::function<bool()> ready)
    : _assets(std::move(assets)), _texts(std::move(texts)), _ready(std::move(ready)),
      _failed(failures.Failed().Subscribe([this] {
          _failureUntold = true;
          Tell();
      })),
      _damaged(failures.Damaged().Subscribe([this] {
          _damageUntold = true;
          Tell();
      })),
      _moduleDamaged(failures.ModuleDamaged().Subscribe([this] {
          _moduleDamageUntold = true;
          Tell();
      })) {}

// Shows at most one toast per call. Returning early leaves the flags as they are, so a later call
// can still tell them.
void Notice::Tell() {
    const Localization::ILocalizationController* texts = _texts();
    if (!texts || !_ready() || (!_failureUntold && !_damageUntold && !_moduleDamageUntold)) {
        return;
    }
    // Clears all three flags, whichever text wins. With a failed save and a damaged file both
    // waiting, `failed` and `damaged` are true, the failure texts are chosen, and the next call
    // finds nothing left to tell.
    const bool failed = std::exchange(_failureUntold, false);
    const bool damaged = std::exchange(_damageUntold, false);
    _moduleDamageUntold = false;
    const std::string_view title = failed    ? FailedTitleKey
                                   : damaged ? DamagedTitleKey
                                             : ModuleDamagedTitleKey;
    const std::string_view description = failed    ? FailedDescriptionKey
                                         : damaged ? DamagedDescriptionKey
                                                   : ModuleDamagedDescriptionKey;
    // On the first notice the handle is empty, so Show makes the overlay; later notices reuse it
    // while it exists.
    _toast = Engine::Handle<UiElements::ToastContent>(
        Show(_toast.Get(), _assets, texts->GetValueByKey(title), texts->GetValueByKey(description)));
}

} // namespace Corvane::Tallyrun::SaveFailureToast
