#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "engine/assets/AssetBundle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// What a bundle read gives: a component of a scene object (owned by the
// engine), or a shared asset (picture, atlas, sprite, or the bytes of a text
// or JSON file as std::vector<std::uint8_t>).
template <typename T>
using BundleResourcePtr = std::conditional_t<std::is_base_of_v<Engine::Component, T>, T*, std::shared_ptr<T>>;

// Opens a saved package, "packages-save/<type>_<id>" under the downloadable
// root, as an engine asset bundle through the shared `.cvr` package source,
// and reads assets from it by name. A saved package is data only: a
// component asked for by name comes from the scene-object template
// registered under that name (its prototype), never from the package. Every
// bundle is unloaded before a call returns; loaded assets stay alive. A
// missing package answers null quietly; a damaged one is reported as
// read_exception (object "package_<event>_<type>_<id>") and answers null.
// Main thread.
class AssetBundleReader {
public:
    std::shared_ptr<Engine::AssetBundle> LoadBundle(std::uint32_t packageType, std::uint32_t packageId,
                                                    std::uint32_t eventId) const;

    // False, the map untouched, without a bundle; otherwise each name's value
    // says whether the bundle holds it (a name leaving the bundle never does).
    bool TryCheckResourcesExistsReal(std::uint32_t packageType, std::uint32_t packageId,
                                     std::uint32_t eventId, std::map<std::string, bool>& resources) const;
    bool TryCheckResourcesExists(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t eventId,
                                 std::map<std::string, bool>& resources) const {
        return TryCheckResourcesExistsReal(packageType, packageId, eventId, resources);
    }

    template <typename T>
    BundleResourcePtr<T> GetResource(std::uint32_t packageType, std::uint32_t packageId,
                                     std::uint32_t eventId, const std::string& name) {
        return LoadResource<T>(packageType, packageId, eventId, name);
    }
    // The first asset of type T the bundle lists.
    template <typename T>
    BundleResourcePtr<T> GetResource(std::uint32_t packageType, std::uint32_t packageId,
                                     std::uint32_t eventId) {
        return LoadResource<T>(packageType, packageId, eventId);
    }

    template <typename T>
    BundleResourcePtr<T> LoadResource(std::uint32_t packageType, std::uint32_t packageId,
                                      std::uint32_t eventId, const std::string& name) {
        const auto bundle = LoadBundle(packageType, packageId, eventId);
        if (!bundle) {
            return nullptr;
        }
        BundleResourcePtr<T> found = nullptr;
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            found = TemplateComponent<T>(name);
        } else {
            found = LoadAsset<T>(*bundle, name);
        }
        bundle->Unload(false);
        return found;
    }
    template <typename T>
    BundleResourcePtr<T> LoadResource(std::uint32_t packageType, std::uint32_t packageId,
                                      std::uint32_t eventId) {
        const auto bundle = LoadBundle(packageType, packageId, eventId);
        if (!bundle) {
            return nullptr;
        }
        BundleResourcePtr<T> found = nullptr;
        if constexpr (!std::is_base_of_v<Engine::Component, T>) {
            for (const std::string& name : bundle->GetAllAssetNames()) {
                if ((found = LoadAsset<T>(*bundle, name))) {
                    break;
                }
            }
        }
        bundle->Unload(false);
        return found;
    }

private:
    // A package keeps hashes, not names, so its bundle lists nothing: a
    // name is held when it reads.
    static bool Holds(const Engine::AssetBundle& bundle, const std::string& name) {
        return Engine::AssetBundle::IsSafeName(name) && (bundle.Contains(name) || bundle.LoadBytes(name));
    }
    template <typename T>
    static std::shared_ptr<T> LoadAsset(Engine::AssetBundle& bundle, const std::string& name) {
        if (!Holds(bundle, name)) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, Engine::Texture2D>) {
            auto texture = bundle.LoadTexture(name);
            return texture ? *texture : nullptr;
        } else if constexpr (std::is_same_v<T, Engine::SpriteAtlas>) {
            auto atlas = bundle.LoadAtlas(name);
            return atlas ? *atlas : nullptr;
        } else if constexpr (std::is_same_v<T, Engine::Sprite>) {
            return bundle.LoadTexture(name) ? bundle.LoadSprite(name) : nullptr;
        } else {
            static_assert(std::is_same_v<T, std::vector<std::uint8_t>>,
                          "a bundle holds pictures, atlases and bytes");
            auto bytes = bundle.LoadBytes(name);
            return bytes ? std::make_shared<std::vector<std::uint8_t>>(std::move(*bytes)) : nullptr;
        }
    }
    template <typename T> T* TemplateComponent(const std::string& name) {
        auto [entry, added] = _templates.try_emplace(name, Engine::TemplateReference::ByName(name));
        Engine::GameObject* prototype = entry->second.Prototype(Engine::TemplateTarget{});
        return prototype ? prototype->GetComponent<T>() : nullptr;
    }

    // Each template's prototype is built once and kept for later reads.
    std::map<std::string, Engine::TemplateReference> _templates;
};

} // namespace Corvane::Tallyrun::Events::Core
