/*
 * Supplies what differs between the saved-file providers: how a fresh record is made, what is
 * filled in when a part is missing, and which serializer the file goes through. Each Create passes
 * its new record through ValidateData, so the rules for a complete record stand in one place. Only
 * the event record has anything to fill in.
 */
#include "events/postcard/module/PostcardDataProviders.h"

#include "events/postcard/records/PostcardSerializers.h"

namespace Corvane::Tallyrun::Events::Postcard {

// The reference points into the record itself, so a later SetVersion changes the text the caller
// sees through it.
const std::string& PostcardCommonDataProvider::Version() {
    PostcardCommonData& record = Record();
    if (record.Version.empty()) {
        record.Version = "0.0.0";
        Save();
    }
    return record.Version;
}

void PostcardCommonDataProvider::SetVersion(const std::string& version) {
    PostcardCommonData& record = Record();
    if (record.Version != version) {
        record.Version = version;
        Save();
    }
}

std::shared_ptr<PostcardCommonData> PostcardCommonDataProvider::Create() {
    // Set only when a fresh record is made, so IsNew() tells nothing until something has called
    // Record().
    _isNew = true;
    auto record = std::make_shared<PostcardCommonData>();
    ValidateData(*record);
    return record;
}

// Lists and strings read back empty, never missing: nothing to fill in.
void PostcardCommonDataProvider::ValidateData(PostcardCommonData&) {}

const Serialization::SerializationFacade& PostcardCommonDataProvider::Facade() const {
    return PostcardCommonDataSerializer();
}

std::shared_ptr<PostcardFinishData> PostcardFinishDataProvider::Create() {
    auto record = std::make_shared<PostcardFinishData>();
    ValidateData(*record);
    return record;
}

void PostcardFinishDataProvider::ValidateData(PostcardFinishData&) {}

const Serialization::SerializationFacade& PostcardFinishDataProvider::Facade() const {
    return PostcardCommonDataSerializer();
}

void PostcardEventDataProvider::SetOnboarding(std::uint32_t value) {
    Record().Onboarding = value;
    (void)WriteAsync();
}

std::shared_ptr<PostcardEventData> PostcardEventDataProvider::Create() {
    auto record = std::make_shared<PostcardEventData>();
    ValidateData(*record);
    return record;
}

void PostcardEventDataProvider::ValidateData(PostcardEventData& record) {
    // Progress that is already there is kept; only a null pointer is replaced, so users of the
    // record can dereference it.
    if (!record.ProgressData) {
        record.ProgressData = std::make_shared<PostcardEventProgressData>();
    }
}

const Serialization::SerializationFacade& PostcardEventDataProvider::Facade() const {
    return PostcardEventDataSerializer();
}

} // namespace Corvane::Tallyrun::Events::Postcard
