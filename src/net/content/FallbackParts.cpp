/*
 * Keeps the tag record in memory and writes it back through the data provider on each change.
 * Lookups use the memory copy alone; the facades' preloads move a tag on through UpdateTag, which
 * also deletes the file it replaces.
 */
#include "net/content/FallbackParts.h"

#include "core/data/IDataProvider.h"
#include "net/content/ContentReports.h"
#include "records/save/RecordValues.h"

namespace Corvane::Net::Content {

FallbackParts::FallbackParts(std::shared_ptr<IResourceProvider> webProvider,
                             std::shared_ptr<IResourceProvider> streamingAssetsProvider,
                             std::shared_ptr<ICacheProvider> cacheProvider,
                             std::shared_ptr<DataManagement::IDataProvider> dataProvider, std::string tagsKey)
    : WebProvider(Required(std::move(webProvider), "webProvider")),
      StreamingAssetsProvider(Required(std::move(streamingAssetsProvider), "streamingAssetsProvider")),
      CacheProvider(Required(std::move(cacheProvider), "cacheProvider")),
      DataProvider(Required(std::move(dataProvider), "dataProvider")), TagsKey(std::move(tagsKey)) {
    // A damaged record is reported by the data provider and reads as empty.
    Tags = DataProvider->GetValue(TagsKey, Tallyrun::Utils::ResourceProviderTags());
}

// Only tells what was saved: the named file may be gone from the cache, so callers check HasCached
// before loading it.
std::optional<std::string> FallbackParts::GetTag(const std::string& key) const {
    if (const std::string* found = Tags.Data.Find(key)) {
        return *found;
    }
    return std::nullopt;
}

void FallbackParts::SetTag(const std::string& key, const std::string& value) {
    Tags.Data[key] = value;
    DataProvider->SetValue(TagsKey, Tags);
}

void FallbackParts::RemoveTag(const std::string& key) {
    Tags.Data.Remove(key);
    DataProvider->SetValue(TagsKey, Tags);
}

void FallbackParts::UpdateTag(const std::string& key, const std::string& name) {
    const auto tag = GetTag(key);
    // Without this return, validating the same name again would delete the file just downloaded.
    if (tag == name) {
        return;
    }
    // With tag "a_1" and name "a_2", "a_1" is deleted and "a_2" saved. An empty tag names no file.
    if (tag && !tag->empty()) {
        CacheProvider->CleanCached(*tag);
    }
    SetTag(key, name);
}

} // namespace Corvane::Net::Content
