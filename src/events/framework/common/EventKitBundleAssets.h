#pragma once

#include "events/framework/common/IEventKitPackageAssets.h"

#include <type_traits>

namespace Corvane::Tallyrun::Events::Core {

class AssetBundleReader;

// The bytes of `name` in the package's bundle; none without one.
std::optional<std::vector<std::uint8_t>>
EventKitBundleAssetBytes(AssetBundleReader& reader, const Records::MasterConfigEventPackage& package,
                         std::uint32_t eventId, const std::string& name);
// Which of `names` the package's bundle holds; none without a bundle.
std::optional<std::map<std::string, bool>>
EventKitBundleAssetsExist(AssetBundleReader& reader, const Records::MasterConfigEventPackage& package,
                          std::uint32_t eventId, const std::vector<std::string>& names);
// A view path names a builder registered in the engine's template registry,
// never data in a package.
bool EventKitIsRegisteredView(const std::string& name);

// The real assets of a module: the framework's saved packages read as asset
// bundles by its reader (SubControllerPackages::BundleReader), which
// outlives it. `Interface` is the module's assets interface, built on
// IEventKitPackageAssets; the module writes what else it declares.
template <class Interface> class EventKitBundleAssets : public Interface {
    static_assert(std::is_base_of_v<IEventKitPackageAssets, Interface>);

public:
    using Package = Records::MasterConfigEventPackage;

    explicit EventKitBundleAssets(AssetBundleReader& reader) : _reader(&reader) {}

    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package& package, std::uint32_t eventId,
                                                           const std::string& name) override {
        return EventKitBundleAssetBytes(*_reader, package, eventId, name);
    }
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t eventId,
                        const std::vector<std::string>& names) override {
        return EventKitBundleAssetsExist(*_reader, package, eventId, names);
    }

protected:
    AssetBundleReader& Reader() const { return *_reader; }

private:
    AssetBundleReader* _reader;
};

} // namespace Corvane::Tallyrun::Events::Core
