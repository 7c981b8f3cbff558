#pragma once
// The runner's command line: `--opt VALUE` or `--opt=VALUE`, each option at
// most once; `backcountry --help` lists them, the player's first.
#include <cstdint>
#include <optional>
#include <string>

namespace bc {

struct Options {
    bool headless = false;
    std::optional<std::string> dataDir;
    bool noSave = false;  // show the stored progress, write nothing
    std::optional<std::string> contentDir;
    std::uint64_t seed = 1;
    float frameDt = 1.0f / 60.0f;  // seconds of real time per frame in headless runs
    double clockOffset = 0;  // seconds the date and time the game reads is moved
    std::optional<std::int64_t> clockAt;  // that date and time at the start, then run on the frames' time
    std::optional<std::string> script;  // "-" reads standard input
    std::optional<int> quality;  // 0..5; unset = the game's default
    int windowWidth = 1280, windowHeight = 720;
    bool fullScreen = false;
    bool uncapped = false;  // frames not held to the display's rate
    std::optional<std::string> adNetworks;  // how the stand-in ad networks behave
    std::optional<std::string> adsServer;  // the advertisement settings server
    bool devTools = false;  // the developer's capture keys in every scene
    bool mute = false;  // no sound device opened
    bool verbose = false;  // every log line on standard error, not only warnings and errors
    bool help = false;
    bool version = false;
};

// False with a message for the player when the line cannot be used.
bool ParseCommandLine(int argc, const char* const* argv, Options& options, std::string& error);
const char* UsageText();
const char* VersionText();

}  // namespace bc
