#pragma once

#include <functional>
#include <memory>

namespace Corvane::Base {

// Where a services struct is filled: an optional service the caller left
// null becomes its null object `Null`, made once, so no call site tests for
// null. A required service is checked with ArgumentNullException instead.
template <class Null, class T> void DefaultTo(std::shared_ptr<T>& service) {
    if (!service) {
        service = std::make_shared<Null>();
    }
}

// The same for an optional callback: `fallback` answers what an absent one
// means.
template <class Signature, class F> void DefaultTo(std::function<Signature>& callback, F fallback) {
    if (!callback) {
        callback = std::move(fallback);
    }
}

} // namespace Corvane::Base
