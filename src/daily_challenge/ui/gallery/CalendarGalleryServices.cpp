#include "daily_challenge/ui/gallery/CalendarGalleryServices.h"

#include "awards/manager/AwardsManager.h"
#include "awards/manager/AwardsManagerSettings.h"
#include "engine/GameObject.h"
#include "engine/core/RoutineManager.h"
#include "net/CNetwork.h"
#include "net/IWebRequest.h"
#include "net/cgas/IRequestsHeadersProvider.h"

#include <optional>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Gallery {

namespace {

// The content service never answers: a pack download stays under way, and
// nothing leaves the machine.
class Unanswered final : public Net::IWebRequest {
public:
    explicit Unanswered(std::string url) : _url(std::move(url)) {}
    // Neither done nor failed, whatever is called on the request: sending, aborting and disposing
    // do nothing, so a caller that polls this never moves on.
    bool isDone() const override { return false; }
    bool isHttpError() const override { return false; }
    bool isNetworkError() const override { return false; }
    std::int64_t responseCode() const override { return 0; }
    void SetDisposeDownloadHandlerOnDispose(bool) override {}
    void SetTimeout(int) override {}
    const std::optional<std::vector<std::uint8_t>>& uploadHandler() const override { return _upload; }
    // The body and the download handler are kept only so that a caller can read back what it has
    // set; nothing is sent from the one or written to the other.
    void SetUploadHandler(std::optional<std::vector<std::uint8_t>> bytes) override {
        _upload = std::move(bytes);
    }
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override { return _download; }
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) override {
        _download = std::move(handler);
    }
    void SetRequestHeader(const std::string&, const std::string&) override {}
    std::string GetRequestHeader(const std::string&) const override { return ""; }
    void SendWebRequest() override {}
    Net::ResponseHeaders GetResponseHeaders() const override { return {}; }
    void Abort() override {}
    void Dispose() override {}
    std::string error() const override { return ""; }
    std::uint64_t downloadedBytes() const override { return 0; }
    std::string url() const override { return _url; }

private:
    std::string _url;
    std::optional<std::vector<std::uint8_t>> _upload;
    std::shared_ptr<Engine::DownloadHandler> _download;
};

// Fixed values, the same on every machine, so that the page does not depend on where it runs.
struct GalleryDevice final : CGAS::IRequestsHeadersProvider {
    std::string CAID() const override { return ""; }
    std::string CUID() const override { return ""; }
    std::int32_t RAM() const override { return 4096; }
    std::string Platform() const override { return "gallery"; }
    std::string AppVersion() const override { return "0"; }
    std::string ScreenResolution() const override { return ""; }
    std::string Locale() const override { return "en"; }
    std::string Status() const override { return ""; }
};

} // namespace

std::unique_ptr<Net::IWebRequest> UnansweredRequest(std::string url) {
    return std::make_unique<Unanswered>(std::move(url));
}

std::unique_ptr<Net::CNetwork> UnansweredRequests(bool internet) {
    Net::CNetworkOptions options;
    // The flag decides only what the network says about being connected. With true, requests are
    // made but stay unanswered, which is how a download under way can be shown.
    options.HasInternet = [internet] { return internet; };
    // Each request gets its own object, which keeps the url it was asked for; the request type
    // makes no difference.
    options.TransportFactory = [](Net::CNetworkRequestType, const std::string& url) {
        return UnansweredRequest(url);
    };
    return std::make_unique<Net::CNetwork>(7, options);
}

std::shared_ptr<CGAS::IRequestsHeadersProvider> MakeGalleryDevice() {
    return std::make_shared<GalleryDevice>();
}

OfflineGalleryAwards::OfflineGalleryAwards(const std::filesystem::path& assets,
                                           Localization::ILocalizationController& texts, bool internet)
    : _network(UnansweredRequests(internet)), _routines(Engine::GameObject::Create("GalleryAwardsRoutines")
                                                            ->AddComponent<Corvane::Utils::RoutineManager>()),
      Manager(std::make_shared<Awards::AwardsManager>()) {
    // The manager is handed the network and the routines by dereferencing them, so both have to be
    // in place before Init and stay until the manager is gone.
    Manager->Init(
        {_data, _json, _app, *_network, texts, {}, _ab, Awards::AwardsServiceLinks{}, _content, *_routines},
        Awards::AwardsManagerSettings::Read(assets / "settings" / "AwardsManagerSettings.json"));
}

OfflineGalleryAwards::~OfflineGalleryAwards() {
    // The manager runs its waits on the routines: it goes first.
    Manager.reset();
    if (_routines) {
        // The runner sits on a scene object made in the constructor, which does not go away with
        // this class, so it is destroyed by hand. Manager is a shared pointer: other holders have
        // to release theirs before this destructor runs, as CalendarPage does by resetting its
        // controller first.
        Engine::Object::DestroyImmediate(_routines->gameObject());
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge::Gallery
