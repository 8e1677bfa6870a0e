#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Localization {

// A named text or binary asset whose content is read on first use and kept.
// The loader answers none when the asset cannot be read; `failureReported`,
// when given, says whether the loader has reported why itself (a damaged
// package), so that a reader adds no report of its own.
class TextAsset {
public:
    using Loader = std::function<std::optional<std::string>()>;

    TextAsset(std::string name, Loader loader, std::function<bool()> failureReported = {})
        : _name(std::move(name)), _loader(std::move(loader)), _failureReported(std::move(failureReported)) {}
    static std::shared_ptr<TextAsset> FromText(std::string name, std::string text);

    const std::string& name() const { return _name; }
    // The content; none when it could not be read (asked again next time).
    const std::optional<std::string>& Content();
    bool FailureReported() const { return _failureReported && _failureReported(); }

private:
    std::string _name;
    Loader _loader;
    std::function<bool()> _failureReported;
    std::optional<std::string> _content;
};

} // namespace Corvane::Localization
