/*
 * Builds the saved show history and binds it as IBannerHistory; the record is read and pruned
 * during this call, as part of construction.
 */
#include "menus/banners/install/BannersInstall.h"

#include "core/di/ServiceBinding.h"
#include "menus/banners/history/BannersHistoryManager.h"

namespace Corvane::Tallyrun::UI::Banners {

void Install(Core::ContextBase& context, const BannersHistoryInstallDeps& deps) {
    Core::DI::BindService<IBannerHistory>(context,
                                          std::make_shared<BannersHistoryManager>(deps.Binary, deps.Errors));
}

} // namespace Corvane::Tallyrun::UI::Banners
