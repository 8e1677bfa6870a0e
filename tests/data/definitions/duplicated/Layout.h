#pragma once

namespace Demo {
namespace Engine {

// The same enum again, in the same namespace spelt the other way.
enum class TextAnchor { UpperLeft, MiddleCenter };

using Bytes = unsigned char*;

} // namespace Engine

namespace Windows {

// The same interface in another namespace.
struct IDeviceKind {
    virtual ~IDeviceKind() = default;
};

} // namespace Windows
} // namespace Demo
