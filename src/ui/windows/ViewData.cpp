/*
 * Keeps an entry's template reference, class name and orientation flags in step when a template is
 * set, and answers suitability from the stored name and flags.
 */
#include "ui/windows/ViewData.h"

#include "engine/GameObject.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/TemplateEntry.h"

namespace Corvane::VaneUI {

void ViewData::SetObject(Engine::TemplateReference reference) {
    _object = std::move(reference);
    const auto view = _object.Template();
    _typeStr = view && view->Type ? view->Type.FullName() : std::string();
}

bool ViewData::IsSuitable(const Core::TypeKey& type) const {
    if (!_object.IsSet() || _typeStr.empty())
        return false;
    const auto stored = Core::TypeKey::ForName(_typeStr);
    return stored && stored->IsAssignableFrom(type);
}

void ViewDataWindow::SetObject(Engine::TemplateReference reference) {
    ViewData::SetObject(std::move(reference));
    // When the build gives no prototype or it carries no view component, the flags set earlier
    // stay.
    if (Engine::GameObject* prototype =
            View(TargetFor(Engine::DeviceKind::Phone, VaneScreenOrientation::Portrait)))
        if (auto* view = prototype->GetComponent<AbstractWindowView>())
            _orientation = view->Orientation();
}

bool ViewDataWindow::IsSuitable(const Core::TypeKey& type, VaneScreenOrientation orientation) const {
    // The flags asked for that the entry lacks: Everything (3) against Portrait (1) leaves 2 and
    // is refused, while Nothing (0) leaves 0 and passes.
    const int missing = static_cast<int>(orientation) & ~static_cast<int>(_orientation);
    return missing == 0 && IsSuitable(type);
}

} // namespace Corvane::VaneUI
