#include "events/framework/ui/popups/CommonPopupShowSteps.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"
#include "l10n/TextComponentExt.h"
#include "l10n/api/ILocalizationListener.h"

namespace Corvane::Tallyrun::Events::Core::CommonPopupShowSteps {

float SetAndMeasure(Engine::TextComponent* field, const std::string& text) {
    if (!field)
        return 0;
    field->SetText(text);
    return field->preferredHeight();
}

void SetLabel(Engine::TextComponent* field, const std::string& text) {
    if (field)
        field->SetText(text);
}

void SetShown(Engine::GameObject* go, bool shown) {
    if (go)
        go->SetActive(shown);
}

void PlaceAt(Engine::RectTransform* rt, float y) {
    if (rt)
        rt->SetAnchoredPosition({rt->anchoredPosition().x, -y});
}

void SetHeight(Engine::RectTransform* rt, float height) {
    if (rt)
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

void SetWidth(Engine::RectTransform* rt, float width) {
    if (rt)
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

float HeightOf(const Engine::RectTransform* rt) { return rt ? rt->rect().height : 0.0f; }
float WidthOf(const Engine::RectTransform* rt) { return rt ? rt->rect().width : 0.0f; }

void ApplySorting(Engine::Canvas* canvas, bool isOverrideSorting, int sortingIndex) {
    if (!canvas)
        return;
    canvas->SetOverrideSorting(isOverrideSorting);
    if (isOverrideSorting)
        canvas->SetSortingOrder(sortingIndex);
}

void ConfigureWidth(CommonPopupScaler* scaler, Engine::RectTransform* parent) {
    if (scaler)
        scaler->ConfigureWidth(parent);
}

void FixArabic(const std::shared_ptr<Localization::ILocalizationListener>& localization,
               std::initializer_list<Engine::TextComponent*> fields) {
    if (!localization || !localization->IsArabic())
        return;
    for (auto* field : fields)
        if (field)
            Localization::TextComponentExt::FixArabicLines(*field, true);
}

} // namespace Corvane::Tallyrun::Events::Core::CommonPopupShowSteps
