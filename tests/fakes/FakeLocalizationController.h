#pragma once

#include "l10n/api/ILocalizationController.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Fakes {

// A localisation controller over a table of texts the test fills.
class FakeLocalizationController : public Localization::ILocalizationController {
public:
    std::optional<std::string> GetValueByKey(std::string_view key) const override;
    void SetText(std::string key, std::string text) { _texts[std::move(key)] = std::move(text); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

// Installs a FakeLocalizationController as the static instance for the
// lifetime of the scope and puts back the one installed before.
class ScopedFakeLocalization {
public:
    ScopedFakeLocalization();
    ~ScopedFakeLocalization();
    ScopedFakeLocalization(const ScopedFakeLocalization&) = delete;
    ScopedFakeLocalization& operator=(const ScopedFakeLocalization&) = delete;

    FakeLocalizationController* operator->() const { return _controller.get(); }

private:
    std::shared_ptr<FakeLocalizationController> _controller;
    std::shared_ptr<Localization::ILocalizationController> _previous;
};

} // namespace Corvane::Fakes
