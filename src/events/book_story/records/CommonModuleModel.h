#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

// The module-wide state, the file "common_data" of the module folder.
namespace Corvane::Tallyrun::Events::BookStory {

// Bits of CommonModuleModel::Flags.
namespace BookStoryEventsDataFlags {
inline constexpr std::uint64_t IsTutorialHandShown = 1;
} // namespace BookStoryEventsDataFlags

// One event of this type the module has handled, with its last state.
struct CachedEventModel {
    std::uint32_t EventId = 0;
    std::uint8_t State = 0; // a BookStoryEventState

    friend bool operator==(const CachedEventModel&, const CachedEventModel&) = default;
};

struct CommonModuleModel {
    bool IsTutorialPopUpShown = false;
    Serialization::List<CachedEventModel> CachedEvents;
    std::string Version;     // the module version that last started
    std::uint64_t Flags = 0; // BookStoryEventsDataFlags

    friend bool operator==(const CommonModuleModel&, const CommonModuleModel&) = default;
};

} // namespace Corvane::Tallyrun::Events::BookStory

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::BookStory::CommonModuleModel> {
    using Record = Tallyrun::Events::BookStory::CommonModuleModel;
    static constexpr std::string_view Name = "CommonModuleModel";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::IsTutorialPopUpShown), Field(2, &Record::CachedEvents),
                  Field(3, &Record::Version), Field(4, &Record::Flags));
};

template <> struct RecordTraits<Tallyrun::Events::BookStory::CachedEventModel> {
    using Record = Tallyrun::Events::BookStory::CachedEventModel;
    static constexpr std::string_view Name = "CachedEventModel";
    static constexpr std::uint8_t ClassId = 4;
    static constexpr auto Fields = FieldList(Field(1, &Record::EventId), Field(2, &Record::State));
};

template <>
struct ContainerTraits<Tallyrun::Events::BookStory::CommonModuleModel>
    : Container<2, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
