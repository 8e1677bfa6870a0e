#pragma once

#include "avatars/protocol/AvatarsDataModel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Avatars {

// A reply of the catalog service as the catalog controllers need it.
struct AvatarsCatalogReply {
    std::int64_t StatusCode = 0;
    std::vector<std::uint8_t> Body;
    // Header names in lower case.
    std::map<std::string, std::string> Headers;
    // The request's address; the source of reports about the reply.
    std::string Url;
};

// The catalog requests of the avatars backend. Callbacks run on the main
// thread, at most one of the two per request, possibly before the call
// returns (a service without a link fails at once); an aborted request
// answers neither.
class IAvatarsCatalogBackend {
public:
    virtual ~IAvatarsCatalogBackend() = default;

    virtual void GetCatalog(AvatarType type, const std::string& etag, bool isForceSingleRequest,
                            std::function<void(const AvatarsCatalogReply&)> onSuccess,
                            std::function<void()> onFailed) = 0;
    // Sends nothing for the basic kind.
    virtual void GetAvatarsWithIds(AvatarType type, const std::vector<std::uint32_t>& ids,
                                   bool isForceSingleRequest,
                                   std::function<void(const AvatarsCatalogReply&)> onSuccess,
                                   std::function<void()> onFailed) = 0;
    virtual void AbortCatalogUpdating(AvatarType type) = 0;
    virtual void ForceGetCatalogLastAttempt(AvatarType type) = 0;
    // The address of the kind's catalog request.
    virtual std::string CatalogUrl(AvatarType type) const = 0;
};

} // namespace Corvane::Avatars
