#pragma once

#include "core/di/Bindable.h"
#include "records/save/ISerializer.h"

#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

// The binary save stack's serializer: records of BinarySerializerFacade's
// table become whole record containers, byte arrays stay as they are. A read
// of a zero-filled file, another record's container or a damaged one fails
// with the container's error; nothing is reported here.
class BinarySerializerTallyrun final : public virtual Core::Bindable,
                                       public ISerializer<std::vector<std::uint8_t>> {
public:
    Base::Result<std::vector<std::uint8_t>, ConversionError>
    Serialize(const DataManagement::DataValue& value) const override;
    Base::Result<void, ConversionError> Deserialize(const std::vector<std::uint8_t>& stored,
                                                    DataManagement::DataSlot& slot) const override;
};

} // namespace Corvane::Tallyrun::DataSave
