#pragma once

#include "base/Exceptions.h"
#include "core/di/TypeKey.h"

#include <string>

namespace Corvane::Core {

// A type bound twice in one context; the message is the type's full name.
class CMultipleInstanceException : public Base::Exception {
public:
    explicit CMultipleInstanceException(const TypeKey& type) : Base::Exception(type.FullName()) {}
};

// A context registered twice; the message is the context class's short name.
class CMultipleContextException : public Base::Exception {
public:
    explicit CMultipleContextException(const TypeKey& type) : Base::Exception(type.ShortName()) {}
};

// A host or module used before it is ready; the message is its class's short name.
class CNotInitializedException : public Base::Exception {
public:
    explicit CNotInitializedException(const TypeKey& type) : Base::Exception(type.ShortName()) {}
};

class CDependencyException : public Base::Exception {
public:
    explicit CDependencyException(const std::string& message) : Base::Exception(message) {}
};

// A second Initialize or SetInitialized: the class's full name, then
// optionally one blank and the given message.
class CMultipleInitializationException : public Base::Exception {
public:
    explicit CMultipleInitializationException(const TypeKey& type) : Base::Exception(type.FullName()) {}
    CMultipleInitializationException(const TypeKey& type, const std::string& message)
        : Base::Exception(type.FullName() + " " + message) {}
};

} // namespace Corvane::Core
