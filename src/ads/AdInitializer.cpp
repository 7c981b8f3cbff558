/*
 * Starts the game's ad networks and, at set moments of play, shows a full-screen ad, falling back
 * from one network to the next when one has nothing ready. Start-up begins in Awake with a
 * settings download; AdFileDidLoaded then starts the brand's download, and InitializeAndLoadAllAds
 * copies the identifiers before it starts the networks. A moment passes through
 * ShowAdWithEventType, the delay check in ShowAdWithAdEvent and a network's own show operation,
 * whose failures lead back to ShowAdWithAdEventUnconditionally. Much of the state is static and
 * shared by the layer components, so static code finds a component through Live() and has to cope
 * with there being none.
 */
#include "ads/AdInitializer.h"

#include <cmath>

#include "ads/AdScreen.h"
#include "ads/AdvertisementHandler.h"
#include "ads/DialogueQueue.h"
#include "ads/IconPictures.h"
#include "ads/NumberText.h"
#include "ads/QORNSettings.h"
#include "ads/RatingSystem.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/Analytics.h"
#include "platform/adsdk/LinkOpener.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {
namespace {

constexpr const char* kDefaultLocation = "Default";
// Goes up when Awake begins the downloads and stays up once they are done; `initialized` is the
// separate mark that LoadAds has run. LeaveStartupToTheNextLayer and ResetProcessState take it
// down again.
bool startupStarted = false;
// The component that began the start-up: kept across scene changes, it runs
// the start-up's downloads to the end whatever becomes of later components.
Ref<AdInitializer> startupHost;

// No layer is left to run the start-up: the next one made begins it again
// rather than leaving it half done for the process.
void LeaveStartupToTheNextLayer() {
    // With the flag down, startupBegun() answers false and the next Awake gets past its guard,
    // provided `initialized` is still false.
    Log::Warning("No advertising layer is left to finish the start-up; the next one begins it again");
    startupStarted = false;
}

// The failure step every show operation shares.
bool FailAndFallBack(AdvertisementType own) {
    // True means that a further source was tried, not that an ad was shown. The whole rest of the
    // chain runs inside this call, before it returns.
    if (AdInitializer::IncrementAndTestFailure()) {
        AdInitializer::ShowAdOnAdFailure(own);
        return true;
    }
    Log::Info("Reached Failure Limit, NO AD SHOWN");
    return false;
}

// Records the network's name only when Show() accepts. A false sends a caller such as
// ShowVideoNetworkAd on to its fallback, just as if nothing had been loaded.
bool ShowOn(StandInNetwork& network) {
    // One full-screen ad at a time: one already up (a rewarded video) wins.
    if (AdNetworks::Showing() || !network.Show()) return false;
    AdInitializer::InterstitialsShown.push_back(network.name());
    return true;
}

void OpenLink(const std::string& url, const char* what) {
    if (url.empty()) {
        Log::Warning(std::string("No address is set for the ") + what + "; nothing to open");
        return;
    }
    LinkOpener::Open(url);
}

// Lets the log say whether an identifier is configured without writing out its value.
const char* SetOrEmpty(const std::string& id) { return id.empty() ? "empty" : "set"; }

}  // namespace

bool AdInitializer::startupBegun() { return startupStarted; }

// Prefers the component that woke last and falls back on the one hosting the start-up. It returns
// null when neither is left, so callers must test the result.
AdInitializer* AdInitializer::Live() {
    if (AdInitializer* last = intance.get()) return last;
    return startupHost.get();
}

void AdInitializer::Awake() {
    // Set ahead of the guard, so that a later scene's layer becomes the current one even though it
    // starts no download of its own.
    intance = this;
    AdScreen::EnsureExists();
    // A start-up whose component went (destroyed with its scene) would wait
    // for ever: this one begins it again.
    if (initialized || (startupStarted && startupHost.get())) return;
    // A second layer component made while the first still fetches (a scene
    // with its own) must not fetch and start every network a second time.
    startupStarted = true;
    // The coroutine below runs on this component, so its object is kept beyond the scene that made
    // it; otherwise a scene change during the download would cut the start-up short.
    startupHost = this;
    if (Engine* engine = Engine::TryCurrent()) engine->DontDestroyOnLoad(gameObject());
    SelectedBrand = QORNSettings::getApplicationBrand();
    AdvertisementHandler& handler = AdvertisementHandler::GetInstance();
    Log::Info("Tryng Onlien File Read");
    StartCoroutine(handler.LoadAdvertisementSettingsOnline());
    Log::Info(std::string("Ads Are Initialized ") + (initialized ? "True" : "False"));
}

// --- moments -------------------------------------------------------------

void AdInitializer::ShowGameStartedAdd() {
    Log::Info("Game start");
    ShowAdWithEventType(AdvertisementEventType::GameStart);
    // The icon is decided apart from the full-screen ad. It can appear even when the call above
    // was refused by the delay or is waiting for a dialogue to go.
    ShowIconAdWithEventType(AdvertisementEventType::GameStart);
}

void AdInitializer::ShowStartButtonPressAdd() {
    ShowAdWithEventType(AdvertisementEventType::PlayButtonPress);
    RatingSystem::Report("StartButtonPress");
    ShowIconAdWithEventType(AdvertisementEventType::PlayButtonPress);
}

void AdInitializer::ShowSelectionScreenEntredAd() {
    ShowAdWithEventType(AdvertisementEventType::SelectionScene);
    ShowIconAdWithEventType(AdvertisementEventType::SelectionScene);
}

void AdInitializer::ShowGamePlayStartAdd() {
    RatingSystem::Report("GameStart");
    LogAnalyticsEvent("GamePlay Start " + std::to_string(PlayerPrefs::GetInt("SelectedLevel")));
    ShowAdWithEventType(AdvertisementEventType::GameplayStart);
    // Ended before it is begun, so that a session still open from an earlier level start, one not
    // left through ShowBackToMainMenuScreenAdd, does not run on into the new one.
    Analytics::EndTimedEvent("GameplayStart Session");
    Analytics::BeginTimedEvent("GameplayStart Session");
    ShowIconAdWithEventType(AdvertisementEventType::GameplayStart);
}

void AdInitializer::ShowGamePausedAdd() {
    ShowAdWithEventType(AdvertisementEventType::GamePause);
    ShowIconAdWithEventType(AdvertisementEventType::GamePause);
}

void AdInitializer::ShowGameCompleteScreenAdd() {
    RatingSystem::Report("GameComplete");
    ShowAdWithEventType(AdvertisementEventType::GameComplete);
    ShowIconAdWithEventType(AdvertisementEventType::GameComplete);
}

void AdInitializer::ShowGameFaillScreenAdd() {
    RatingSystem::Report("GameFail");
    ShowAdWithEventType(AdvertisementEventType::GameFail);
    ShowIconAdWithEventType(AdvertisementEventType::GameFail);
}

void AdInitializer::ShowBackToMainMenuScreenAdd() {
    ShowAdWithEventType(AdvertisementEventType::GameplayHome);
    ShowIconAdWithEventType(AdvertisementEventType::GameplayHome);
    Analytics::EndTimedEvent("GameplayStart Session");
}

void AdInitializer::ShowMainMenuExitDialogueAdd() {
    ShowAdWithEventType(AdvertisementEventType::MainMenuExitDialogue);
    RatingSystem::Report("MainMenuExit");
    ShowIconAdWithEventType(AdvertisementEventType::MainMenuExitDialogue);
}

void AdInitializer::ShowGameplayExitDialogueAdd() {
    ShowAdWithEventType(AdvertisementEventType::GameplayExitDialogue);
    RatingSystem::Report("GameplayExit");
    ShowIconAdWithEventType(AdvertisementEventType::GameplayExitDialogue);
}

// --- request pipeline ----------------------------------------------------

void AdInitializer::ShowAdWithEventType(AdvertisementEventType t) {
    // While a dialogue has the screen, or the result card reveals its
    // stars, the ad waits for its turn.
    if (!DialogueQueue::AdMayShow([t] { ShowAdWithEventType(t); })) return;
    Log::Info(std::string("Trying To Show Ad") + AdEventTypeName(t));
    // Each moment starts with a fresh count. Left at its limit by an earlier chain, the count
    // would stop this one at its first failure.
    CurrentFailureIndex = 0;
    LogAnalyticsEvent(AdEventTypeName(t));
    const AdvertisementType source = AdvertisementHandler::GetInstance().GetAdTypeToShowAtAdEvent(t);
    ShowAdWithAdEvent(source);
}

// Keeps full-screen ads more than AD_SHOW_DELAY seconds apart. With a delay of 30 and the last ad
// at 100 s, a call at 120 s has a diff of 20 and is refused with 10 s to wait; 130 s is still
// refused, and anything later passes. NONE skips the check and leaves LastTime alone.
void AdInitializer::ShowAdWithAdEvent(AdvertisementType source) {
    Log::Info(std::string("Trying To Show Ad") + AdTypeName(source));
    if (source != AdvertisementType::NONE) {
        Log::Info("showing any add");
        const float now = Time::time();
        // A clock that started again (a new run in this process) would leave
        // the last time in the future and refuse every ad until it caught up.
        if (LastTime > now) LastTime = -1.0f;
        // A negative LastTime stands for no ad so far. The wait then counts from time zero, so the
        // first ad too has to wait until the delay has passed.
        const float diff = LastTime < 0 ? now : now - LastTime;
        if (diff <= AD_SHOW_DELAY) {
            Log::Info("Cannot Show Ad This Time. Please Wait " + NumberText::General(AD_SHOW_DELAY - diff) + " (s)");
            return;
        }
        // Stamped before a source is tried, so a chain in which every network fails uses up the
        // delay just as a shown ad does.
        LastTime = now;
        Log::Info("Time Difference Between Last Ad Call is " + NumberText::General(diff) + " AD_SHOW_DELAY " +
                  NumberText::General(AD_SHOW_DELAY));
    }
    ShowAdWithAdEventUnconditionally(source);
}

// Fallbacks enter here and not through ShowAdWithAdEvent, which has just stamped LastTime: its
// check would find next to no time gone by and refuse every further source.
void AdInitializer::ShowAdWithAdEventUnconditionally(AdvertisementType source) {
    Log::Info(std::string("Trying To Show Ad") + AdTypeName(source));
    switch (source) {
        case AdvertisementType::DisplayNetwork:
            ShowDisplayNetworkInterstitial();
            break;
        case AdvertisementType::MoreAppsNetwork:
            ShowMoreAppsNetworkAd();
            break;
        case AdvertisementType::VideoNetwork:
            ShowVideoNetworkAd();
            break;
        case AdvertisementType::BannerNetwork:
            ShowBannerNetworkInterstitial();
            break;
        case AdvertisementType::ZoneVideoNetwork:
            ShowZoneVideoNetworkAd();
            break;
        case AdvertisementType::PlacementVideoNetwork:
            ShowPlacementVideoNetworkAd();
            break;
        // Neither has a full-screen ad behind it. A chain that reaches one of them ends here
        // quietly, with no failure counted.
        case AdvertisementType::NONE:
        case AdvertisementType::IconAd:
            break;
    }
}

// Bounds the recursion between the show operations and ShowAdOnAdFailure. With a limit of 10,
// failures one to nine return true and try another source; the tenth returns false and ends the
// chain. Without it, a failure stack that wraps round would never stop while no network has an ad.
bool AdInitializer::IncrementAndTestFailure() {
    CurrentFailureIndex += 1;
    Log::Info("Ads Failed Till Now " + std::to_string(CurrentFailureIndex));
    return CurrentFailureIndex < TotalFailuresToTest;
}

// Walks the failure stack as a ring: with A, B, C in it, A leads to B and C back to A. Only the
// first match counts, so in A, B, A, C the source A always leads to B and C is not reached from
// it. A stack with a single entry leads back to that entry.
AdvertisementType AdInitializer::FindNextAdEventToShowOnAdEventFailure(AdvertisementType source) {
    const std::vector<AdvertisementType>& stack = AdvertisementHandler::GetInstance().FailureStack;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (stack[i] != source) continue;
        return i + 1 == stack.size() ? stack.front() : stack[i + 1];
    }
    // Reached when the stack is empty or does not hold the source, so a failure has somewhere to
    // go even without a configured order.
    return AdvertisementType::PlacementVideoNetwork;
}

void AdInitializer::ShowAdOnAdFailure(AdvertisementType source) {
    const AdvertisementType next = FindNextAdEventToShowOnAdEventFailure(source);
    Log::Info(std::string("Next Ad To Show After Failure of ") + AdTypeName(source) + " is " + AdTypeName(next));
    ShowAdWithAdEventUnconditionally(next);
}

// `interstitial` stays null until CreateInterstitial has run, and that counts as a failure like
// any other. A new ad is requested before falling back, so that one may be ready at a later
// moment.
void AdInitializer::ShowDisplayNetworkInterstitial() {
    if (interstitial && interstitial->IsLoaded() && ShowOn(*interstitial)) return;
    if (AdInitializer* layer = Live()) layer->RequestInterstetial();
    FailAndFallBack(AdvertisementType::DisplayNetwork);
}

void AdInitializer::ShowMoreAppsNetworkAd() {
    StandInNetwork& network = AdNetworks::MoreApps();
    // The flag is raised in LoadAds. Before that the network counts as failed and is not asked to
    // cache anything, since it has not been initialized.
    const bool started = AllowedMoreAppsNetworkInitialization && network.initialized();
    if (started && network.IsLoaded() && ShowOn(network)) return;
    if (started) CacheMoreAppsNetwork(kDefaultLocation);
    if (IncrementAndTestFailure()) {
        Log::Info("More apps network has no interstitial: caching one, trying the next source");
        ShowAdOnAdFailure(AdvertisementType::MoreAppsNetwork);
    } else {
        Log::Info("Reached Failure Limit, NO AD SHOWN");
    }
}

// Asks for no reload on failure: LoadAds requests the first video, and its `closed` listener
// requests another after each one closes.
void AdInitializer::ShowVideoNetworkAd() {
    StandInNetwork& network = AdNetworks::Video();
    if (network.initialized() && network.IsLoaded() && ShowOn(network)) return;
    FailAndFallBack(AdvertisementType::VideoNetwork);
}

void AdInitializer::ShowBannerNetworkInterstitial() {
    StandInNetwork& network = AdNetworks::Banner();
    const bool started = network.initialized();
    if (started && network.IsLoaded()) {
        Log::Info("Has Interstitial");
        ShowOn(network);
        // LoadAds gives this network no `closed` listener, unlike the video ones, so the next
        // interstitial is requested right here.
        network.Load();
        return;
    }
    // FailAndFallBack returns only after the further sources have been tried, so this load is
    // requested once the chain is over.
    if (FailAndFallBack(AdvertisementType::BannerNetwork) && started) network.Load();
}

void AdInitializer::ShowZoneVideoNetworkAd() {
    StandInNetwork& network = AdNetworks::ZoneVideo();
    if (network.initialized() && network.IsLoaded() && ShowOn(network)) return;
    FailAndFallBack(AdvertisementType::ZoneVideoNetwork);
}

void AdInitializer::ShowPlacementVideoNetworkAd() {
    StandInNetwork& network = AdNetworks::PlacementVideo();
    if (network.initialized() && network.IsLoaded() && ShowOn(network)) return;
    FailAndFallBack(AdvertisementType::PlacementVideoNetwork);
}

void AdInitializer::ShowIconAdWithEventType(AdvertisementEventType t) {
    if (AdvertisementHandler::GetInstance().TestExistanceIconAdAtAdEvent(t)) ShowIconAd();
}

void AdInitializer::ShowIconAd() {
    // The icon template belongs to a component, not to the static state, so a layer must exist
    // before an icon can be made.
    AdInitializer* layer = Live();
    if (!layer) {
        // A run straight into a level (the headless demo) starts no ad layer.
        Log::Info("The advertising layer is not started; no icon shown");
        return;
    }
    if (!layer->IconAdGO) {
        Log::Warning("No icon template is set; no icon shown");
        return;
    }
    layer->IconAdGO.Instantiate();
    Log::Info("Showing Icon Ads");
}

// --- banners -------------------------------------------------------------

void AdInitializer::ShowBannerView() { AdNetworks::Banner().ShowBanner(); }

void AdInitializer::HideBannerView() {
    // Either banner may be up: the banner network's own, or the display network's that took its
    // place after a failure. Both are hidden.
    AdNetworks::Banner().HideBanner();
    if (bannerView) bannerView->HideBanner();
}

void AdInitializer::BannerNetworkBannerFailed() {
    // The display network's banner steps in for the one that failed. `bannerView` is null until
    // CreateDisplayNetworkBanner has run, and then there is nothing to put in its place.
    if (bannerView) bannerView->ShowBanner();
    else Log::Info("Exception Hiding Banner");
}

// --- links ---------------------------------------------------------------

void AdInitializer::MoreAppsButtonPress() { OpenLink(SelectedBrand.MoreAppURL_Android, "more-apps page"); }
void AdInitializer::FBButtonClick() { OpenLink(SelectedBrand.FB_URL, "Facebook page"); }
void AdInitializer::TwitterButtonClick() { OpenLink(SelectedBrand.Twitter_URL, "Twitter page"); }
void AdInitializer::GPlusButtonClick() { OpenLink(SelectedBrand.GPlus_URL, "Google+ page"); }

void AdInitializer::PrivacyPolicyButtonPress() {
    Log::Info("Opening URL " + PrivacyDialogueURL);
    OpenLink(PrivacyDialogueURL, "privacy policy");
}

void AdInitializer::RateUsButtonPress() {
    // The two parts are joined with no separator, so the prefix must already end with whatever
    // belongs before the package name.
    OpenLink(QORNSettings::instance().STORE_PAGE_PREFIX + QORNSettings::getANDROID_PACKAGE(), "store page");
}

// Answers a direct request, so it passes by the delay, the failure count and the fallback chain:
// when no page is loaded, nothing else is shown instead.
void AdInitializer::ShowMoreAppsPage() {
    StandInNetwork& network = AdNetworks::MoreApps();
    if (AllowedMoreAppsNetworkInitialization && network.IsLoaded()) ShowOn(network);
    else Log::Info("The more-apps page is not ready yet");
}

// --- analytics and app facts ---------------------------------------------

void AdInitializer::LogAnalyticsEvent(const std::string& name) {
    // Every event name carries the game's version: "GamePlay Start 3" under version 1.4 is logged
    // as "GamePlay Start 3 v 1.4".
    Analytics::LogEvent(name + " v " + QORNSettings::getBUNDLE_VERSION());
}

const std::string& AdInitializer::GetbundleIdentifier() { return QORNSettings::getANDROID_PACKAGE(); }
const std::string& AdInitializer::GetbundleVersion() { return QORNSettings::getBUNDLE_VERSION(); }
const std::string& AdInitializer::GetproductName() { return QORNSettings::getNAME(); }

// --- start-up ------------------------------------------------------------

void AdInitializer::AdFileDidLoaded() {
    // The order is the reverse of Live()'s: the host comes first because its object is kept across
    // scenes, so the brand download started on it is not lost with the current scene.
    AdInitializer* host = startupHost.get();
    if (!host) host = Live();
    if (host) {
        host->InitializeApplicationBrand();
        return;
    }
    LeaveStartupToTheNextLayer();
}

void AdInitializer::InitializeApplicationBrand() {
    StartCoroutine(AdvertisementHandler::GetInstance().GetBrandDetailOnline(
        AdvertisementHandler::GetInstance().ApplicationBrandNameSTR));
}

void AdInitializer::InitializeAndLoadAllAds() {
    if (initialized) return;  // one start-up per process
    if (!Live()) {
        LeaveStartupToTheNextLayer();
        return;
    }
    Log::Info("Will Initialize ads now");
    // Must come before the loading step: LoadAds hands the networks the identifiers that this step
    // copies out of the settings, and would otherwise start them with whatever those fields held
    // before.
    InitializeIdsStatic();
    Log::Info("All Ad Ids Are Initialized");
    LoadAdsStatic();
    Log::Info("All Ads Are Loaded");
}

void AdInitializer::InitializeIdsStatic() {
    if (AdInitializer* layer = Live()) layer->InitializeIds();
}

void AdInitializer::LoadAdsStatic() {
    if (AdInitializer* layer = Live()) layer->LoadAds();
}

void AdInitializer::InitializeIds() {
    ANALYTICS_API_ANDROID = QORNSettings::getANALYTICS_API_ANDROID();
    ANALYTICS_API_IOS = QORNSettings::getANALYTICS_API_IOS();
    // Takes effect from the next check in ShowAdWithAdEvent. Only the time of the last ad is
    // stored, so an ad shown earlier is measured against the new delay as well.
    AD_SHOW_DELAY = QORNSettings::getAD_SHOW_DELAY();
    Log::Info("Delay in Ads" + NumberText::General(AD_SHOW_DELAY));
    VIDEO_ADS = QORNSettings::getVIDEO_APP_ID_ANDROID();
    adUnitId = QORNSettings::getAD_UNIT_ID_ANDROID();
    adUnitIdIntestetial = QORNSettings::getAD_UNIT_ID_INTERSTETIAL_ANDROID();
    Constants::AppID = QORNSettings::getZONE_VIDEO_APP_ID_ANDROID();
    Constants::InterstitialZoneID = QORNSettings::getZONE_VIDEO_ZONE_ID_ANDROID();
    // The zone is an account identifier: named, not written out.
    Log::Info(std::string("InterstitialZoneID ID ") + SetOrEmpty(Constants::InterstitialZoneID));
}

void AdInitializer::LoadAds() {
    Log::Info(std::string("Ad identifiers registered: display banner ") + SetOrEmpty(adUnitId) +
              ", display interstitial " + SetOrEmpty(adUnitIdIntestetial) + ", video " + SetOrEmpty(VIDEO_ADS) +
              ", more apps " + SetOrEmpty(MoreAppsAppID) + ", banner network " +
              SetOrEmpty(SelectedBrand.BannerNetworkAppID) + ", zone video " + SetOrEmpty(Constants::AppID) +
              ", placement video " + SetOrEmpty(QORNSettings::getPLACEMENT_VIDEO_APP_ID_ANDROID()));
    // Raised before the networks are started, so whatever runs during the rest of this method
    // already sees the start-up as done, and a further call to InitializeAndLoadAllAds returns at
    // once.
    initialized = true;
    AdvertisementHandler::GetInstance().DecideNotices();

    AllowedMoreAppsNetworkInitialization = true;
    StandInNetwork& moreApps = AdNetworks::MoreApps();
    moreApps.Initialize(MoreAppsAppID);
    CacheMoreAppsNetwork(kDefaultLocation);
    moreApps.closed.AddListener([](ShowResult) { CacheMoreAppsNetwork(kDefaultLocation); },
                                "AdInitializer.CacheMoreAppsNetwork");

    StandInNetwork& banner = AdNetworks::Banner();
    banner.Initialize(SelectedBrand.BannerNetworkAppID);
    banner.Load();
    // The listeners in this file capture no component, because the layer may be gone by the time
    // an event arrives. They look up the live one then, or work on static state alone.
    banner.bannerFailed.AddListener(
        [] {
            if (AdInitializer* layer = Live()) layer->onBannerNetworkEventReceived("LOADBANNERFAILED");
            else BannerNetworkBannerFailed();
        },
        "AdInitializer.onBannerNetworkEventReceived");

    StandInNetwork& zone = AdNetworks::ZoneVideo();
    zone.closed.AddListener([](ShowResult) { AdNetworks::ZoneVideo().Load(); });
    zone.Initialize(Constants::AppID);
    // With no zone configured no load is requested here, and ShowZoneVideoNetworkAd passes on to
    // the next source as long as the network reports nothing loaded.
    if (Constants::InterstitialZoneID.empty()) Log::Info("No Zone Added");
    else zone.Load();

    StandInNetwork& placement = AdNetworks::PlacementVideo();
    placement.Initialize(QORNSettings::getPLACEMENT_VIDEO_APP_ID_ANDROID());
    placement.Load();
    placement.closed.AddListener([](ShowResult) { AdNetworks::PlacementVideo().Load(); });

    Analytics::Start(ANALYTICS_API_ANDROID, DataFolder::Path());
    Log::Info(std::string("Adinitializer Initialized ") + (initialized ? "True" : "False"));
    Log::Info("Initializing Ads");

    StandInNetwork& video = AdNetworks::Video();
    video.Initialize(VIDEO_ADS);
    video.Load();
    video.Load(kRewardedPlacement);  // the watch-video offers' placement
    video.closed.AddListener([](ShowResult) { AdNetworks::Video().Load(); });

    CreateInterstitial();
    // The display banner is loaded but kept hidden as a reserve while the banner network's is
    // shown. It has to exist before ShowBanner() below, because a failure there makes
    // BannerNetworkBannerFailed reach for `bannerView`.
    CreateDisplayNetworkBanner();
    if (bannerView) bannerView->HideBanner();
    banner.ShowBanner();

    Log::Info("Total Levels " + std::to_string(TotalLevels));
    PlayerPrefs::SetInt("TotalLevels", TotalLevels);
}

void AdInitializer::CacheMoreAppsNetwork(const std::string& location) {
    (void)location;  // the stand-in keeps one cache for every location
    AdNetworks::MoreApps().Load();
}

void AdInitializer::CreateInterstitial() {
    StandInNetwork& display = AdNetworks::Display();
    display.Initialize(adUnitIdIntestetial);
    interstitial = &display;
    display.closed.AddListener([](ShowResult) {
        if (AdInitializer* layer = Live()) layer->OnInterClosed();
    });
    display.loaded.AddListener([] {
        if (AdInitializer* layer = Live()) layer->OnInterDidLoaded();
    });
    display.failedToLoad.AddListener([] {
        if (AdInitializer* layer = Live()) layer->OnInterFailedToLoad();
    });
    // Comes last: RequestInterstetial does nothing while `interstitial` is null, and with the
    // listeners already in place the outcome of this first load is not missed.
    RequestInterstetial();
}

void AdInitializer::RequestInterstetial() {
    if (interstitial) interstitial->Load();
}

void AdInitializer::CreateDisplayNetworkBanner() {
    Log::Info("Requesting Banner");
    StandInNetwork& display = AdNetworks::Display();
    // Points at the same network object as `interstitial`. Neither pointer owns it, so
    // ResetProcessState just sets both to null.
    bannerView = &display;
    display.LoadBanner();
    display.bannerFailed.AddListener([] {
        if (AdInitializer* layer = Live()) layer->OnBannerFailedToLoad();
    });
}

void AdInitializer::OnInterClosed() {
    Log::Info("Inter did closed....");
    // The ad just closed is used up, so the next one is requested now, leaving it the time until
    // the next moment to load.
    RequestInterstetial();
}

void AdInitializer::OnInterDidLoaded() { Log::Info("Inter did Loaded...."); }
void AdInitializer::OnInterFailedToLoad() { Log::Info("Inter did Failed To Load...."); }

// The counterpart of BannerNetworkBannerFailed: here the display network's banner has failed and
// gives way to the banner network's.
void AdInitializer::OnBannerFailedToLoad() {
    AdNetworks::Banner().ShowBanner();
    if (bannerView) bannerView->HideBanner();
}

void AdInitializer::onBannerNetworkEventReceived(const std::string& ev) {
    // This is the one event name acted on; any other is just logged.
    if (ev == "LOADBANNERFAILED") BannerNetworkBannerFailed();
    Log::Info(ev);
}

// Puts the static state back for a new run in the same process. With `initialized`,
// `startupStarted` and `startupHost` cleared, the next Awake begins the downloads again.
// Components that still exist are not destroyed; Live() merely stops finding them.
void AdInitializer::ResetProcessState() {
    DailyRewardCheck = false;
    AllowedMoreAppsNetworkInitialization = false;
    ShouldShowUpdateDialogue = ShouldShowPrivacyDialogue = ShouldShowInformationDialogue = false;
    WillShowInformationDialogue = WillShowPrivacyDialogue = WillShowUpdateDialogueOnMainMenu = false;
    InformationDialogueText.clear();
    InformationDialogueHeading.clear();
    UpdateDialogueText.clear();
    PrivacyDialogueText.clear();
    PrivacyDialogueURL.clear();
    InformationDialogueVersion = UpdateDialogueVersion = 0;
    UpdateDialogueSkipCount = 0;
    TotalFailuresToTest = 10;
    CurrentFailureIndex = 0;
    // The delay here and the brand further down are taken from the settings as they stand at this
    // moment, so settings meant for the new run must be in place before this call.
    AD_SHOW_DELAY = QORNSettings::getAD_SHOW_DELAY();
    interstitial = nullptr;
    bannerView = nullptr;
    initialized = false;
    intance = nullptr;
    LastTime = -1.0f;
    Icons.clear();
    IconPictures::Forget();
    DelayPerIconAd = 5.0f;
    SelectedBrand = QORNSettings::getApplicationBrand();
    MoreAppsAppID.clear();
    MoreAppsAppSignature.clear();
    InterstitialsShown.clear();
    startupStarted = false;
    startupHost = nullptr;
    AdvertisementHandler::ResetInstance();
}

}  // namespace bc
