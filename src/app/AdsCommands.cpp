/*
 * Registers two automation commands: "ads" reads the advertising layer's state without changing
 * it, and "ad" acts on it or waits for it. The waiting actions run game frames themselves, because
 * the layer makes progress only while frames run and downloads take real time. A wait that runs
 * out is reported as false in the answer, not as an error.
 */
#include "app/AdsCommands.h"

#include <chrono>
#include <thread>
#include <vector>

#include "ads/AdInitializer.h"
#include "ads/AdScreen.h"
#include "ads/IconAdHandler.h"
#include "app/AutomationDriver.h"
#include "app/GameRuntime.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/LinkOpener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace bc {

// The "ad" command keeps a reference to the runtime, so the runtime must outlive the driver's use
// of it.
void RegisterAdsCommands(AutomationDriver& driver, GameRuntime& runtime) {
    driver.AddCommand("ads", [](const Json&, std::string&) -> Json {
        Json shown = Json::Array();
        for (const std::string& source : AdInitializer::InterstitialsShown) shown.Push(source);
        Json links = Json::Array();
        for (const std::string& url : LinkOpener::Opened()) links.Push(url);
        Json icons = Json::Array();
        std::vector<IconAdHandler*> handlers;
        Engine::Current().activeScene().FindObjectsOfType<IconAdHandler>(handlers, false);
        for (const IconAdHandler* h : handlers)
            icons.Push(Json::Object().Set("index", h->currentshowingiconindex).Set("url", h->ShownIconURL()));
        // Lists roles, not network names; a role with no network or with nothing loaded is left
        // out.
        Json ready = Json::Array();
        for (const char* role : AdNetworks::kRoles)
            if (StandInNetwork* n = AdNetworks::ByRole(role); n && n->IsLoaded()) ready.Push(role);
        StandInNetwork* showing = AdNetworks::Showing();
        return Json::Object()
            .Set("LastTime", AdInitializer::LastTime)
            .Set("initialized", AdInitializer::initialized)
            .Set("mainBanner", AdNetworks::Banner().bannerVisible())
            .Set("fallbackBanner", AdNetworks::Display().bannerVisible())
            .Set("interstitials", shown)
            .Set("showing", showing ? Json(showing->name()) : Json())
            .Set("links", links)
            .Set("icons", icons)
            .Set("ready", ready);
    });
    driver.AddCommand("ad", [&runtime](const Json& cmd, std::string& error) -> Json {
        const std::string action = cmd["action"].String();
        if (action == "close") return Json::Object().Set("closed", AdScreen::CloseShownAd());
        if (action == "icons") {
            // Until every icon of the scene shows a picture (the downloads
            // run in real time), at most 10 s.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            std::vector<IconAdHandler*> handlers;
            // The list is rebuilt on each call because a frame may create or destroy icons, which
            // would leave old pointers dangling. A negative index means no picture yet. A scene
            // without icons counts as not shown, so it waits out the full time and answers false.
            const auto allShown = [&handlers] {
                handlers.clear();
                Engine::Current().activeScene().FindObjectsOfType<IconAdHandler>(handlers, false);
                for (const IconAdHandler* h : handlers)
                    if (h->currentshowingiconindex < 0) return false;
                return !handlers.empty();
            };
            // The deadline is in real time while each frame advances the game by the fixed
            // frameDt. The short sleep gives downloads time to arrive without racing through game
            // time.
            while (!allShown() && !runtime.quitRequested() && std::chrono::steady_clock::now() < end) {
                runtime.Frame(runtime.options().frameDt);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            // Tested afresh, so the answer is right whether the loop ended by success, quit or
            // timeout.
            return Json::Object().Set("shown", allShown());
        }
        if (action != "wait") {
            error = "\"action\" must be \"close\", \"wait\" or \"icons\"";
            return {};
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!AdInitializer::initialized && !runtime.quitRequested() && std::chrono::steady_clock::now() < end) {
            runtime.Frame(runtime.options().frameDt);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return Json::Object().Set("initialized", AdInitializer::initialized);
    });
}

}  // namespace bc
