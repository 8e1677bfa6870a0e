/*
 * Defines TextAnchor, which Layout.h defines again in this same namespace, and IDeviceKind, which
 * Layout.h defines in another one.
 */
#pragma once

namespace Demo::Engine {

enum class TextAnchor { UpperLeft, MiddleCenter };

class IDeviceKind {
public:
    virtual ~IDeviceKind() = default;
};

} // namespace Demo::Engine
