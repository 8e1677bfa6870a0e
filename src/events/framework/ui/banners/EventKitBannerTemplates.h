#pragma once

#include "engine/TemplateRegistry.h"
#include "events/framework/ui/banners/EventBannerLook.h"

#include <optional>
#include <string>
#include <utility>

namespace Corvane::Engine {
class GameObject;
class Transform;
} // namespace Corvane::Engine

// What the modules' banner view templates build alike.
namespace Corvane::Tallyrun::Events::Core {

class EventBannerBase;

namespace EventKitBannerTemplates {

// Registers the banner view `name` of component `Banner` twice: for phones
// built with `phone`'s sizes, for tablets with `tablet`'s, each by
// `build(parent, sizes)`, which returns the view's root.
template <class Banner, class Sizes, class Build>
void RegisterPhoneAndTablet(const std::string& name, const Sizes& phone, const Sizes& tablet, Build build) {
    using Engine::DeviceKind;
    Engine::TemplateRegistry::Register<Banner>(
        name, [build, phone](Engine::Transform* parent) { return build(parent, phone); },
        {DeviceKind::Phone, std::nullopt});
    Engine::TemplateRegistry::Register<Banner>(
        name, [build, tablet](Engine::Transform* parent) { return build(parent, tablet); },
        {DeviceKind::Tablet, std::nullopt});
}

// The same for a view built as `build(source, parent, sizes)`, `source`
// being what the module's banner reaches its events or controller through.
template <class Banner, class Sizes, class Source>
void RegisterPhoneAndTablet(const std::string& name, const Sizes& phone, const Sizes& tablet, Source source,
                            Engine::GameObject* (*build)(const Source&, Engine::Transform*, const Sizes&)) {
    RegisterPhoneAndTablet<Banner>(
        name, phone, tablet, [source = std::move(source), build](Engine::Transform* parent, const Sizes& s) {
            return build(source, parent, s);
        });
}

// The same with the events' common sizes, EventBannerLook's Phone and
// Tablet.
template <class Banner, class Source>
void RegisterPhoneAndTablet(const std::string& name, Source source,
                            Engine::GameObject* (*build)(const Source&, Engine::Transform*,
                                                         const EventBannerLook::Sizes&)) {
    RegisterPhoneAndTablet<Banner>(name, EventBannerLook::Phone, EventBannerLook::Tablet, std::move(source),
                                   build);
}

// The banner of the registered view `view`'s prototype; null for a view
// not registered (or none named).
EventBannerBase* BannerPrototype(const std::string& view);

} // namespace EventKitBannerTemplates
} // namespace Corvane::Tallyrun::Events::Core
