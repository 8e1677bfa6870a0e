#pragma once

#include "events/framework/common/CommonEventsProcessorBase.h"
#include "events/postcard/event/PostcardEvent.h"
#include "events/postcard/module/SubControllerCommonData.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Postcard {

// The framework's processor over postcard events: one instance per
// configured event id, whose meta record comes from the common data (a new
// one reports the state "new"). `commonData` outlives it. Main thread.
class PostcardEventsProcessor final : public Core::CommonEventsProcessorBase<PostcardEvent> {
public:
    using Factory = std::function<std::shared_ptr<PostcardEvent>(const Core::Records::MasterConfigEvent&,
                                                                 std::shared_ptr<PostcardEventMetaData>)>;
    // The record of a fully finished event is filed and its packages removed.
    using Terminate = std::function<void(const std::shared_ptr<PostcardEventMetaData>&)>;
    // Unix seconds of the local clock.
    using Now = std::function<std::uint32_t()>;

    PostcardEventsProcessor(SubControllerCommonData& commonData, Factory factory, Terminate terminate,
                            Now now);

    std::uint32_t GetFinishedEventsCount(Core::EventFinishFilter filter) override;

protected:
    std::optional<Core::EventPlayInfo> GetEventInfo(const PostcardEvent& instance) override;
    void MarkEventsFinishedAsRemoved() override { _commonData.SetRemovedAll(_now()); }
    bool IsConfigValid(const Core::Records::MasterConfigEvent& config) override;
    void MarkEventsFinishedAsRemoved(Configs presentedConfigs) override;
    std::optional<Core::CommonEventFinishedState>
    IsEventFinished(const Core::Records::MasterConfigEvent& config) override;
    void RestoreRemovedEvent(const Core::Records::MasterConfigEvent& config) override {
        _commonData.RestoreRemoved(config);
    }
    InstancePtr CreateEventInstance(const Core::Records::MasterConfigEvent& config) override;
    void MoveEventToFullyFinished(PostcardEvent& instance) override { _terminate(instance.MetaRecord()); }

private:
    SubControllerCommonData& _commonData;
    Factory _factory;
    Terminate _terminate;
    Now _now;
};

} // namespace Corvane::Tallyrun::Events::Postcard
