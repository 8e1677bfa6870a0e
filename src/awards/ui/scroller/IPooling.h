#pragma once

#include <string>

namespace Corvane::Awards::UI {

// An object a `Pooling` hands out and takes back; it is never destroyed by
// the pool.
class IPooling {
public:
    virtual ~IPooling() = default;
    virtual std::string objectName() const = 0;
    virtual bool isUsing() const = 0;
    virtual void SetIsUsing(bool value) = 0;
    virtual void OnCollect() = 0;
    virtual void OnRelease() = 0;
};

} // namespace Corvane::Awards::UI
