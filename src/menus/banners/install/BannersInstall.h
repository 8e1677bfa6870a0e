#pragma once

#include "core/di/ContextBase.h"

#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Platform {
class IGameErrorsAndExceptionsAnalyticsSender;
}

namespace Corvane::Tallyrun::UI::Banners {

struct BannersHistoryInstallDeps {
    // The binary save stack the history is kept in. Required.
    std::shared_ptr<DataManagement::IDataProvider> Binary;
    // Where an unreadable saved date is reported; may be null.
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// Binds IBannerHistory: the banners' saved show history, its timed-out
// entries dropped as it is read.
void Install(Core::ContextBase& context, const BannersHistoryInstallDeps& deps);

} // namespace Corvane::Tallyrun::UI::Banners
