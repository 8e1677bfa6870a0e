#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/services/IPostcardAnimationsController.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// Passes news of each event's resources package (validated, out of use) to
// the animation controllers given at construction, in their order. With none
// every call does nothing. A meta without a current resources package tells
// nobody. Main thread.
class SubControllerExternalAnimations {
public:
    using Controllers = std::vector<std::shared_ptr<IPostcardAnimationsController>>;
    explicit SubControllerExternalAnimations(Controllers controllers = {});

    bool IsEmpty() const { return _controllers.empty(); }
    void Initialize(Core::ICommonEventPackages& packages);
    void SetResourcePackageValidated(const PostcardEventMetaData& meta);
    // `oldResources` null: nothing was replaced.
    void CheckPackageRemovedByUpdate(const PostcardEventMetaData& meta,
                                     const Core::Records::MasterConfigEventPackage* oldResources);
    void CheckPackageRemovedByValidate(const PostcardEventMetaData& meta);
    void CheckTermination(const PostcardEventMetaData& meta);

private:
    void Utilized(std::uint32_t eventId, const Core::Records::MasterConfigEventPackage& package);

    Controllers _controllers;
};

} // namespace Corvane::Tallyrun::Events::Postcard
