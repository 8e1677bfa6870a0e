#pragma once

#include "base/Result.h"
#include "core/data/DataValue.h"
#include "storage/serialization/RecordResult.h"

namespace Corvane::Tallyrun::DataSave {

// Why a value could not be converted: the record format's reasons serve
// both stacks (a text stack failure is a ParseError or a SerializeError too).
using ConversionError = Serialization::RecordFailureReason;

// Turns values into their stored form (TStorage: bytes or text) and back.
// Nothing is reported or thrown here: the data provider decides what to
// report and what to do with the file. Any thread may call it.
template <class TStorage> class ISerializer {
public:
    virtual ~ISerializer() = default;

    virtual Base::Result<TStorage, ConversionError>
    Serialize(const DataManagement::DataValue& value) const = 0;
    // Fills `slot` on success; on failure the slot may hold a partly read
    // value, which the caller must not use.
    virtual Base::Result<void, ConversionError> Deserialize(const TStorage& stored,
                                                            DataManagement::DataSlot& slot) const = 0;
};

} // namespace Corvane::Tallyrun::DataSave
