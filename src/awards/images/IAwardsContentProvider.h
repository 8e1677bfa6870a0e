#pragma once

#include "net/cvcs/CVCSContentProvider.h"

#include <string>

namespace Corvane::Awards {

// Where award pictures come from: the content files of the awards'
// subfolder. Callbacks run on the main thread, possibly inside the call.
class IAwardsContentProvider {
public:
    virtual ~IAwardsContentProvider() = default;
    virtual void RequestContent(CVCS::ContentRequest request) = 0;
    // Drops the cached file of the path, so the next request downloads it.
    virtual void InvalidateContent(const std::string& contentRelativePath) = 0;
};

// No content: every request fails at once.
class NoAwardsContent final : public IAwardsContentProvider {
public:
    void RequestContent(CVCS::ContentRequest request) override {
        if (request.OnFailed) {
            request.OnFailed();
        }
    }
    void InvalidateContent(const std::string&) override {}
};

// The content provider of kind OpsContent, subfolder "awards".
class CvcsAwardsContentProvider final : public IAwardsContentProvider {
public:
    CvcsAwardsContentProvider(std::shared_ptr<Platform::IVaneAppController> app,
                              std::shared_ptr<Net::CNetwork> network);
    void RequestContent(CVCS::ContentRequest request) override {
        _provider.RequestContent(std::move(request));
    }
    void InvalidateContent(const std::string& contentRelativePath) override;

private:
    CVCS::CVCSContentProvider _provider;
};

} // namespace Corvane::Awards
