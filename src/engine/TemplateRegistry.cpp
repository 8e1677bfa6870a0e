/*
 * Keeps the view templates of the current runtime and builds trees from them. Register files a
 * builder under a name and a variant; Find and Get look templates up, and VariantFor picks the
 * variant for a device and orientation. Instantiate runs the chosen builder under a temporary
 * holder and moves the finished root to its real parent. Replacing a builder also drops the
 * prototype made by the old one, so both must stay keyed by the same variant index.
 */
#include "engine/TemplateRegistry.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/TemplatePrototypes.h"
#include "engine/Transform.h"

#include <algorithm>
#include <exception>
#include <tuple>

namespace Corvane::Engine {

namespace {

struct Registered {
    // Held by pointer, so a template's address survives growth of the list; the kept prototypes
    // are matched by that address.
    std::vector<std::shared_ptr<ViewTemplate>> Templates;
};

// The current runtime's: each run registers its templates afresh.
std::vector<std::shared_ptr<ViewTemplate>>& Templates() {
    return Core::Runtime::Current().GetOrCreate<Registered>().Templates;
}

// VariantFor treats every orientation other than these two as portrait.
bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

// 2 made for exactly this, 1 for anything, 0 for something else.
template <typename T> int Fit(const std::optional<T>& madeFor, T asked) {
    return !madeFor ? 1 : (*madeFor == asked ? 2 : 0);
}

bool SameVariant(const TemplateVariant& a, const TemplateVariant& b) {
    return a.Device == b.Device && a.Orientation == b.Orientation;
}

} // namespace

const ViewTemplate::Variant& ViewTemplate::VariantFor(const TemplateTarget& target) const {
    const TemplateOrientation orientation =
        IsLandscape(target.Orientation) ? TemplateOrientation::Landscape : TemplateOrientation::Portrait;
    const Variant* best = nullptr;
    // Tuples compare device first, orientation second. For a landscape tablet, a tablet portrait
    // variant scores {2, 0} and beats an any-device landscape one with {1, 2}. Starting below {0,
    // 0} lets even a complete mismatch be chosen, and the strict comparison keeps the earliest of
    // equals.
    std::tuple<int, int> bestFit{-1, -1};
    for (const auto& v : Variants) {
        const std::tuple<int, int> fit{Fit(v.For.Device, target.Device), Fit(v.For.Orientation, orientation)};
        if (fit > bestFit) {
            best = &v;
            bestFit = fit;
        }
    }
    // Needs at least one variant; Register adds the first one in the same call that makes the
    // template.
    return *best;
}

void TemplateRegistry::Register(const std::string& name, TemplateBuilder builder, TemplateVariant variant,
                                Core::TypeKey type) {
    if (name.empty()) {
        throw Base::ArgumentException("A template needs a name.", "name");
    }
    if (!builder) {
        throw Base::ArgumentNullException("builder");
    }
    auto& templates = Templates();
    auto it =
        std::find_if(templates.begin(), templates.end(), [&](const auto& t) { return t->Name == name; });
    if (it == templates.end()) {
        auto made = std::make_shared<ViewTemplate>();
        made->Name = name;
        templates.push_back(made);
        // push_back may have reallocated the list, so the iterator is taken again.
        it = templates.end() - 1;
    }
    ViewTemplate& view = **it;
    // Checked before the template is changed, so a refused call leaves it as it was. A template
    // just made has no type yet and cannot fail here.
    if (type && view.Type && type != view.Type) {
        throw Base::ArgumentException(
            Base::Format("The template '{0}' is registered under {1} already.", name, view.Type.FullName()),
            "type");
    }
    // A registration by name only keeps the type set earlier, and a later one may supply a type
    // that was missing.
    if (type) {
        view.Type = type;
    }
    // Two unset parts count as equal, so a second registration with the default variant replaces
    // the first.
    auto same = std::find_if(view.Variants.begin(), view.Variants.end(),
                             [&](const auto& v) { return SameVariant(v.For, variant); });
    if (same != view.Variants.end()) {
        same->Build = std::move(builder);
        // The builder is replaced in place, which keeps the indices of all variants unchanged; the
        // prototype found under this index came from the old builder.
        TemplatePrototypes::Forget(view, static_cast<std::size_t>(same - view.Variants.begin()));
    } else {
        view.Variants.push_back({variant, std::move(builder)});
    }
}

std::shared_ptr<const ViewTemplate> TemplateRegistry::Find(std::string_view name) {
    for (const auto& t : Templates()) {
        if (t->Name == name) {
            return t;
        }
    }
    return nullptr;
}

std::shared_ptr<const ViewTemplate> TemplateRegistry::Find(const Core::TypeKey& type) {
    for (const auto& t : Templates()) {
        // Order of registration decides, not closeness: asked for a base type, this answers an
        // earlier derived template even if an exact match follows.
        if (type.IsAssignableFrom(t->Type)) {
            return t;
        }
    }
    return nullptr;
}

std::shared_ptr<const ViewTemplate> TemplateRegistry::Get(std::string_view name) {
    auto found = Find(name);
    if (!found) {
        throw Base::ArgumentException(Base::Format("No template is registered under the name '{0}'.", name),
                                      "name");
    }
    return found;
}

std::shared_ptr<const ViewTemplate> TemplateRegistry::Get(const Core::TypeKey& type) {
    if (!type) {
        throw Base::ArgumentNullException("type");
    }
    auto found = Find(type);
    if (!found) {
        throw Base::ArgumentException(
            Base::Format("No template is registered for the type {0}.", type.FullName()), "type");
    }
    return found;
}

GameObject* Instantiate(const ViewTemplate& view, Transform* parent, const TemplateTarget& target) {
    return Instantiate(view, view.VariantFor(target), parent);
}

GameObject* Instantiate(const ViewTemplate& view, const ViewTemplate::Variant& variant, Transform* parent) {
    Gamehost& host = Gamehost::Current();
    // Built under a holder that is switched off, so that nothing wakes before
    // the tree is whole and a failed build goes with the holder.
    GameObject* holder = GameObject::Create("TemplateBuild");
    holder->SetActive(false);
    // Remembered so that a failed build can tell the roots the builder added from those that were
    // there already.
    const auto rootsBefore = host.GetRootGameObjects();
    GameObject* root = nullptr;
    try {
        root = variant.Build(holder->transform());
        if (root == nullptr) {
            throw Base::InvalidOperationException("The builder returned no root.");
        }
        // The root must be a direct child of the holder; a deeper object is refused through the
        // same clean-up as a throwing builder.
        if (root->transform()->parent() != holder->transform()) {
            throw Base::InvalidOperationException("The builder's root is not under the parent it was given.");
        }
    } catch (...) {
        // Taken before the clean-up so that the error can be reported last, when the partial tree
        // is already gone.
        const auto error = std::current_exception();
        // Roots the builder made beside its parent go as well.
        for (GameObject* go : host.GetRootGameObjects()) {
            if (go != holder && std::find(rootsBefore.begin(), rootsBefore.end(), go) == rootsBefore.end()) {
                Object::DestroyImmediate(go);
            }
        }
        Object::DestroyImmediate(holder);
        host.ReportException(error, ("template " + view.Name).c_str());
        return nullptr;
    }
    // The root has to leave the holder before the holder is destroyed, or it would go with it.
    // Anything else the builder left under the holder is discarded.
    root->transform()->SetParent(parent, false);
    Object::DestroyImmediate(holder);
    return root;
}

GameObject* Instantiate(std::string_view name, Transform* parent, const TemplateTarget& target) {
    // An unknown name throws from Get before any builder runs, while a failing builder gives null.
    return Instantiate(*TemplateRegistry::Get(name), parent, target);
}

} // namespace Corvane::Engine
