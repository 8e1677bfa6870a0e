// The module's texts and font through the real content client against the
// fake service on loopback: what arrives is used, what does not is reported.
#include "RateUsTestSupport.h"
#include "core/json/LibraryJsonProvider.h"
#include "fakes/FakeConfigController.h"
#include "fakes/LoopbackFixture.h"
#include "fakes/RecordingAnalytics.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "net/cgas/CGASServerLink.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/ResourcesProvider.h"
#include "net_cgas/CgasWire.h"
#include "platform/rateus/RateUsLocalizationFacade.h"

namespace Corvane::Platform::Testing {
namespace {

using CGAS::Wire::Answer;
using CGAS::Wire::Crc;
using Corvane::Tests::FakeWebServices;

// Connects the facade to a real ResourcesProvider whose requests go to a local server: GET /coord
// names the file host, POST /content lists the entries, and the bytes come from below /cdn/files/.
// A test calls Serve first, then creates and initializes the facade, and waits with StepUntil for
// the outcome.
class RateUsTextsLoopback : public Corvane::Tests::LoopbackFixture {
protected:
    RateUsTextsLoopback() {
        // The reply names this same server's /cdn as the host, which is why Serve puts its routes
        // below that path.
        server.Route("GET", "/coord", {Answer(CGAS::Wire::CoordReply({server.Url("/cdn")}))});
        auto link = std::make_shared<CGAS::CGASServerLink>();
        link->SetLink(server.Url("/"));
        CGAS::ResourcesProvider::Environment environment;
        environment.PersistentFolder = folder.Path();
        // Fixed to true, so that the result does not depend on the connection of the machine
        // running the tests.
        environment.HasInternet = [] { return true; };
        _provider = std::make_shared<CGAS::ResourcesProvider>(
            _config, link, std::make_shared<Json::LibraryJsonProvider>(),
            std::make_shared<CGAS::Wire::FixedHeaders>(), network, 4, std::move(environment));
        Settle();
        // A regional code on purpose: it has to match the plain "de" of the module's list and of
        // the font meta below.
        _languages->Codes = {"de-DE"};
        auto meta = std::make_shared<Localization::TextFontFileMeta>();
        meta->Languages = {"de"};
        meta->CgasLink = "font_latin";
        _services.Resources = _provider;
        _services.LanguageDetector = _languages;
        // The project's controller has an empty file set, so a title found in a test can only come
        // from the module.
        _services.ProjectController = std::make_shared<Localization::LocalizationControllerBase>(
            std::make_shared<Localization::LocalizationTextFileProvider>(
                std::make_shared<Localization::LocalizationFiles>(), _languages, nullptr, nullptr));
        _services.FontsSettings.Fonts = {meta};
        // The bundle's bytes are not a real font package here; any file read counts.
        _services.LoadFontBundle =
            [](const std::string& path) -> std::shared_ptr<Localization::TextFontFile> {
            // A missing file is the only failure, so a ready font shows that the downloaded bytes
            // were saved under the given path.
            if (!std::filesystem::exists(path)) {
                return nullptr;
            }
            auto file = std::make_shared<Localization::TextFontFile>();
            file->Fonts.push_back({});
            return file;
        };
    }
    ~RateUsTextsLoopback() override {
        // The facade goes first, so that it asks for nothing new while Settle waits. The provider
        // reference is dropped last, because Settle reads the cache through it.
        _facade.reset();
        Settle();
        _provider.reset();
    }

    void Settle() {
        // ASSERT_TRUE returns from the enclosing function and so needs a void one; the constructor
        // and destructor cannot hold it themselves. On a timeout only Settle is left, and its
        // caller goes on.
        ASSERT_TRUE(StepUntil([&] {
            // An idle network is not enough, since the cache may still be running jobs. The null
            // test comes first, so the cache is not touched without a provider.
            return network->RequestsInProcessNow() == 0 &&
                   (!_provider || _provider->Cache().RunningJobs() == 0);
        }));
    }
    // Lists `served` in every content reply and serves each from the host.
    void Serve(const std::vector<std::pair<std::string, std::string>>& served) {
        std::vector<CGAS::Wire::Entry> entries;
        for (const auto& [id, bytes] : served) {
            // The checksum is taken from the very bytes that are served, so the entry and the
            // download agree. For "font_latin" the file lies at /cdn/files/font_latin.
            entries.push_back({id, "e1", "files/" + id, 3600, Crc(bytes)});
            server.Route("/cdn/files/" + id, {Answer(bytes)});
        }
        // Registered after the loop, when the list is complete. With nothing in `served` the
        // service still answers, but lists no entries.
        server.Route("POST", "/content", {Answer(CGAS::Wire::ResourcesReply(entries))});
    }
    bool Reported(const char* event, const char* source) const {
        const auto events = _analytics->EventsNamed(event);
        // Looks through all events of that name, so other failures reported before or after do not
        // matter.
        return std::ranges::any_of(events, [source](const auto& e) { return e.Param("source") == source; });
    }

    Fakes::ScopedRecordingAnalytics _analytics;
    Fakes::FakeConfigController _config;
    std::shared_ptr<CGAS::ResourcesProvider> _provider;
    std::shared_ptr<FixedLanguages> _languages = std::make_shared<FixedLanguages>();
    RateUsLocalizationFacade::Services _services;
    std::unique_ptr<RateUsLocalizationFacade> _facade;
};

TEST_F(RateUsTextsLoopback, TextsThenFontArriveAndTheWindowsUseThem) {
    const std::vector<std::uint8_t> texts = TextsPackage();
    Serve({{"rate_us_loc", std::string(texts.begin(), texts.end())}, {"font_latin", "font bundle bytes"}});
    // With no data wrapper there is no saved language, so the device's "de-DE" decides.
    _facade = std::make_unique<RateUsLocalizationFacade>(_services, nullptr);
    _facade->Initialize();
    ASSERT_TRUE(StepUntil([&] { return _facade->IsModuleLocalizationInitialized(); }));
    // The texts are waited for first, as they settle the language and the language decides which
    // font bundle is needed.
    ASSERT_TRUE(StepUntil([&] { return _facade->ModuleFontsController()->IsFontReady(); }));
    _facade->SelectLocalizationController();
    EXPECT_EQ(_facade->CurrentController(), _facade->ModuleController());
    EXPECT_EQ(_facade->CurrentController()->GetValueByKey("rate_us_title"), "Bewerte uns");
    EXPECT_TRUE(_analytics->EventsNamed("download_error").empty());
}

TEST_F(RateUsTextsLoopback, TextsTheServiceDoesNotHaveAreReportedAsNotDownloaded) {
    Serve({});
    _facade = std::make_unique<RateUsLocalizationFacade>(_services, nullptr);
    _facade->Initialize();
    // The failure arrives during the stepping, so the test waits for the event itself before it
    // checks the fallback to the project's controller.
    ASSERT_TRUE(StepUntil([&] { return Reported("download_error", "rate_us_loc"); }));
    _facade->SelectLocalizationController();
    EXPECT_EQ(_facade->CurrentController(), _services.ProjectController);
    EXPECT_FALSE(_facade->IsModuleLocalizationInitialized());
}

} // namespace
} // namespace Corvane::Platform::Testing
