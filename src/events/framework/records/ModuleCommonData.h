#pragma once

#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Core::Records {

// The module-wide record ("common_data") a kit module's starts with, over
// its meta record (`Element`: the record, or a shared pointer to it where a
// meta keeps its identity across the lists). A module's record derives from
// it and adds its own fields; the trait table lists them with
// ModuleCommonDataFields, so that the wire keeps these four first.
template <class Element> struct ModuleCommonData {
    std::string Version; // the module version kept with the record; its rule is the module's
    Serialization::List<Element> CachedEvents;     // the events the module works with
    Serialization::List<Element> PreRemovedEvents; // set aside, to be archived at the next start
    std::uint64_t Flags = 0;                       // the module's own common flag bits
};

// A common data record's trait fields: the base's four at indices 1 to 4,
// then the record's own (`own`, indices from 5) in wire order.
template <class Record, class... Own> consteval auto ModuleCommonDataFields(Own... own) {
    using Serialization::Field;
    return Serialization::FieldList(Field(1, &Record::Version), Field(2, &Record::CachedEvents),
                                    Field(3, &Record::PreRemovedEvents), Field(4, &Record::Flags), own...);
}

} // namespace Corvane::Tallyrun::Events::Core::Records
