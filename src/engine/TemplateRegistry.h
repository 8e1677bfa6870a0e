#pragma once

#include "core/di/Bindable.h"
#include "engine/ScreenOrientation.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Engine {

class GameObject;
class Transform;

enum class DeviceKind { Phone = 0, Tablet = 1 };
enum class TemplateOrientation { Portrait = 0, Landscape = 1 };

// The device a view is built for.
struct TemplateTarget {
    DeviceKind Device = DeviceKind::Phone;
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
};

// What a variant of a template is made for; an unset part suits every device
// or orientation.
struct TemplateVariant {
    std::optional<DeviceKind> Device;
    std::optional<TemplateOrientation> Orientation;
};

// Builds a view's tree under `parent` and returns its root. Whatever it
// makes goes under `parent`; it may throw.
using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

// A registered template: its name, the class of its root's main component
// (null when registered by name only) and its variants in registration order.
struct ViewTemplate {
    struct Variant {
        TemplateVariant For;
        TemplateBuilder Build;
    };
    std::string Name;
    Core::TypeKey Type;
    std::vector<Variant> Variants;

    // The variant that suits `target` best: one made for its device before
    // one for any device before one for the other device, and within that
    // one made for its orientation before one for any before one for the
    // other; the first registered of equals. So every template answers.
    const Variant& VariantFor(const TemplateTarget& target) const;
};

// The view templates of the current runtime, by name and by type. Registered
// at start-up; lookups are linear scans of a short list.
namespace TemplateRegistry {

// Adds a variant of the template `name` (made on the first registration).
// A second variant for the same device and orientation replaces the first.
// Registering one name under two types is an ArgumentException.
void Register(const std::string& name, TemplateBuilder builder, TemplateVariant variant = {},
              Core::TypeKey type = {});
// The same under T, the class of the root's main component.
template <typename T>
void Register(const std::string& name, TemplateBuilder builder, TemplateVariant variant = {}) {
    Register(name, std::move(builder), variant, Core::TypeKey::Of<T>());
}

// Null when none has that name.
std::shared_ptr<const ViewTemplate> Find(std::string_view name);
// The first registered template whose type is `type` or derives from it;
// null when none.
std::shared_ptr<const ViewTemplate> Find(const Core::TypeKey& type);
// As Find, but never null: an unknown name or type is an ArgumentException
// naming it.
std::shared_ptr<const ViewTemplate> Get(std::string_view name);
std::shared_ptr<const ViewTemplate> Get(const Core::TypeKey& type);

} // namespace TemplateRegistry

// The template's tree built for `target` under `parent` (a root of the
// active scene when null). The tree is built switched off and joins its
// parent only when complete, so that its Awake calls see it whole. A builder
// that throws leaves nothing behind: its error is reported through the host
// (Gamehost::ReportException) and the answer is null.
GameObject* Instantiate(const ViewTemplate& view, Transform* parent, const TemplateTarget& target);
// The same for one variant of the template.
GameObject* Instantiate(const ViewTemplate& view, const ViewTemplate::Variant& variant, Transform* parent);
// Looked up by name; an unknown name is an ArgumentException naming it.
GameObject* Instantiate(std::string_view name, Transform* parent, const TemplateTarget& target);

} // namespace Corvane::Engine
