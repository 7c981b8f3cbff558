#pragma once
// A fresh advertising layer on a real engine: its own data folder, an
// in-memory preference store, the log quiet and cleared, and the stand-in
// networks set by a small behaviours table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ads/AdInitializer.h"
#include "ads/AdvertisementHandler.h"
#include "ads/QORNSettings.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/Analytics.h"
#include "platform/adsdk/LinkOpener.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc::test {

class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-ads-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        DataFolder::SetOverride(folder_);
        Log::SetEcho(false);
        Log::Clear();
        PlayerPrefs::Bind(store_.get());
        saved_ = QORNSettings::instance();
        QORNSettings::instance().ADS_SERVER_URL.clear();
        Networks(R"({})");
        AdInitializer::ResetProcessState();
        LinkOpener::SetRecordOnly(true);
        LinkOpener::ClearOpened();
    }
    void TearDown() override {
        Analytics::Stop();
        AdInitializer::ResetProcessState();
        AdNetworks::Reset(1, (folder_ / "none.json").string());
        QORNSettings::instance() = saved_;  // settings documents change the shared record
        PlayerPrefs::Bind(nullptr);
        DataFolder::SetOverride({});
        Log::SetEcho(true);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Behaviours of the networks, as the networks file writes them.
    void Networks(const std::string& json, std::uint64_t seed = 7) {
        const auto file = folder_ / "networks.json";
        std::ofstream(file) << json;
        AdNetworks::Reset(seed, file.string());
    }
    std::filesystem::path StoredCopy() const { return folder_ / (QORNSettings::getANDROID_PACKAGE() + ".xml"); }
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Runs frames of `dt` seconds until `seconds` of game time have passed.
    void Advance(float seconds, float dt = 0.1f) {
        for (float t = 0; t < seconds; t += dt) engine_.Frame(dt);
    }

    std::filesystem::path folder_;
    std::unique_ptr<PreferenceStore> store_ = PreferenceStore::InMemory();
    Engine engine_;
    QORNSettings saved_;
};

// A settings document around the given body.
inline std::string Settings(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<AdvertisementSettings>" + body + "</AdvertisementSettings>";
}

inline std::string Moment(const std::string& name, const std::string& sources, const std::string& skip = "") {
    return "<Advertisement Name=\"" + name + "\">" + (skip.empty() ? "" : "<SkipCount>" + skip + "</SkipCount>") +
        sources + "</Advertisement>";
}

inline std::string Source(const std::string& type, const std::string& weight) {
    return "<AdvertisementType Name=\"" + type + "\"><Percentage>" + weight + "</Percentage></AdvertisementType>";
}

}  // namespace bc::test
