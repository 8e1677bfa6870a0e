#pragma once

#include "events/framework/common/CommonEventBinaryFilesProvider.h"
#include "events/framework/contract/IEventTypeController.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Corvane::Tallyrun::Events::Core {

class IEventTypeProviderUiBanner;

// What every event module derives from: keeps the record of Initialize,
// decides IsEnabled once through CheckIsEnabled and runs OnInitialize only
// for an enabled type, where the module registers its features.
class EventTypeControllerBase : public IEventTypeController {
public:
    bool IsEnabled() const final { return _isEnabled; }
    bool Initialize(const EventInitializationData& initializationData) final;
    std::shared_ptr<void> GetFeature(const Corvane::Core::TypeKey& feature) const override;
    using IEventTypeController::GetFeature;

    // The module's folder under the framework's file roots.
    virtual std::string ModuleDirectory() const = 0;
    // Null unless the module shows banners of the newer kind.
    virtual IEventTypeProviderUiBanner* UiBannerProvider() { return nullptr; }
    // The module's files under ModuleDirectory(); pointed there when the
    // type is enabled, empty (every access refused) otherwise.
    CommonEventBinaryFilesProvider& FilesProvider() { return _filesProvider; }

protected:
    // Modules read their own remote switch here.
    virtual bool CheckIsEnabled() { return true; }
    // True asks the framework to delete its cached master config.
    virtual bool OnInitialize() { return false; }
    // Replaces an object registered earlier under the same interface.
    template <typename T> void AddFeature(std::shared_ptr<T> feature) {
        _features[Corvane::Core::TypeKey::Of<T>()] = std::move(feature);
    }
    const EventInitializationData& CoreInitializationData() const { return _coreInitializationData; }
    void SetIsEnabled(bool value) { _isEnabled = value; }

private:
    struct KeyHash {
        std::size_t operator()(const Corvane::Core::TypeKey& key) const noexcept { return key.Hash(); }
    };
    EventInitializationData _coreInitializationData;
    CommonEventBinaryFilesProvider _filesProvider;
    std::unordered_map<Corvane::Core::TypeKey, std::shared_ptr<void>, KeyHash> _features;
    bool _isEnabled = false;
};

} // namespace Corvane::Tallyrun::Events::Core
