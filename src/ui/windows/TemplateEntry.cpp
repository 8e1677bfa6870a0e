/*
 * Breaks a registered engine template into per-device entries: EntriesFor walks its variants and
 * has TargetFor fix the target of each, while Type asks the reference for the class again on every
 * call.
 */
#include "ui/windows/TemplateEntry.h"

#include "base/Exceptions.h"

namespace Corvane::VaneUI {

Core::TypeKey TemplateEntry::Type() const {
    const auto view = Reference.Template();
    return view ? view->Type : Core::TypeKey{};
}

// Whatever is not Landscape, Nothing included, becomes Portrait.
Engine::TemplateTarget TargetFor(Engine::DeviceKind device, VaneScreenOrientation orientation) {
    return {device, orientation == VaneScreenOrientation::Landscape ? Engine::ScreenOrientation::LandscapeLeft
                                                                    : Engine::ScreenOrientation::Portrait};
}

std::vector<TemplateEntry> EntriesFor(const Engine::TemplateReference& reference, Engine::DeviceKind device) {
    const auto view = reference.Template();
    if (!view)
        throw Base::ArgumentException("The reference names no registered template.", "reference");
    std::vector<TemplateEntry> entries;
    for (const auto& variant : view->Variants) {
        // A variant that names no device fits any. For Phone, variants made for Phone, Tablet and
        // no device give two entries, in variant order; the result is empty when none fits.
        if (variant.For.Device && *variant.For.Device != device)
            continue;
        const bool landscape = variant.For.Orientation == Engine::TemplateOrientation::Landscape;
        entries.push_back({reference, TargetFor(device, landscape ? VaneScreenOrientation::Landscape
                                                                  : VaneScreenOrientation::Portrait)});
    }
    return entries;
}

} // namespace Corvane::VaneUI
