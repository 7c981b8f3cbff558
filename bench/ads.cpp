// The advertising layer's costs: reading the packaged settings document, a
// steady frame with a banner up, and the longest frame while a settings
// document and icon pictures come in from a slow local server.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "ads/AdScreen.h"
#include "ads/AdvertisementHandler.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlFile.h"
#include "platform/net/HttpDownload.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/AllocationCounter.h"

namespace bc {
namespace {

std::filesystem::path TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bc-bench-ads-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Parse and apply, as the start-up does with the stored copy (the log lines
// it writes are kept in memory and cleared each round; nothing is stored).
void BM_ParsePackagedSettings(benchmark::State& state) {
    Log::SetEcho(false);
    DataFolder::SetOverride(TempFolder());
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    const std::string text = XmlFile::Read(AdvertisementHandler::PackagedCopyPath()).value_or("");
    AdvertisementHandler& handler = AdvertisementHandler::GetInstance();
    for (auto _ : state) {
        std::optional<XmlDocument> doc = XmlDocument::Parse(text);
        handler.LoadAdsSettingsFromXMLDocument(*doc);
        benchmark::DoNotOptimize(handler.AdEvents.data());
        Log::Clear();
    }
    state.counters["bytes"] = double(text.size());
    PlayerPrefs::Bind(nullptr);
}
BENCHMARK(BM_ParsePackagedSettings)->Unit(benchmark::kMicrosecond);

// Headless frames with the main banner loaded and shown: the networks'
// tick, the download pump and the analytics flush. Without a window the
// banner strip's drawing is not run, so this leaves out the GUI calls.
void BM_SteadyFrameWithBanner(benchmark::State& state) {
    Log::SetEcho(false);
    AdNetworks::Reset(1, (TempFolder() / "defaults.json").string());
    Engine engine;
    AdScreen::EnsureExists();
    AdNetworks::Banner().ShowBanner();
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);
    if (!AdNetworks::Banner().bannerVisible()) state.SkipWithError("the banner did not load");
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const bench::AllocationScope scope;
        engine.Frame(1.0f / 60);
        allocations += scope.CountOnThisThread();
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_SteadyFrameWithBanner);

// The longest of 600 headless frames (a real 1/60 s apart) while a 200 kB
// settings document and eight icon pictures trickle in from a local server
// that answers after 300 ms in 4 kB pieces; the baseline runs the same
// frames with no download. Both leave out drawing (headless).
void LongestFrame(benchmark::State& state, bool downloading) {
    Log::SetEcho(false);
    httplib::Server server;
    const std::string piece(4096, 'x');
    server.Get(R"(/.*)", [&piece](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content_provider(50 * piece.size(), "application/octet-stream",
                                 [&piece](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                     sink.write(piece.data(), piece.size());
                                     return true;
                                 });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    double longest = 0;
    for (auto _ : state) {
        Engine engine;
        AdScreen::EnsureExists();
        std::vector<std::shared_ptr<HttpDownload>> downloads;
        if (downloading)
            for (int i = 0; i < 9; ++i)
                downloads.push_back(
                    HttpDownload::Start("http://127.0.0.1:" + std::to_string(port) + "/f" + std::to_string(i)));
        longest = 0;
        for (int frame = 0; frame < 600; ++frame) {
            const auto t0 = std::chrono::steady_clock::now();
            engine.Frame(1.0f / 60);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            longest = std::max(longest, ms);
            std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
        }
        for (auto& d : downloads)
            if (!d->succeeded()) state.SkipWithError("a download did not finish");
    }
    state.counters["longest_frame_ms"] = longest;
    server.stop();
    serving.join();
}
void BM_LongestFrameWhileDownloading(benchmark::State& state) { LongestFrame(state, true); }
void BM_LongestFrameBaseline(benchmark::State& state) { LongestFrame(state, false); }
BENCHMARK(BM_LongestFrameBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestFrameWhileDownloading)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
