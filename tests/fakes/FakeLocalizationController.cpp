#include "fakes/FakeLocalizationController.h"

namespace Corvane::Fakes {

std::optional<std::string> FakeLocalizationController::GetValueByKey(std::string_view key) const {
    const auto it = _texts.find(key);
    if (it == _texts.end()) {
        return std::nullopt;
    }
    return it->second;
}

ScopedFakeLocalization::ScopedFakeLocalization()
    : _controller(std::make_shared<FakeLocalizationController>()),
      _previous(Localization::ILocalizationController::SetInstance(_controller)) {}

ScopedFakeLocalization::~ScopedFakeLocalization() {
    Localization::ILocalizationController::SetInstance(_previous);
}

} // namespace Corvane::Fakes
