/*
 * Keeps the advertisement settings in force for the process and answers from them. The constructor
 * reads the stored copy, then the packaged one, and feeds the result to
 * LoadAdsSettingsFromXMLDocument; a download takes the same path through ReadFileFromXMLData,
 * which then rewrites the stored copy. Applying a document fills AdEvents and FailureStack here,
 * and also the static fields of AdInitializer and QORNSettings, so much of the state outlives this
 * object. The two coroutines end by calling AdInitializer whether or not their download worked.
 * DecideNotices works on the dialogue flags a load has set, so it belongs after loading.
 */
#include "ads/AdvertisementHandler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "ads/AdInitializer.h"
#include "ads/IconAdHandler.h"
#include "ads/IconPictures.h"
#include "ads/NoticeRecord.h"
#include "ads/NumberText.h"
#include "ads/QORNSettings.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlFile.h"
#include "platform/net/HttpDownload.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {
namespace {

// A function-local static is built on first use, so callers in other files need not care about the
// order of static initialisation.
std::unique_ptr<AdvertisementHandler>& Slot() {
    static std::unique_ptr<AdvertisementHandler> handler;
    return handler;
}

// Bounds each request on its own. A settings load that falls back to the default document makes
// two, so it may take about 15 + 15 = 30 seconds before it reports back.
HttpLimits DocumentLimits() {
    HttpLimits limits;
    limits.connectTimeoutMs = 5000;
    limits.totalTimeoutMs = 15000;
    limits.maxBytes = AdvertisementHandler::kMaxDocumentBytes;
    return limits;
}

// The settings as parsed text, or nothing with one log line saying why.
std::optional<XmlDocument> ParseSettings(std::string_view data, const std::string& what) {
    // Checked here as well as in DocumentLimits because stored and packaged copies do not come
    // through a download. The limit is inclusive: 512 * 1024 = 524288 bytes pass, 524289 are
    // refused.
    if (data.size() > AdvertisementHandler::kMaxDocumentBytes) {
        Log::Warning(what + " is larger than " + std::to_string(AdvertisementHandler::kMaxDocumentBytes) +
                     " bytes; keeping the settings in force");
        return std::nullopt;
    }
    std::string error;
    std::optional<XmlDocument> doc = XmlDocument::Parse(data, &error);
    if (!doc) Log::Warning(what + " is not XML (" + error + "); keeping the settings in force");
    return doc;
}

// The text of a stored or packaged copy; nothing when there is none, with a
// warning when something stands there that cannot be read (a FIFO, a folder).
std::optional<std::string> ReadCopy(const std::string& path, const std::string& what) {
    std::string why;
    std::optional<std::string> text = XmlFile::Read(path, &why);
    if (!text && !RegularFile::NotRegular(path).empty())
        Log::Warning(what + " " + path + " cannot be read: " + why);
    return text;
}

// Some settings are written as a Value attribute and others as element text. A reader that uses
// the wrong one of the two gets nothing from the document, so check which form an element has
// before adding it.
std::string Value(const XmlNode& node) { return node.Attribute("Value"); }

// The identifier of `key` in one network entry, or empty.
std::string IdValue(const XmlNode& entry, std::string_view key) {
    // The first entry with a matching name decides, even when its text is empty; later duplicates
    // are not looked at.
    for (const XmlNode& id : entry.Children("AdvertisementIDName"))
        if (id.Attribute("Name") == key) return id.Child("Value").Text();
    return {};
}

// An absent or empty identifier leaves the one already in use, so a document may override a single
// identifier and omit the rest. The log names the key but not its value.
void ApplyId(const XmlNode& entry, std::string_view key, void (*set)(std::string_view)) {
    const std::string value = IdValue(entry, key);
    if (value.empty()) return;
    set(value);
    Log::Info("Advertisement identifier " + std::string(key) + " set from the settings");
}

}  // namespace

// The slot stays empty until the constructor has returned, so code that runs during construction
// must not call GetInstance: it would start building a second handler.
AdvertisementHandler& AdvertisementHandler::GetInstance() {
    if (!Slot()) {
        Log::Info("Creating Ads Handler Instance");
        // The constructor is private, which std::make_unique cannot reach; hence the plain new,
        // owned by the slot at once.
        Slot().reset(new AdvertisementHandler());
    }
    Log::Info("returning instance");
    return *Slot();
}

// References from GetInstance and pointers into AdEvents dangle after this. A settings coroutine
// still waiting for its download uses the handler when it resumes, so it must not outlive the
// reset.
void AdvertisementHandler::ResetInstance() { Slot().reset(); }
bool AdvertisementHandler::HasInstance() { return Slot() != nullptr; }

// Depends on PersistanceStoragePath, which the constructor sets before its first read. The package
// name in the file name is also what the packaged copy and the server's document are found by.
std::string AdvertisementHandler::StoredCopyPath() const {
    return PersistanceStoragePath + "/" + QORNSettings::getANDROID_PACKAGE() + ".xml";
}

std::string AdvertisementHandler::PackagedCopyPath() {
    return ContentFolder::File("QORNAds/ManualXML/" + QORNSettings::getANDROID_PACKAGE() + ".xml");
}

// An empty address stays empty instead of becoming "/", because both coroutines take empty to mean
// that no server is set. Otherwise the result ends in a slash, so the address builders below
// append their paths directly.
std::string AdvertisementHandler::ServerAddress() {
    std::string server = QORNSettings::instance().ADS_SERVER_URL;
    if (!server.empty() && server.back() != '/') server += '/';
    return server;
}

std::string AdvertisementHandler::SettingsAddress() {
    return ServerAddress() + "advertisement_settings/" + QORNSettings::getANDROID_PACKAGE() + ".xml";
}

// The brand name is read at the moment of the call, so a brand must have been selected before the
// fallback is requested.
std::string AdvertisementHandler::DefaultSettingsAddress() {
    return ServerAddress() + "advertisement_settings/Default_" + AdInitializer::SelectedBrand.BrandName + ".xml";
}

std::string AdvertisementHandler::BrandAddress() {
    return ServerAddress() + "advertisement_settings/ApplicationBrands.xml";
}

// Written to storage as it stands and parsed by the next start like any stored copy, so it must
// remain well-formed and use the element names the loader looks for. GameFail has no SkipCount,
// which reads as 0: no request is skipped. A moment not listed here gets NONE.
std::string AdvertisementHandler::BuiltInDocument() {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<AdvertisementSettings>
  <Advertisement Name="GameComplete">
    <SkipCount>0</SkipCount>
    <AdvertisementType Name="VideoNetwork"><Percentage>50</Percentage></AdvertisementType>
    <AdvertisementType Name="DisplayNetwork"><Percentage>50</Percentage></AdvertisementType>
  </Advertisement>
  <Advertisement Name="GameFail">
    <AdvertisementType Name="VideoNetwork"><Percentage>50</Percentage></AdvertisementType>
    <AdvertisementType Name="DisplayNetwork"><Percentage>50</Percentage></AdvertisementType>
  </Advertisement>
  <Advertisement Name="PlayButtonPress">
    <AdvertisementType Name="MoreAppsNetwork"><Percentage>100</Percentage></AdvertisementType>
  </Advertisement>
  <Advertisement Name="GameplayHome">
    <AdvertisementType Name="VideoNetwork"><Percentage>50</Percentage></AdvertisementType>
    <AdvertisementType Name="DisplayNetwork"><Percentage>50</Percentage></AdvertisementType>
  </Advertisement>
</AdvertisementSettings>
)";
}

AdvertisementHandler::AdvertisementHandler() {
    Log::Info("Advertisement Handler Constructor");
    PersistanceStoragePath = DataFolder::Path().string();
    XmlDocument applied;
    const std::string stored = StoredCopyPath();
    Log::Info("Trying to Read Persistance Storage " + stored);
    std::optional<XmlDocument> doc;
    // A stored copy that exists but does not parse leaves doc empty, just as a missing one does,
    // so it is overwritten below by the packaged or the built-in text.
    if (std::optional<std::string> text = ReadCopy(stored, "The stored copy")) doc = ParseSettings(*text, "The stored copy");
    if (doc) {
        Log::Info("Read File Done");
        startedFromLocalCopy = true;
    } else {
        // Every first start finds no stored copy: nothing is wrong.
        Log::Info("No File Found At Persistance Storage... Trying To Save Assets File To Storage");
        const std::string packaged = PackagedCopyPath();
        Log::Info("Trying to Read " + packaged);
        if (std::optional<std::string> text = ReadCopy(packaged, "The packaged copy")) {
            doc = ParseSettings(*text, "The packaged copy");
            if (doc) {
                // The text is stored as it was read, not written out again from the parsed tree,
                // so the next start parses the same bytes.
                ReplaceLocalXMLFileWithFileData(*text);
                Log::Info("Read File Done");
                startedFromLocalCopy = true;
            }
        }
        if (!doc) {
            // Stored for the next start; this one runs on no moments until
            // the server answers.
            Log::Warning("No File Found At Assets As Well... Trying To Save Hard Coded XML To Storage");
            ReplaceLocalXMLFileWithFileData(BuiltInDocument());
        }
    }
    // With no usable copy, an empty document is applied all the same. That gives FailureStack its
    // default order and leaves AdEvents empty, so each moment answers NONE.
    if (doc) applied = std::move(*doc);
    Log::Info("Offline File With Data is :( Still Working");
    LoadAdsSettingsFromXMLDocument(applied);
    Log::Info("Loading Of All Files Done");
}

// Applies a document over whatever is in force. AdEvents, FailureStack and ApplicationBrandNameSTR
// are replaced outright, while delays, icons, identifiers and dialogue fields change only where
// the document supplies them. It does not judge whether the document is worth applying:
// ReadFileFromXMLData does that for downloads.
void AdvertisementHandler::LoadAdsSettingsFromXMLDocument(const XmlDocument& newXml) {
    ApplicationBrandNameSTR = Value(newXml.FindFirst("ApplicationBrandName"));
    const std::string adShowDelay = Value(newXml.FindFirst("AdShowDelay"));

    if (XmlNode icons = newXml.FindFirst("AdvertisementIcons")) {
        if (XmlNode delay = icons.Child("DelayPerAd")) {
            const std::string text = Value(delay);
            Log::Info("Delay " + text);
            // Zero, negative and unreadable delays keep the current value; a positive one below
            // the minimum is raised to it and logged.
            if (std::optional<float> seconds = NumberText::Float(text); seconds && *seconds > 0) {
                AdInitializer::DelayPerIconAd = std::max(*seconds, IconAdHandler::kMinDelayPerAd);
                if (*seconds < IconAdHandler::kMinDelayPerAd)
                    Log::Warning("Icon delay " + text + " is below the shortest an icon stays; using " +
                                 NumberText::General(IconAdHandler::kMinDelayPerAd));
            } else
                Log::Warning("Icon delay is not a positive number of seconds; keeping " +
                             NumberText::General(AdInitializer::DelayPerIconAd));
        }
        // A missing Icons element keeps the current list, whereas one that is present but empty
        // clears it. IconPictures is told to forget along with the list, so that pictures of the
        // former icons are not kept for the new ones.
        if (XmlNode list = icons.Child("Icons")) {
            AdInitializer::Icons.clear();
            IconPictures::Forget();
            for (const XmlNode& entry : list.Elements()) {
                IconAd icon{Value(entry.Child("Icon")), Value(entry.Child("PlayStoreURL"))};
                Log::Info("Icon " + icon.IconURL);
                Log::Info("URL " + icon.PlayStoreURL);
                AdInitializer::Icons.push_back(std::move(icon));
            }
        }
    }

    // Pointers handed out by GetAdvertisementEventWithType become invalid here, so callers should
    // not hold one across a settings load.
    AdEvents.clear();
    for (const XmlNode& moment : newXml.FindAll("Advertisement")) {
        AdvertisementEvent ev;
        ev.RawName = moment.Attribute("Name");
        ev.DefinedName = GetAdEventType(ev.RawName);
        // A missing or unreadable count means no skipping. With a count of 2, the stored counter
        // values 1 and 2 give NONE; 3 exceeds the count, so the counter goes back to 0 and a
        // source is drawn.
        ev.SkipCount = NumberText::Int(moment.Child("SkipCount").Text()).value_or(0);
        Log::Info("I Am Event Of Name " + ev.RawName + " Skip Count " + std::to_string(ev.SkipCount));
        for (const XmlNode& source : moment.Children("AdvertisementType")) {
            AdvertisementInfo info;
            info.RawType = source.Attribute("Name");
            // Because unknown names map to DisplayNetwork, a misspelled source is not dropped: it
            // keeps its percentage and is served as DisplayNetwork. RawType preserves the spelling
            // from the document.
            info.Type = GetAdType(info.RawType);
            // A source without a readable percentage gets an empty slice of the draw range. It is
            // never drawn, but TestExistenceOfAdvertisement still finds it.
            info.Percentage = NumberText::Int(source.Child("Percentage").Text()).value_or(0);
            ev.Advertisements.push_back(std::move(info));
        }
        AdEvents.push_back(std::move(ev));
    }

    // Entries of several FailureStack elements are joined in the order FindAll returns them, and
    // duplicates are kept. The built-in order applies only when no entry is listed at all; the two
    // are not merged.
    std::vector<AdvertisementType> listed;
    for (const XmlNode& stack : newXml.FindAll("FailureStack"))
        for (const XmlNode& type : stack.Children("AdvertisementType"))
            listed.push_back(GetAdType(type.Attribute("Name")));
    if (listed.empty()) {
        FailureStack = {AdvertisementType::PlacementVideoNetwork, AdvertisementType::VideoNetwork,
                        AdvertisementType::BannerNetwork, AdvertisementType::ZoneVideoNetwork,
                        AdvertisementType::DisplayNetwork};
    } else {
        Log::Info("Reading Failure Stack From Online File");
        FailureStack = std::move(listed);
    }

    Log::Info("Trying To Read Ad Ids");
    if (XmlNode ids = newXml.FindFirst("AdvertisementIDs")) {
        Log::Info("Using Ads From XML");
        for (const XmlNode& entry : ids.Children("AdvertisementID")) {
            const std::string network = entry.Attribute("Name");
            if (network == "VideoNetwork") {
                ApplyId(entry, "VideoNetworkGameID", &QORNSettings::SetVIDEO_APP_ID_ANDROID);
            } else if (network == "MoreAppsNetwork") {
                // These two identifiers are assigned straight to AdInitializer fields. A lambda
                // without captures converts to the plain function pointer ApplyId takes; one with
                // captures would not compile.
                ApplyId(entry, "AppID", [](std::string_view v) { AdInitializer::MoreAppsAppID = v; });
                ApplyId(entry, "AppSignature", [](std::string_view v) { AdInitializer::MoreAppsAppSignature = v; });
            } else if (network == "DisplayNetwork") {
                ApplyId(entry, "DisplayNetworkBannerUnitID", &QORNSettings::SetAD_UNIT_ID_ANDROID);
                ApplyId(entry, "DisplayNetworkInterstitialUnitID", &QORNSettings::SetAD_UNIT_ID_INTERSTETIAL_ANDROID);
            } else if (network == "ZoneVideoNetwork") {
                ApplyId(entry, "ZoneVideoNetworkAppID", &QORNSettings::SetZONE_VIDEO_APP_ID_ANDROID);
                ApplyId(entry, "ZoneVideoNetworkAppZoneID", &QORNSettings::SetZONE_VIDEO_ZONE_ID_ANDROID);
            } else if (network == "PlacementVideoNetwork") {
                ApplyId(entry, "PlacementVideoNetworkAppIDs", &QORNSettings::SetPLACEMENT_VIDEO_APP_ID_ANDROID);
                ApplyId(entry, "PlacementVideoNetworkPlacementReferenceID",
                        &QORNSettings::SetPLACEMENT_VIDEO_PLACEMENT_ID_ANDROID);
            } else if (network == "Analytics") {
                ApplyId(entry, "AnalyticsAPI", &QORNSettings::SetANALYTICS_API_ANDROID);
            }
        }
    } else {
        Log::Info("Using Hard Coded Ads 0");
    }
    if (!adShowDelay.empty()) {
        // Unlike the icon delay, zero is accepted here. A negative or unreadable value keeps the
        // current delay, and an absent or empty one does so without a warning.
        if (std::optional<float> seconds = NumberText::Float(adShowDelay); seconds && *seconds >= 0)
            QORNSettings::SetAD_SHOW_DELAY(*seconds);
        else
            Log::Warning("AdShowDelay is not a number of seconds; keeping " +
                         NumberText::General(QORNSettings::getAD_SHOW_DELAY()));
    }

    std::vector<XmlNode> updates = newXml.FindAll("UpdateVersionDialogue");
    if (!updates.empty()) {
        // The last dialogue element wins. If it has no LiveVersion it is ignored whole, and an
        // earlier element that has one is not used in its place.
        const XmlNode& u = updates.back();
        if (XmlNode live = u.Child("LiveVersion")) {
            AdInitializer::ShouldShowUpdateDialogue = true;
            AdInitializer::UpdateDialogueSkipCount = NumberText::Int(u.Child("SkipCount").Text()).value_or(0);
            AdInitializer::UpdateDialogueText = u.Child("Text").Text();
            // An unreadable live version becomes 0, which DecideNotices does not find greater than
            // an app version of 0 or above, so no update notice follows.
            AdInitializer::UpdateDialogueVersion = NumberText::Float(Value(live)).value_or(0);
            Log::Info("Setting Ad Initializer ");
        }
    }
    std::vector<XmlNode> infos = newXml.FindAll("InformationDialogue");
    if (!infos.empty()) {
        const XmlNode& i = infos.back();
        // The element's presence alone requests the notice. Whether it appears is settled in
        // DecideNotices, from what the preference store holds under the notice's key.
        AdInitializer::ShouldShowInformationDialogue = true;
        AdInitializer::InformationDialogueText = i.Child("Text").Text();
        AdInitializer::InformationDialogueHeading = i.Child("Heading").Text();
        AdInitializer::InformationDialogueVersion = NumberText::Float(i.Child("InformationVersion").Text()).value_or(0);
    }
    std::vector<XmlNode> privacy = newXml.FindAll("PrivacyDialogue");
    if (!privacy.empty()) {
        const XmlNode& p = privacy.back();
        AdInitializer::ShouldShowPrivacyDialogue = true;
        AdInitializer::PrivacyDialogueText = p.Child("Text").Text();
        AdInitializer::PrivacyDialogueURL = p.Child("PrivacyURL").Text();
    }

    // Must follow the filling of AdEvents: until it runs, MaximumPercentage is 0 and every draw
    // gives NONE. Weights 50 and 50 become the slices [0, 50) and [50, 100) with a maximum of 100,
    // so a draw of 49 takes the first source and 50 the second. Weights need not add up to 100.
    for (AdvertisementEvent& ev : AdEvents) ev.RefreshAdvertisementRandomRangeLimits();
    Log::Info("Failure Stack Will Be");
    for (AdvertisementType type : FailureStack) Log::Info(AdTypeName(type));
}

// The name must match exactly, including case, and the first match ends the search. Without a
// match the selected brand and its links stay as they were.
void AdvertisementHandler::LoadBrandSettingsFromXMLDocument(const XmlDocument& newXml, const std::string& BrandSTR) {
    XmlNode brands = newXml.FindFirst("Brands");
    if (!brands) return;
    for (const XmlNode& b : brands.Children("Brand")) {
        if (b.Attribute("Name") != BrandSTR) continue;
        // Starts from a fresh object, so a link missing from the document does not carry over from
        // the brand selected before.
        ApplicationBrand brand;
        brand.BrandName = BrandSTR;
        brand.MoreAppURL_Android = Value(b.Child("MoreAppURL_Android"));
        brand.MoreAppsURL_iOS = Value(b.Child("MoreAppsURL_iOS"));
        brand.FB_URL = Value(b.Child("FB_URL"));
        brand.Twitter_URL = Value(b.Child("Twitter_URL"));
        brand.GPlus_URL = Value(b.Child("GPlus_URL"));
        brand.BannerNetworkAppID = Value(b.Child("BannerNetworkAppID"));
        Log::Info("Found Brand");
        // The banner network's key is named, never written out.
        Log::Info("Brand Settings From Server | " + brand.BrandName + " | " + brand.MoreAppURL_Android + " | " +
                  brand.MoreAppsURL_iOS + " | " + brand.FB_URL + " | " + brand.Twitter_URL + " | " + brand.GPlus_URL +
                  " | BannerNetworkAppID " + (brand.BannerNetworkAppID.empty() ? "empty" : "set"));
        // The brand is held in two places, and both are set together so that readers of either see
        // the same links.
        AdInitializer::SelectedBrand = brand;
        QORNSettings::SetApplicationBrand(brand);
        return;
    }
}

// The checks come before anything is applied or stored, so a refused document leaves both memory
// and disk alone. True means the settings were applied; a failed write is only logged and does not
// change the answer.
bool AdvertisementHandler::ReadFileFromXMLData(std::string_view data) {
    std::optional<XmlDocument> doc = ParseSettings(data, "The downloaded advertisement settings");
    if (!doc) return false;
    // Well-formed XML is not enough: a document without any moment would empty AdEvents and then
    // replace a useful stored copy.
    if (!doc->FindFirst("Advertisement")) {
        Log::Warning("The downloaded advertisement settings name no moment; keeping the settings in force");
        return false;
    }
    LoadAdsSettingsFromXMLDocument(*doc);
    ReplaceLocalXMLFileWithFileData(data);
    return true;
}

// The caller must have checked that the data parses, since nothing is examined here. On failure
// the settings already applied in memory are unaffected.
bool AdvertisementHandler::ReplaceLocalXMLFileWithFileData(std::string_view serverdata) {
    Log::Info("File write Start");
    std::string error;
    if (!XmlFile::Replace(StoredCopyPath(), serverdata, &error, beforeStoredCopyRename)) {
        Log::Warning("The stored advertisement settings could not be replaced (" + error + "); the old copy stays");
        return false;
    }
    Log::Info("File written.");
    return true;
}

Coroutine AdvertisementHandler::LoadAdvertisementSettingsOnline() {
    Log::Info("Requesting For Online File");
    if (ServerAddress().empty()) {
        Log::Info("No advertisement settings server is set; the stored settings stay in force");
    } else {
        const std::string address = SettingsAddress();
        std::shared_ptr<HttpDownload> download = HttpDownload::Start(address, DocumentLimits());
        // The coroutine is suspended here and holds its own share of the download, so the result
        // is still there when it resumes.
        co_await WaitFor{download};
        bool applied = false;
        if (download->succeeded()) {
            Log::Info("Tring To Read From" + address);
            Log::Info("Downloaded " + std::to_string(download->text().size()) + " bytes");
            applied = ReadFileFromXMLData(download->text());
        } else {
            Log::Info("Download of " + address + " failed: " + download->error());
        }
        // Reached after a failed download and also after one whose content was refused, so an
        // unusable document for the package still leads to the brand's default.
        if (!applied) {
            const std::string fallback = DefaultSettingsAddress();
            Log::Info("No Ads File With Package Name Found  Trying To Read Default XML File With Path " + fallback);
            download = HttpDownload::Start(fallback, DocumentLimits());
            co_await WaitFor{download};
            if (download->succeeded()) {
                Log::Info("Downloaded " + std::to_string(download->text().size()) + " bytes");
                applied = ReadFileFromXMLData(download->text());
            }
            if (!applied) Log::Error("Error Retrieving Server Ads File");
        }
    }
    // Runs on every path, including no server and two failures, so that whatever waits for the
    // settings goes on with those in force.
    AdInitializer::AdFileDidLoaded();
}

// The name is taken by value because the coroutine reads it after the wait, when a string referred
// to in the caller could be gone.
Coroutine AdvertisementHandler::GetBrandDetailOnline(std::string BrandSTR) {
    if (ServerAddress().empty()) {
        Log::Info("No advertisement settings server is set; the brand links stay as they are");
    } else {
        std::shared_ptr<HttpDownload> download = HttpDownload::Start(BrandAddress(), DocumentLimits());
        co_await WaitFor{download};
        std::optional<XmlDocument> doc;
        if (download->succeeded()) doc = ParseSettings(download->text(), "The downloaded brand document");
        if (doc) LoadBrandSettingsFromXMLDocument(*doc, BrandSTR);
        else Log::Warning("Error Reading Brand File Online");
    }
    // Ads are started even when the brand could not be fetched. It comes after the brand is
    // applied, so a fetched brand is already in place by then.
    AdInitializer::InitializeAndLoadAllAds();
}

// The first match wins when a moment is listed twice. Moments with unknown names all share
// Default, so only the first of those can be found by type. The pointer is valid until AdEvents
// next changes.
const AdvertisementEvent* AdvertisementHandler::GetAdvertisementEventWithType(AdvertisementEventType type) const {
    for (const AdvertisementEvent& ev : AdEvents)
        if (ev.DefinedName == type) return &ev;
    return nullptr;
}

AdvertisementType AdvertisementHandler::GetAdTypeToShowAtAdEvent(AdvertisementEventType type) const {
    Log::Info(std::string("Get Ad Type ") + AdEventTypeName(type));
    const AdvertisementEvent* ev = GetAdvertisementEventWithType(type);
    if (!ev) {
        Log::Info(std::string("No Ad Event With Type ") + AdEventTypeName(type) + " Added. Please Ad One(If Required)");
        return AdvertisementType::NONE;
    }
    // This counts as a request although the method is const: with a skip count set, each call
    // advances the counter in the preference store. Ask once per moment shown, not to peek.
    return ev->GetRandomAdTypeShownThisTime();
}

// Neither draws nor touches the skip counter, so it may be asked freely. Icons need this separate
// question because GetAdTypeToShowAtAdEvent does not return IconAd.
bool AdvertisementHandler::TestExistanceIconAdAtAdEvent(AdvertisementEventType type) const {
    const AdvertisementEvent* ev = GetAdvertisementEventWithType(type);
    return ev && ev->TestExistenceOfAdvertisement(AdvertisementType::IconAd);
}

// Turns what the settings ask for into what this process shows. Each call may use up one skip of
// the update notice, so it should run once per start, after the settings are loaded.
void AdvertisementHandler::DecideNotices() {
    int skip = PlayerPrefs::GetInt("UpdateDialogueSkip");
    if (AdInitializer::ShouldShowUpdateDialogue) {
        // A count of 0 leaves the notice due at once. With a count of 2, a stored skip of 0
        // becomes 1 and 1 becomes 2, both without a notice; at 2 the notice is due, and stays so
        // until the stored value is reset.
        if (AdInitializer::UpdateDialogueSkipCount == 0) {
        } else if (skip < AdInitializer::UpdateDialogueSkipCount) {
            skip += 1;
            AdInitializer::ShouldShowUpdateDialogue = false;
            PlayerPrefs::SetInt("UpdateDialogueSkip", skip);
        } else {
            // The dialogue counts the skips again from none once it is on screen.
            AdInitializer::ShouldShowUpdateDialogue = true;
        }
    }
    const std::optional<float> version = NumberText::Float(QORNSettings::getBUNDLE_VERSION());
    const float current = version.value_or(0);
    if (AdInitializer::ShouldShowUpdateDialogue) {
        // A version that cannot be read is no older than any live one: read
        // as 0 it would ask for an update on every start.
        if (!version)
            Log::Warning("The app version \"" + QORNSettings::getBUNDLE_VERSION() +
                         "\" is not a number; no update notice");
        // Versions compare as decimal numbers and must be strictly newer: live 1.3 against app 1.2
        // shows the notice, 1.2 against 1.2 does not.
        AdInitializer::ShouldShowUpdateDialogue = version && AdInitializer::UpdateDialogueVersion > current;
    }
    if (AdInitializer::ShouldShowPrivacyDialogue) {
        Log::Info("Show Privacy Policy");
        // Remembered as seen by the dialogue, once it is on screen.
        if (PlayerPrefs::GetInt("PrivacyPolicy") == 0) AdInitializer::WillShowPrivacyDialogue = true;
    }
    if (!AdInitializer::ShouldShowInformationDialogue) {
        Log::Info("Dont Show");
    } else {
        const std::string key = NoticeRecord::InformationKey();
        Log::Info("Getting " + key);
        // A stored value other than 0 under the key suppresses the notice. Nothing is written
        // here, so deciding alone does not use the notice up.
        AdInitializer::WillShowInformationDialogue = PlayerPrefs::GetInt(key) == 0;
    }
    // Copied only after both the skip count and the version test have had their say; taken
    // earlier, it could announce a notice they turn down.
    AdInitializer::WillShowUpdateDialogueOnMainMenu = AdInitializer::ShouldShowUpdateDialogue;
    Log::Info("Final Show Update Dialogue Values | " +
              std::string(AdInitializer::ShouldShowUpdateDialogue ? "True" : "False") + " | " +
              std::to_string(AdInitializer::UpdateDialogueSkipCount) + " | " + AdInitializer::UpdateDialogueText +
              " | " + NumberText::General(AdInitializer::UpdateDialogueVersion));
    Log::Info("Current Version " + NumberText::General(current) + "Latest Live Version " +
              NumberText::General(AdInitializer::UpdateDialogueVersion) + " SavedSkipCount " + std::to_string(skip));
}

}  // namespace bc
