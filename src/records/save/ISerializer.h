#pragma once

#include "base/Result.h"
#include "core/data/DataValue.h"

namespace Corvane::Tallyrun::DataSave {

// Why a value could not be converted to or from its stored form.
enum class ConversionError {
    // The serializer has no form for the type.
    UnsupportedType,
    // The stored form is damaged, truncated or of another record.
    InvalidData,
    // The value cannot be written (a null nested record, a text too long).
    InvalidValue,
};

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
