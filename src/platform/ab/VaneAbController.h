#pragma once

#include "core/di/CInitializeBase.h"
#include "platform/api/IVaneAbController.h"
#include "platform/bridge/DataUpdater.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::Platform {

// Listens for "CABTestUpdated" and starts the A/B-test plugin.
class AnDataUpdaterAndroid final : public DataUpdater {
public:
    ~AnDataUpdaterAndroid() override;

protected:
    void OnInitialize() override;
};

// The user's A/B-test groups. Initialised by the first assignment, whatever
// it holds; later assignments add or change groups, never remove them.
// Assignments are read on the delivering thread; the changes, the events
// and the initialised mark happen on the main thread, in message order.
class VaneAbController final : public Core::CInitializeBase, public IVaneAbController {
public:
    // Binds itself in the wrappers' context.
    static std::shared_ptr<VaneAbController> Create();

    bool IsInitialized() const override { return CInitializeBase::IsInitialized(); }
    Core::CInitializedEvent& Initialized() override { return CInitializeBase::Initialized(); }
    void Initialize() override { CInitializeBase::Initialize(); }

    std::vector<std::string> ActualGroups() override;
    std::vector<std::pair<std::string, std::string>> TestsAndGroups() override;
    Base::Event<std::string, std::string>& GroupUpdated() override { return _groupUpdated; }
    Base::Event<std::vector<std::string>>& ActualGroupsUpdated() override { return _actualGroupsUpdated; }
    std::optional<std::string> TryGetGroup(std::string_view testName) override;
    std::optional<std::string> GetGroup(std::string_view testName) override { return TryGetGroup(testName); }
    using IVaneAbController::GetGroup;
    using IVaneAbController::TryGetGroup;

    // Reads an assignment: a JSON object of texts (numbers and booleans as
    // their texts, null as a missing group); none when it is not one. An
    // empty text or JSON null is an empty assignment.
    using Assignment = std::vector<std::pair<std::string, std::optional<std::string>>>;
    static std::optional<Assignment> ReadAssignment(const std::string& data);

    // The delivering thread.
    void OnAbTestsUpdated(const std::string& data);

    ~VaneAbController() override;

protected:
    VaneAbController() = default;
    void OnInitialize() override;

private:
    void Apply(const std::optional<Assignment>& assignment);

    std::unique_ptr<DataUpdater> _dataUpdater;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    mutable std::mutex _mutex;
    std::vector<std::pair<std::string, std::string>> _actualGroups;
    // Where each test is in _actualGroups: an assignment of n tests costs n
    // look-ups, not n scans.
    std::unordered_map<std::string, std::size_t> _groupIndex;
    std::atomic<bool> _ready{false};
    Base::Event<std::string, std::string> _groupUpdated;
    Base::Event<std::vector<std::string>> _actualGroupsUpdated;
};

} // namespace Corvane::Platform
