/*
 * Turns a dropped event package into a single toast: construction and each later drop signal lead
 * to the same check, which shows the card only when texts exist and an untold drop is pending.
 */
#include "app/context/DamagedPackageNotice.h"

#include "app/context/SaveFailureToast.h"
#include "core/api/ILocalizationController.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/packages/SubControllerPackages.h"

#include <utility>

namespace Corvane::Tallyrun::SaveFailureToast {

DamagedPackageNotice::DamagedPackageNotice(
    Events::Core::SubControllerPackages& packages, std::filesystem::path assets,
    std::function<const Localization::ILocalizationController*()> texts)
    : _packages(packages), _assets(std::move(assets)), _texts(std::move(texts)),
      _dropped(packages.DamagedPackageDropped().Subscribe([this] { Tell(); })) {
    // The drops of the start came before this; later ones are heard.
    Tell();
}

void DamagedPackageNotice::Tell() {
    const Localization::ILocalizationController* texts = _texts();
    // The texts are checked first: while they are null the untold drop is not taken, so a later
    // call can still tell it.
    if (!texts || !_packages.TakeDamagedPackageUntold()) {
        return;
    }
    // The icon is loaded and the overlay built once; later notices reuse them.
    if (!_show) {
        const std::string icon(PackageDamagedIcon);
        _show = Shower(
            _assets,
            Engine::TextureLoader::SpriteOrPlaceholder(
                Engine::TextureLoader::FromPngFile((_assets / "sprites" / (icon + ".png")).string()), icon));
    }
    _show(texts->GetValueByKey(PackageDamagedTitleKey), texts->GetValueByKey(PackageDamagedDescriptionKey));
}

} // namespace Corvane::Tallyrun::SaveFailureToast
