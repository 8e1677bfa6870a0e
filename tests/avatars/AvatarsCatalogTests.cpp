// The three catalogs over a scripted backend on a temporary data folder.
#include "AvatarsTestSupport.h"
#include "avatars/core/AvatarsCatalogController.h"
#include "avatars/core/AvatarsCatalogValidation.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/protocol/IAvatarsCatalogBackend.h"
#include "core/utils/ApplicationUtils.h"
#include "fakes/RecordingAnalytics.h"
#include "records/save/FileDiskOperations.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using BasicCatalog = AvatarsCatalogResponseBasicModel;
using SpecialCatalog = AvatarsCatalogResponseSpecialModel;
using GeneralCatalog = AvatarsCatalogResponseGeneralModel;

// Keeps every request; the test answers the last one.
class ScriptedBackend final : public IAvatarsCatalogBackend {
public:
    // One record serves both kinds of request: a catalog request leaves Ids empty, and a request
    // by ids leaves Etag empty. The callbacks are kept so that the test decides when, and whether,
    // a reply arrives.
    struct Request {
        AvatarType Type;
        std::string Etag;
        std::vector<std::uint32_t> Ids;
        std::function<void(const AvatarsCatalogReply&)> OnSuccess;
        std::function<void()> OnFailed;
    };
    void GetCatalog(AvatarType type, const std::string& etag, bool,
                    std::function<void(const AvatarsCatalogReply&)> onSuccess,
                    std::function<void()> onFailed) override {
        Requests.push_back({type, etag, {}, std::move(onSuccess), std::move(onFailed)});
    }
    void GetAvatarsWithIds(AvatarType type, const std::vector<std::uint32_t>& ids, bool,
                           std::function<void(const AvatarsCatalogReply&)> onSuccess,
                           std::function<void()> onFailed) override {
        Requests.push_back({type, {}, ids, std::move(onSuccess), std::move(onFailed)});
    }
    // Counts the abort but leaves the request in the list, so a test can still fire its callback
    // afterwards as a late reply.
    void AbortCatalogUpdating(AvatarType) override { ++Aborts; }
    void ForceGetCatalogLastAttempt(AvatarType) override {}
    // Gives the same address for each type. The refused reply test expects to find it as the
    // source in the error report.
    std::string CatalogUrl(AvatarType) const override { return "http://127.0.0.1/api/v1/avatars/basic"; }

    // Runs the success callback of the newest request, whatever the status, so a 304 goes this way
    // too. At least one request must have been made, because back() on an empty vector is
    // undefined.
    void Answer(std::int64_t status, Bytes body, std::map<std::string, std::string> headers = {}) {
        Requests.back().OnSuccess(
            {status, std::move(body), std::move(headers), "http://127.0.0.1/api/v1/avatars"});
    }

    std::vector<Request> Requests;
    int Aborts = 0;
};

// The defaults give a valid entry: one rule, counting key 0, with a nonzero amount. Tests pass key
// or amount when the rule itself matters, and keep id and order distinct unless a clash is wanted.
AvatarsCatalogResponseBasicAvatarModel BasicEntry(std::uint32_t id, std::uint32_t order,
                                                  std::uint32_t key = 0, std::uint32_t amount = 100) {
    AvatarsCatalogResponseBasicAvatarModel entry;
    entry.avatar_id = id;
    entry.res = "basic/" + std::to_string(id);
    entry.crc = id * 7;
    entry.order = order;
    entry.rules.Add(key, amount);
    return entry;
}

AvatarsCatalogResponseSpecialAvatarModel SpecialEntry(std::uint32_t id) {
    AvatarsCatalogResponseSpecialAvatarModel entry;
    entry.avatar_id = id;
    entry.res = "special/" + std::to_string(id);
    entry.localization.Add("title", "Avatar " + std::to_string(id));
    return entry;
}

// Produces the serialized container form, which the tests use as a reply body, as a default
// catalog and as the content of a saved file.
template <class Catalog> Bytes Encode(const Catalog& catalog) {
    return Serialization::GeneratedContainer<Catalog>::SerializeContainer(catalog);
}

// Wraps the entries in a catalog with one https address, so that validation has nothing to say
// about the cdn and a finding must come from the models.
BasicCatalog Basic(std::vector<AvatarsCatalogResponseBasicAvatarModel> models) {
    BasicCatalog catalog;
    catalog.cdn = {"https://cdn.example/"};
    catalog.models = std::move(models);
    return catalog;
}

TEST(AvatarsCatalogValidation, EveryFindingHasItsText) {
    struct Case {
        const char* name;
        BasicCatalog catalog;
        const char* error; // null: valid
    };
    auto noCdn = Basic({BasicEntry(1, 1)});
    noCdn.cdn = {};
    auto notHttp = Basic({BasicEntry(1, 1)});
    // Two addresses, neither of them http or https. The count is not 0, so this yields the second
    // finding alone, whereas the empty cdn list yields both.
    notHttp.cdn = {"file:///etc/", ""};
    auto twoRules = Basic({BasicEntry(1, 1)});
    twoRules.models[0].rules.Add(1, 5);
    auto noRules = Basic({BasicEntry(1, 1)});
    noRules.models[0].rules = {};
    auto idZero = Basic({BasicEntry(0, 1)});
    idZero.models[0].res = "";
    // Starts from a valid catalog and changes nothing but res, so a finding can come from the path
    // alone. The nested path, which is accepted, is built with it as well.
    const auto unsafe = [](const char* res) {
        auto catalog = Basic({BasicEntry(1, 1)});
        catalog.models[0].res = res;
        return catalog;
    };
    // Findings are joined by a comma without a space, and models are numbered from 0: with ids 4,
    // 5, 6, 4 the clash is between 0 and 3. A missing rule gives the same text as two rules, since
    // exactly one is required. In the wrong rule type case the first two models count key 0, so
    // model 2 with key 5 is the one named.
    const Case cases[] = {
        {"valid", Basic({BasicEntry(1, 1), BasicEntry(2, 2)}), nullptr},
        {"no models", Basic({}), nullptr},
        {"empty cdn", noCdn, "cdn count is 0,no valid cdn"},
        {"no http address", notHttp, "no valid cdn"},
        {"same id", Basic({BasicEntry(4, 1), BasicEntry(5, 2), BasicEntry(6, 3), BasicEntry(4, 4)}),
         "models 0 and 3 have same avatar_id"},
        {"two rules", twoRules, "more than one rule"},
        {"no rule", noRules, "more than one rule"},
        {"rule value 0", Basic({BasicEntry(1, 1, 0, 0)}), "rule value is 0"},
        {"id 0 and no res", idZero, "avatar_id is 0,res is null or empty"},
        {"wrong rule type", Basic({BasicEntry(1, 1), BasicEntry(2, 2), BasicEntry(3, 3, 5)}),
         "model 2 has wrong rule type"},
        {"same order", Basic({BasicEntry(1, 1), BasicEntry(2, 1)}), "models 0 and 1 have same order"},
        {"absolute res", unsafe("/etc/passwd"), "res is not a safe path"},
        {"res going up", unsafe("basic/../../x"), "res is not a safe path"},
        {"backslash res", unsafe("basic\\1"), "res is not a safe path"},
        {"empty part", unsafe("basic//1"), "res is not a safe path"},
        {"nested res", unsafe("basic/set.1/a"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = AvatarsCatalogValidation::Validate(c.catalog);
        if (c.error == nullptr) {
            // The streamed text is evaluated only when the expectation fails, so the empty
            // optional of a valid catalog is not dereferenced.
            EXPECT_FALSE(error) << *error;
        } else {
            // value_or turns a missing finding into the word "valid", so a catalog accepted by
            // mistake fails with a readable difference.
            EXPECT_EQ(error.value_or("valid"), c.error);
        }
    }
    // Special entries are built without order or rules, and the finding here is about the id
    // alone. It also shows that a plain http address is accepted.
    SpecialCatalog special;
    special.cdn = {"http://cdn/"};
    special.models = {SpecialEntry(3), SpecialEntry(0)};
    EXPECT_EQ(AvatarsCatalogValidation::Validate(special).value_or("valid"), "avatar_id is 0");
}

class AvatarsCatalogs : public testing::Test {
protected:
    // The members are built before this body runs, so _folder exists by now. The tests create
    // their controllers later, and those therefore work below the temporary folder.
    AvatarsCatalogs() { Utils::ApplicationUtils::SetPersistentDirectory((_folder / "persistent").string()); }

    fs::path CatalogFile(const char* name) const {
        return fs::path(Utils::ApplicationUtils::OpsResources()) / "com.corvane.avatars" / name;
    }
    std::vector<Fakes::RecordedEvent> Reports() const { return ModuleReports(*_analytics); }

    // The order of the members matters: _disk is built from the folder's path and _data from
    // _disk, and members are initialized in the order of their declaration.
    Tests::TempDirectory _folder;
    Fakes::ScopedRecordingAnalytics _analytics;
    Tallyrun::DataSave::FileDiskOperationsBinary _disk{_folder.Path(), nullptr};
    AvatarsDataController _data{_disk};
    ScriptedBackend _backend;
};

TEST_F(AvatarsCatalogs, NotModifiedKeepsTheCatalogAndItsEtag) {
    AvatarsBasicCatalogController basic(_data, _backend, _disk);
    // Set before Init, because Init sends the first request and that request must already carry
    // the etag.
    basic.SetEtag("e1");
    const BasicCatalog shipped = Basic({BasicEntry(1, 1)});
    const Bytes shippedBytes = Encode(shipped);
    basic.Init(shippedBytes);
    ASSERT_EQ(_backend.Requests.size(), 1u);
    EXPECT_EQ(_backend.Requests[0].Etag, "e1");
    std::vector<bool> outcomes;
    const auto subscription = basic.OnUpdated().Subscribe([&](bool updated) { outcomes.push_back(updated); });
    // The 304 has no body but a different etag. It counts as a successful update, yet the held
    // catalog stays and e1 stays with it; taking e2 would pair the old content with the tag of
    // another.
    _backend.Answer(304, {}, {{"x-vane-etag", "e2"}});
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(basic.Etag(), "e1");
    ASSERT_TRUE(basic.IsDownloaded());
    EXPECT_EQ(*basic.HeldCatalog(), shipped);
    EXPECT_EQ(basic.GetAvatarMeta(0), nullptr);
    ASSERT_NE(basic.GetAvatarMeta(1), nullptr);
    // The subscription lasted one update.
    basic.UpdateCatalog(false);
    // This second update completes too, but outcomes still has its single entry from the first.
    _backend.Answer(304, {});
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(AvatarsCatalogs, AReplyIsMergedAndItsEtagKeptOnlyWhenSent) {
    AvatarsGeneralCatalogController general(_data, _backend, _disk);
    general.SetEtag("old");
    general.Init();
    GeneralCatalog reply;
    reply.cdn = {"https://cdn/"};
    reply.models.resize(1);
    reply.models[0].avatar_id = 40;
    reply.models[0].res = "g/40";
    // Sent without an etag header: the models are merged, while the etag set earlier remains.
    _backend.Answer(200, Encode(reply));
    EXPECT_EQ(general.Etag(), "old");
    ASSERT_NE(general.GetAvatarMeta(40), nullptr);

    general.UpdateCatalog(false);
    // The second reply holds avatar 41 and no longer 40. Finding both afterwards shows that a
    // reply adds to the held catalog instead of replacing it.
    reply.models[0].avatar_id = 41;
    _backend.Answer(200, Encode(reply), {{"x-vane-etag", "new"}});
    EXPECT_EQ(general.Etag(), "new");
    EXPECT_NE(general.GetAvatarMeta(40), nullptr);
    EXPECT_NE(general.GetAvatarMeta(41), nullptr);
    // Read back from disk to check that the merged catalog was saved, with both models, and not
    // just the latest reply.
    const auto saved = Serialization::GeneratedContainer<GeneralCatalog>::DeserializeContainerSafe(
        Tests::ReadFileBytes(CatalogFile("GeneralCatalog")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->models.size(), 2u);
}

TEST_F(AvatarsCatalogs, ASpecialReplyKeepsHeldIdsAfterItsOwn) {
    AvatarsSpecialCatalogController special(_data, _backend, _disk);
    special.Init();
    SpecialCatalog first;
    first.cdn = {"https://cdn/"};
    first.models = {SpecialEntry(12), SpecialEntry(13)};
    _backend.Answer(200, Encode(first));
    // Starts empty, so a callback that was never called can be told apart from one called with
    // false.
    std::optional<bool> completed;
    special.GetAvatars({14}, false, [&](bool ok) { completed = ok; });
    EXPECT_EQ(_backend.Requests.back().Ids, std::vector<std::uint32_t>{14});
    SpecialCatalog second;
    second.cdn = {"https://cdn2/"};
    second.models = {SpecialEntry(14), SpecialEntry(13)};
    _backend.Answer(200, Encode(second));
    EXPECT_EQ(completed, true);
    std::vector<std::uint32_t> ids;
    for (const auto& entry : special.HeldCatalog()->models) {
        ids.push_back(entry.avatar_id);
    }
    // The reply's entries come first in their own order, 14 and 13, and then 12, which was held
    // but not sent again. Avatar 13 is in both and appears once.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{14, 13, 12}));
    // The cdn list is not merged: the addresses of the latest reply take the place of the earlier
    // ones.
    EXPECT_EQ(special.ProvideCdns(), std::vector<std::string>{"https://cdn2/"});
}

TEST_F(AvatarsCatalogs, OneUpdateAtATimeAndAnAbortAnswersAtOnce) {
    AvatarsGeneralCatalogController general(_data, _backend, _disk);
    general.Init();
    // Init has already sent a request that is still unanswered, so this call must not send a
    // second one.
    general.UpdateCatalog(true);
    EXPECT_EQ(_backend.Requests.size(), 1u);
    std::vector<bool> outcomes;
    const auto subscription =
        general.OnUpdated().Subscribe([&](bool updated) { outcomes.push_back(updated); });
    // Subscribers hear false during the abort itself, without waiting for the backend to answer.
    general.AbortCatalogUpdating();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(general.IsUpdating());
    EXPECT_EQ(_backend.Aborts, 1);
    // A reply that still comes for the aborted request changes nothing.
    _backend.Requests.back().OnFailed();
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(AvatarsCatalogs, ABasicReplyCountingAnotherKeyIsRefusedBeforeItIsStored) {
    AvatarsBasicCatalogController basic(_data, _backend, _disk);
    basic.Init();
    // Both models count key 0. The reply that follows counts key 3 in both, so it is consistent in
    // itself and is refused because it disagrees with this held catalog.
    const BasicCatalog held = Basic({BasicEntry(1, 1), BasicEntry(2, 2)});
    int merged = 0;
    const auto subscription = basic.CatalogMerged().Subscribe([&] { ++merged; });
    _backend.Answer(200, Encode(held), {{"x-vane-etag", "e1"}});
    ASSERT_EQ(merged, 1);
    // Read after the first merge, so that comparing the bytes later shows the refused reply did
    // not touch the file.
    const Bytes savedBefore = Tests::ReadFileBytes(CatalogFile("BasicCatalog"));

    basic.UpdateCatalog(false);
    _backend.Answer(200, Encode(Basic({BasicEntry(1, 1, 3), BasicEntry(2, 2, 3)})), {{"x-vane-etag", "e2"}});
    EXPECT_EQ(*basic.HeldCatalog(), held);
    EXPECT_EQ(Tests::ReadFileBytes(CatalogFile("BasicCatalog")), savedBefore);
    // The etag must stay with the catalog it came with. Keeping e2 would let a later 304 confirm
    // content that was never stored.
    EXPECT_EQ(basic.Etag(), "e1");
    EXPECT_EQ(merged, 1);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("message"), "wrong rule in model 0");
    EXPECT_EQ(reports[0].Param("object"), "Corvane.Avatars.AvatarsCatalogResponseBasicModel");
    // The source is what CatalogUrl returns, not the address inside the reply, which Answer fills
    // with a shorter path.
    EXPECT_EQ(reports[0].Param("source"), "http://127.0.0.1/api/v1/avatars/basic");
}

TEST_F(AvatarsCatalogs, TheAvatarBeingEarnedKeepsItsRuleAndTakesItsNewPlace) {
    AvatarsBasicCatalogController basic(_data, _backend, _disk);
    // Names avatar 2 as the one being earned. It is set before Init so that the query is in place
    // when the reply is merged.
    basic.SetCurrentInProgressQuery([] { return std::optional<std::uint32_t>(2); });
    basic.Init(Encode(Basic({BasicEntry(1, 1), BasicEntry(2, 2, 0, 500)})));
    // The reply moves avatar 2 from order 2 to order 1 and raises its amount from 500 to 900. The
    // new place is taken, but the amount stays at 500 so the goal does not move while it is being
    // earned.
    _backend.Answer(200, Encode(Basic({BasicEntry(2, 1, 0, 900), BasicEntry(1, 2)})));
    const auto* earning = basic.GetAvatarMeta(2);
    ASSERT_NE(earning, nullptr);
    EXPECT_EQ(earning->order, 1u);
    // Find may return null. Falling back to 0 then makes the comparison with 500 fail instead of
    // crashing the test.
    EXPECT_EQ(earning->rules.Find(0) ? *earning->rules.Find(0) : 0u, 500u);
}

TEST_F(AvatarsCatalogs, AnInvalidSavedCatalogIsKeptAsideAndTheDefaultTried) {
    // The bytes decode properly but hold id 1 twice, so the file is turned down by validation and
    // not by the decoder.
    const Bytes broken = Encode(Basic({BasicEntry(1, 1), BasicEntry(1, 2)}));
    // No controller has saved anything yet, so the catalog folder has to be created before the
    // file can be written.
    fs::create_directories(CatalogFile("BasicCatalog").parent_path());
    Tests::WriteFileBytes(CatalogFile("BasicCatalog"), broken);
    AvatarsBasicCatalogController basic(_data, _backend, _disk);
    basic.Init(Encode(Basic({BasicEntry(5, 1)})));
    ASSERT_TRUE(basic.IsDownloaded());
    EXPECT_NE(basic.GetAvatarMeta(5), nullptr);
    // The rejected file is kept byte for byte under the other name, while the default with avatar
    // 5 is the catalog in use.
    EXPECT_EQ(Tests::ReadFileBytes(CatalogFile("BasicCatalog.corrupt")), broken);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "BasicCatalog");
    EXPECT_EQ(reports[0].Param("message"), "models 0 and 1 have same avatar_id");
}

TEST_F(AvatarsCatalogs, HostileRepliesFailCleanly) {
    AvatarsSpecialCatalogController special(_data, _backend, _disk);
    special.Init();
    SpecialCatalog valid;
    valid.cdn = {"https://cdn/"};
    valid.models = {SpecialEntry(12)};
    const Bytes bytes = Encode(valid);
    // An empty body, three bytes that are no container, and a valid body without its last three
    // bytes. The loop then adds each shorter prefix, from 0 bytes up to one byte less than the
    // whole, so a cut at any position is tried.
    std::vector<Bytes> bodies = {{}, {0xFF, 0xFE, 0x00}, Bytes(bytes.begin(), bytes.end() - 3)};
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        bodies.emplace_back(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    }
    for (const Bytes& body : bodies) {
        std::optional<bool> outcome;
        const auto subscription = special.OnUpdated().Subscribe([&](bool updated) { outcome = updated; });
        // In the first round the request from Init is still open, so the answer goes to that one.
        // Each answer ends its update, which lets the next round send a new request.
        special.UpdateCatalog(false);
        _backend.Answer(200, body);
        EXPECT_EQ(outcome, false) << body.size();
        // Checked after each body, because a partly decoded catalog must not be held even for a
        // moment between updates.
        EXPECT_FALSE(special.IsDownloaded());
    }
}

} // namespace
} // namespace Corvane::Avatars::Testing
