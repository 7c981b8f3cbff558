#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/core/WallClock.h"

namespace bc {

const char* UsageText() {
    return "usage: backcountry [--headless] [--data-dir DIR] [--no-save] [--content-dir DIR] [--seed N]\n"
           "                   [--frame-dt SECONDS] [--clock-offset SECONDS] [--clock-at ISO8601]\n"
           "                   [--script FILE|-]\n"
           "                   [--quality 0-5] [--window WIDTHxHEIGHT] [--fullscreen] [--uncapped]\n"
           "                   [--ad-networks FILE] [--ads-server URL] [--dev-tools]\n"
           "  --headless     run without a window (the demo, or the script)\n"
           "  --data-dir     where progress is kept (default: the XDG data folder)\n"
           "  --no-save      play with the stored progress but save nothing (also beside another running copy)\n"
           "  --content-dir  where the game's levels and vehicles are (default: found beside the program)\n"
           "  --seed         seed of the game's random draws (default 1)\n"
           "  --frame-dt     real seconds per headless frame (default 1/60)\n"
           "  --clock-offset start with the date and time the game reads moved by SECONDS (negative: back)\n"
           "  --clock-at     start the date and time the game reads at ISO8601 (2026-12-25T03:30:00Z) and\n"
           "                 run it on the frames' time, so a scripted run reads the same dates every time\n"
           "  --script       automation commands, one JSON object per line ('-' = standard input)\n"
           "  --quality      graphics quality, 0 (fastest) to 5 (best); default 3\n"
           "  --window       window size in pixels (default 1280x720)\n"
           "  --fullscreen   start in full screen (F11 switches)\n"
           "  --uncapped     do not hold frames to the display's rate (vsync or frame limiter)\n"
           "  --ad-networks  how the advertising networks behave (default: content/ads/networks.json)\n"
           "  --ads-server   address of the advertisement settings server (default: none, stored settings)\n"
           "  --dev-tools    the developer's capture keys in every scene (F: 4x screenshot into the data\n"
           "                 folder, I/O: record frames, P: freeze the game)\n";
}

bool ParseCommandLine(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto folder = [&](std::optional<std::string>& out) {
            std::string_view v;
            if (!value(v)) return false;
            if (v.empty()) {
                error = std::string(arg) + " needs a folder";
                return false;
            }
            out = std::string(v);
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--data-dir") {
            if (!folder(options.dataDir)) return false;
        } else if (arg == "--no-save") {
            options.noSave = true;
        } else if (arg == "--content-dir") {
            if (!folder(options.contentDir)) return false;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            std::uint64_t seed = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || end != v.data() + v.size()) {
                error = "--seed needs a whole number, not '" + std::string(v) + "'";
                return false;
            }
            options.seed = seed;
        } else if (arg == "--frame-dt") {
            if (!value(v)) return false;
            char* end = nullptr;
            const std::string text(v);
            const float dt = std::strtof(text.c_str(), &end);
            if (end != text.c_str() + text.size() || !std::isfinite(dt) || dt <= 0 || dt > 1) {
                error = "--frame-dt needs seconds between 0 and 1, not '" + text + "'";
                return false;
            }
            options.frameDt = dt;
        } else if (arg == "--quality") {
            if (!value(v)) return false;
            int level = -1;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), level);
            if (ec != std::errc() || end != v.data() + v.size() || level < 0 || level > 5) {
                error = "--quality needs a level from 0 to 5, not '" + std::string(v) + "'";
                return false;
            }
            options.quality = level;
        } else if (arg == "--window") {
            if (!value(v)) return false;
            int w = 0, h = 0;
            const char* const last = v.data() + v.size();
            auto [x, ec1] = std::from_chars(v.data(), last, w);
            bool ok = ec1 == std::errc() && x != last && (*x == 'x' || *x == 'X');
            if (ok) {
                auto [end, ec2] = std::from_chars(x + 1, last, h);
                ok = ec2 == std::errc() && end == last;
            }
            if (!ok || w < 64 || h < 64 || w > 16384 || h > 16384) {
                error = "--window needs WIDTHxHEIGHT in pixels (64 to 16384 each), not '" + std::string(v) + "'";
                return false;
            }
            options.windowWidth = w;
            options.windowHeight = h;
        } else if (arg == "--fullscreen") {
            options.fullScreen = true;
        } else if (arg == "--uncapped") {
            options.uncapped = true;
        } else if (arg == "--dev-tools") {
            options.devTools = true;
        } else if (arg == "--clock-offset") {
            if (!value(v)) return false;
            char* end = nullptr;
            const std::string text(v);
            const double offset = std::strtod(text.c_str(), &end);
            // Ten thousand years either way is past any date the game stores.
            if (end != text.c_str() + text.size() || !std::isfinite(offset) || std::fabs(offset) > 3.2e11) {
                error = "--clock-offset needs seconds, not '" + text + "'";
                return false;
            }
            options.clockOffset = offset;
        } else if (arg == "--clock-at") {
            if (!value(v)) return false;
            options.clockAt = WallClock::ParseIso(v);
            if (!options.clockAt) {
                error = "--clock-at needs a UTC date and time like 2026-12-25T03:30:00Z, not '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--ad-networks") {
            if (!value(v)) return false;
            options.adNetworks = std::string(v);
        } else if (arg == "--ads-server") {
            if (!value(v)) return false;
            if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
                error = "--ads-server needs an http:// or https:// address";
                return false;
            }
            options.adsServer = std::string(v);
        } else if (arg == "--script") {
            if (!value(v)) return false;
            options.script = std::string(v);
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        }
    }
    return true;
}

}  // namespace bc
