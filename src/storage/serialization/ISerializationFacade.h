#pragma once

namespace Corvane::Serialization {

// Marks the classes that route a group of root records by type.
class ISerializationFacade {
public:
    virtual ~ISerializationFacade() = default;
};

} // namespace Corvane::Serialization
