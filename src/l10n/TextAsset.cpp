/*
 * Makes assets from text in memory and runs an asset's loader on demand.
 */
#include "l10n/TextAsset.h"

namespace Corvane::Localization {

std::shared_ptr<TextAsset> TextAsset::FromText(std::string name, std::string text) {
    return std::make_shared<TextAsset>(
        std::move(name), [text = std::move(text)]() -> std::optional<std::string> { return text; });
}

const std::optional<std::string>& TextAsset::Content() {
    // An empty string counts as loaded; only none asks the loader again.
    if (!_content && _loader) {
        _content = _loader();
    }
    return _content;
}

} // namespace Corvane::Localization
