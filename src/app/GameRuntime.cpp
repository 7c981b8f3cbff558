#include "app/GameRuntime.h"

#include "ads/AdInitializer.h"
#include "ads/QORNSettings.h"
#include "levelplay/LevelData.h"
#include "menus/QORNGameplaySettings.h"
#include "menus/ScreenShotScript.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/Analytics.h"
#include "platform/adsdk/LinkOpener.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Application.h"
#include "platform/core/CacheFolder.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Presentation.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "platform/window/GameWindow.h"
#include "scenes/AllScenes.h"
#include "scenes/GarageContent.h"
#include "scenes/VehicleTemplates.h"

namespace bc {
namespace {
// Content every run needs; a file that cannot be used stops the launch
// rather than opening a level with nothing in it.
std::string ContentProblem() {
    const auto folder = ContentFolder::Path();
    Log::Info("Reading the game's content from " + folder.string());
    if (std::string odd = ContentFolder::NotAFile(folder); !odd.empty())
        return "The game's content cannot be used: " + odd;
    if (!ContentFolder::LooksLikeContent(folder))
        return "The game's content cannot be used: there is no levels/levels.json in " + folder.string() +
            "; start the game with --content-dir DIR";
    std::string error;
    if (LevelData::ReadFile(LevelData::DefaultFile(), &error).empty()) return "The level file cannot be used: " + error;
    for (const std::string& name : scenes::VehicleNames())
        if (std::string problem = scenes::CheckVehicleFile(name); !problem.empty())
            return "A vehicle file cannot be used: " + problem;
    scenes::GarageContent::File garage;
    if (std::string problem = scenes::GarageContent::Read(scenes::GarageContent::DefaultFile(), garage);
        !problem.empty())
        return "The garage file cannot be used: " + problem;
    return {};
}
}  // namespace

class GameRuntime::InputModule final : public EngineModule {
public:
    void BeginFrame() override { Input::BeginFrame(Engine::Current().clock().unscaledDeltaTime); }
};

// The keys changed in a frame reach the disk at the end of that frame.
class GameRuntime::FlushModule final : public EngineModule {
public:
    explicit FlushModule(PreferenceStore& store) : store_(store) {}
    void EndFrame() override { store_.Flush(); }

private:
    PreferenceStore& store_;
};

// The window and its sound: what makes a run something a player sees and
// hears. Headless runs have neither.
struct GameRuntime::WindowHolder {
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<AudioDevice> audio;
};

GameRuntime::GameRuntime(const Options& options) : options_(options) {
    if (options.dataDir) {
        // A run given a folder of its own keeps everything there.
        DataFolder::SetOverride(*options.dataDir);
        CacheFolder::SetOverride(std::filesystem::path(*options.dataDir) / "cache");
    }
    if (options.contentDir) ContentFolder::SetOverride(*options.contentDir);
    Random::InitState(options.seed);
    WallClock::SetOffset(options.clockOffset);
    if (options.clockAt)
        WallClock::StartAt(*options.clockAt, [this] { return engine_ ? engine_->clock().unscaledTime : 0.0; });
    ScreenShotScript::DeveloperKeys = options.devTools;
    // The advertising layer starts afresh with each run: its networks drawn
    // from the run's seed, links recorded rather than opened without a window.
    if (options.adsServer) QORNSettings::instance().ADS_SERVER_URL = *options.adsServer;
    AdNetworks::Reset(options.seed, options.adNetworks.value_or(""));
    AdInitializer::ResetProcessState();
    LinkOpener::SetRecordOnly(true);
    Input::Reset();
    VirtualInput::Reset();
    startupProblem_ = ContentProblem();
    if (startupProblem_.empty()) OpenStore();
    if (!prefs_) prefs_ = PreferenceStore::InMemory();
    if (!startupProblem_.empty()) Log::Error(startupProblem_);
    PlayerPrefs::Bind(prefs_.get());
    if (options.quality) QualitySettings::SetQualityLevel(*options.quality);
    engine_ = std::make_unique<Engine>();
    input_ = std::make_unique<InputModule>();
    flush_ = std::make_unique<FlushModule>(*prefs_);
    engine_->AddModule(*input_);
    engine_->AddModule(*flush_);
    scenes::RegisterAll();
    // The framework's settings file is read here, before the first frame.
    QORNGameplaySettings::instance();
}

// One process per data folder: two copies writing one store each add coins
// to the balance they read, and one copy's coins are lost.
void GameRuntime::OpenStore() {
    const auto file = PreferenceStore::DefaultFile();
    if (options_.noSave) {
        prefs_ = PreferenceStore::Open(file, StoreAccess::ReadOnly);
        Log::Warning("Playing without saving (--no-save): progress made in this run is not kept");
        return;
    }
    std::string detail;
    switch (DataFolder::ClaimFolder(&detail)) {
        case DataFolder::Claim::Owned:
            prefs_ = PreferenceStore::Open(file);
            return;
        case DataFolder::Claim::ReadOnly:
            prefs_ = PreferenceStore::Open(file, StoreAccess::ReadOnly);
            Log::Warning("The data folder " + DataFolder::Path().string() +
                         " cannot be written; showing the progress it holds, but nothing will be saved in this run");
            return;
        case DataFolder::Claim::HeldElsewhere:
            startupProblem_ = "Cannot start: " + detail +
                ". Close that copy first, or start this one with --no-save to play without saving.";
            return;
    }
}

void GameRuntime::RequestQuit() {
    if (window_) window_->window->RequestQuit();
}

GameRuntime::~GameRuntime() {
    if (window_) {
        engine_->RemoveModule(*window_->window);
        if (window_->audio) engine_->RemoveModule(*window_->audio);
    } else {
        engine_->RemoveModule(*input_);
    }
    engine_->RemoveModule(*flush_);
    Analytics::Stop();
    // The scene goes first: its last steps may still write progress, and
    // read the date where the frames left it.
    if (options_.clockAt) {
        const double end = engine_->clock().unscaledTime;
        WallClock::StartAt(*options_.clockAt, [end] { return end; });
    }
    engine_.reset();
    window_.reset();
    Presentation::SetShown(false);
    WallClock::FollowSystemClock();
    prefs_->Flush();
    PlayerPrefs::Bind(nullptr);
    prefs_.reset();
    DataFolder::ReleaseFolder();
}

bool GameRuntime::OpenWindow(bool offscreen) {
    if (window_) return true;
    WindowOptions o;
    o.offscreen = offscreen;
    o.width = options_.windowWidth;
    o.height = options_.windowHeight;
    o.fullScreen = options_.fullScreen;
    // The player's game is held to the display's rate; scripted runs step
    // frames of their own length as fast as they can, and a player may lift
    // the cap by option or by the stored setting.
    o.paced = !offscreen && !options_.uncapped && !options_.script && PlayerPrefs::GetInt("UncappedFrameRate") == 0;
    auto window = GameWindow::Open(o);
    if (!window) return false;
    window_ = std::make_unique<WindowHolder>();
    window_->window = std::move(window);
    if (options_.mute) Log::Info("Sound is off for this run (--mute)");
    window_->audio = AudioDevice::Open(!options_.mute);
    LinkOpener::SetRecordOnly(offscreen);  // a player's window opens links in the browser
    Presentation::SetShown(true);
    // The window pumps its events and then steps the input itself, so the
    // headless input step makes way for it; it goes first in the frame.
    engine_->RemoveModule(*input_);
    engine_->RemoveModule(*flush_);
    engine_->AddModule(*window_->window);
    if (window_->audio) engine_->AddModule(*window_->audio);
    engine_->AddModule(*flush_);
    return true;
}

bool GameRuntime::hasWindow() const { return window_ != nullptr; }

bool GameRuntime::quitRequested() const {
    return Application::quitRequested() || (window_ && window_->window->quitRequested());
}

bool GameRuntime::Screenshot(const std::string& path, std::string& error) {
    if (!window_) {
        error = "nothing renders in this run (headless, no window)";
        return false;
    }
    return window_->window->SaveScreenshot(path, 1, &error);
}

}  // namespace bc
