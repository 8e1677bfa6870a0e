#pragma once

#include "records/serialization/ResourceProviderTags.h"
#include "session/api/net/IResourceProvider.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::DataManagement {
class IDataProvider;
}

namespace Corvane::Net::Content {

// What both fallback facades hold: their providers and their saved tags
// (which download of each resource last passed validation), saved whole
// after every change.
struct FallbackParts {
    // Missing collaborators throw, naming them; the tags are read once here.
    FallbackParts(std::shared_ptr<IResourceProvider> webProvider,
                  std::shared_ptr<IResourceProvider> streamingAssetsProvider,
                  std::shared_ptr<ICacheProvider> cacheProvider,
                  std::shared_ptr<DataManagement::IDataProvider> dataProvider, std::string tagsKey);

    std::optional<std::string> GetTag(const std::string& key) const;
    void SetTag(const std::string& key, const std::string& value);
    void RemoveTag(const std::string& key);
    // After a validated download of `name`: the download the tag named goes,
    // and the tag names `name`.
    void UpdateTag(const std::string& key, const std::string& name);

    std::shared_ptr<IResourceProvider> WebProvider;
    std::shared_ptr<IResourceProvider> StreamingAssetsProvider;
    std::shared_ptr<ICacheProvider> CacheProvider;
    std::shared_ptr<DataManagement::IDataProvider> DataProvider;
    std::string TagsKey;
    Tallyrun::Utils::ResourceProviderTags Tags;
};

} // namespace Corvane::Net::Content
