/*
 * Fills a message popup from data given to Open and ties its buttons and escape key to that data's
 * actions. OnSubscribe and OnShow both do their own part only when a view and data are present, so
 * Open has to come first. Label text passes through SetLabel, which looks up the key and, for
 * Arabic, shapes the text and schedules a second pass on its lines.
 */
#include "ui/elements/popups/VanePopupController.h"

#include "core/api/ILocalizationController.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/text/TextComponent.h"
#include "l10n/ArabicSupport.h"
#include "l10n/TextComponentExt.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::UiElements {

using namespace Corvane::Engine;

namespace {
// The handle is taken by value: the routine outlives the call that starts it, and the label may be
// gone when it resumes.
Routine FixLinesAtEndOfFrame(Handle<TextComponent> label) {
    co_yield WaitForEndOfFrame{};
    if (TextComponent* text = label.Get())
        Localization::TextComponentExt::FixArabicLines(*text, true);
}
} // namespace

void VanePopupController::OnInit() {
    _localization = Localization::ILocalizationController::Instance();
}

void VanePopupController::OnSubscribe() {
    VanePopupView* view = View();
    if (!view || !_data)
        return;
    view->SetButton1Listener(_data->Button1Data.ButtonClick);
    if (_data->Button2Data)
        view->SetButton2Listener(_data->Button2Data->ButtonClick);
    Manager()->SetOnEscape(_data->BackButtonClick);
}

void VanePopupController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
    VanePopupView* view = View();
    if (!view || !_data)
        return;
    // Set every time, so an opening without an override draws in the
    // normal order again.
    if (Canvas* canvas = view->RootCanvas()) {
        canvas->SetOverrideSorting(_data->OverrideSorting);
        canvas->SetSortingOrder(_data->SortingOrder);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(view->gameObject()->rectTransform());
    SetLabel(view->Title.Get(), _data->TitleKey);
    SetLabel(view->Text.Get(), _data->TextKey);
    SetLabel(view->Button1Text(), _data->Button1Data.ButtonTextKey);
    // Set both ways, so a popup with one button hides the container that an earlier two-button
    // opening showed.
    if (GameObject* container = view->Button2Container.Get())
        container->SetActive(_data->Button2Data.has_value());
    if (_data->Button2Data)
        SetLabel(view->Button2Text(), _data->Button2Data->ButtonTextKey);
}

void VanePopupController::OnHide(bool playAnimation, std::function<void()> onComplete) {
    // Dropped before the base hides, so ScreenId() is empty from here on. Data stored by an Open
    // made during the base call is kept, which a reset afterwards would erase.
    _data.reset();
    WindowControllerBase::OnHide(playAnimation, std::move(onComplete));
}

void VanePopupController::SetLabel(TextComponent* label, const std::string& key) {
    if (!label)
        return;
    // Without a localisation object the label is set to empty text rather than left with its
    // previous wording.
    const std::string text = _localization ? _localization->GetValueByKey(key) : std::string();
    if (!_localization || !_localization->IsArabic()) {
        label->SetText(text);
        return;
    }
    label->SetText(Localization::ArabicSupport::Fix(text));
    label->ForceMeshUpdate();
    // The line pass runs as a coroutine on the view, so it is started only while the view is
    // active in the hierarchy; otherwise the label keeps the shaped text without that pass.
    if (VanePopupView* view = View(); view && view->gameObject()->activeInHierarchy()) {
        view->StartCoroutine(FixLinesAtEndOfFrame(label));
    }
}

} // namespace Corvane::UiElements
