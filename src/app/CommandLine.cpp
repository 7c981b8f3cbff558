/*
 * Turns the program's arguments into an Options and writes the help text, both from one table of
 * rows. ParseCommandLine walks the arguments in order, looks each name up in the table, decides
 * whether a value belongs to it, and calls the row's apply function, which checks the value and
 * stores it. The first problem ends the parse with a message; options applied before it stay set,
 * so the result is complete only when true is returned. BuildUsage reads the same table, so a new
 * row reaches the help as well.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/WallClock.h"

#ifndef BC_VERSION
// Has to be a string literal, because VersionText joins it to its neighbours at compile time.
#define BC_VERSION "unknown"
#endif

namespace bc {
namespace {

// A player's options come first in the help; the rest are for tests,
// benches and automation.
enum class Group { Playing, Testing };

// Reads an option's value into `o`; false with the reason (the option's
// name is put before it) when the value cannot be used.
using Apply = bool (*)(std::string_view value, Options& o, std::string& why);

struct OptionSpec {
    std::string_view name;
    // Also steers the parser: with nullptr it refuses an inline value and leaves the next argument
    // alone, otherwise a value must be there.
    const char* value;  // what the value is, for the help; nullptr for a switch
    Group group;
    const char* help;  // lines after the first start with spaces of their own
    // A plain function pointer, so only lambdas without captures fit; that keeps the table
    // constexpr. A switch gets an empty value, sets its flag and returns the assigned true, so it
    // cannot fail.
    Apply apply;
};

// Only an empty value is refused, as in "--data-dir=". Whether the folder exists is not looked at
// here.
bool Folder(std::string_view v, std::optional<std::string>& out, std::string& why) {
    if (v.empty()) {
        why = "needs a folder";
        return false;
    }
    out = std::string(v);
    return true;
}

// Succeeds only when the whole text is one number that fits T. "3x" reads 3 but stops before the
// x, so it fails, with `out` already changed. Leading spaces and "+" are refused, and so is "-"
// when T is unsigned.
template <typename T>
bool Whole(std::string_view v, T& out) {
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc() && end == v.data() + v.size();
}

bool Seconds(std::string_view v, double& out) {
    // strtod needs a terminating null, which a string_view does not promise, hence the copy.
    const std::string text(v);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // strtod also reads "inf", "nan" and, as infinity, "1e999"; isfinite turns these away. `out`
    // is written even when the result is false.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

// One line per option: adding one is adding a row.
constexpr OptionSpec kOptions[] = {
    {"--data-dir", "DIR", Group::Playing, "where progress is kept (default: the XDG data folder)",
     [](std::string_view v, Options& o, std::string& why) { return Folder(v, o.dataDir, why); }},
    {"--no-save", nullptr, Group::Playing,
     "play with the stored progress but save nothing (also beside another running copy)",
     [](std::string_view, Options& o, std::string&) { return o.noSave = true; }},
    {"--quality", "0-5", Group::Playing, "graphics quality, 0 (fastest) to 5 (best); default 3",
     [](std::string_view v, Options& o, std::string& why) {
         int level = -1;
         if (!Whole(v, level) || level < 0 || level > 5) {
             why = "needs a level from 0 to 5, not '" + std::string(v) + "'";
             return false;
         }
         o.quality = level;
         return true;
     }},
    {"--window", "WIDTHxHEIGHT", Group::Playing, "window size in pixels (default 1280x720)",
     [](std::string_view v, Options& o, std::string& why) {
         // "1280x720" is cut at index 4 into "1280" and "720". In "800x600x2" the second part is
         // "600x2", which Whole refuses.
         const std::size_t x = v.find_first_of("xX");
         int w = 0, h = 0;
         if (x == std::string_view::npos || !Whole(v.substr(0, x), w) || !Whole(v.substr(x + 1), h) || w < 64 ||
             h < 64 || w > 16384 || h > 16384) {
             why = "needs WIDTHxHEIGHT in pixels (64 to 16384 each), not '" + std::string(v) + "'";
             return false;
         }
         // Stored only once both sides have passed, so a refused size never leaves a new width
         // beside an old height.
         o.windowWidth = w;
         o.windowHeight = h;
         return true;
     }},
    {"--fullscreen", nullptr, Group::Playing, "start in full screen (F11 switches)",
     [](std::string_view, Options& o, std::string&) { return o.fullScreen = true; }},
    {"--uncapped", nullptr, Group::Playing, "do not hold frames to the display's rate (vsync or frame limiter)",
     [](std::string_view, Options& o, std::string&) { return o.uncapped = true; }},
    {"--mute", nullptr, Group::Playing, "no sound in this run (the game opens no sound device)",
     [](std::string_view, Options& o, std::string&) { return o.mute = true; }},
    {"--verbose", nullptr, Group::Playing,
     "show every log line, not only warnings and errors (also BACKCOUNTRY_VERBOSE=1)",
     [](std::string_view, Options& o, std::string&) { return o.verbose = true; }},
    {"--content-dir", "DIR", Group::Playing, "where the game's levels and vehicles are (default: beside the program)",
     [](std::string_view v, Options& o, std::string& why) { return Folder(v, o.contentDir, why); }},
    {"--help", nullptr, Group::Playing, "this help (also -h)",
     [](std::string_view, Options& o, std::string&) { return o.help = true; }},
    {"--version", nullptr, Group::Playing, "the game's version",
     [](std::string_view, Options& o, std::string&) { return o.version = true; }},

    {"--headless", nullptr, Group::Testing, "run without a window (the demo, or the script)",
     [](std::string_view, Options& o, std::string&) { return o.headless = true; }},
    {"--script", "FILE|-", Group::Testing, "automation commands, one JSON object per line ('-' = standard input)",
     [](std::string_view v, Options& o, std::string& why) {
         if (v.empty()) {
             why = "needs a file, or '-' for standard input";
             return false;
         }
         o.script = std::string(v);
         return true;
     }},
    {"--seed", "N", Group::Testing, "seed of the game's random draws (default 1)",
     [](std::string_view v, Options& o, std::string& why) {
         // Read straight into the unsigned 64-bit field: "-1" and numbers too big for it are
         // refused, not wrapped.
         if (!Whole(v, o.seed)) {
             why = "needs a whole number, not '" + std::string(v) + "'";
             return false;
         }
         return true;
     }},
    {"--frame-dt", "SECONDS", Group::Testing, "real seconds per headless or scripted frame (default 1/60)",
     [](std::string_view v, Options& o, std::string& why) {
         double dt = 0;
         // Zero is refused, since a frame must move time forward; exactly 1 is allowed.
         if (!Seconds(v, dt) || dt <= 0 || dt > 1) {
             why = "needs seconds between 0 and 1, not '" + std::string(v) + "'";
             return false;
         }
         o.frameDt = static_cast<float>(dt);
         return true;
     }},
    {"--clock-offset", "SECONDS", Group::Testing,
     "start with the date and time the game reads moved by SECONDS (negative: back)",
     [](std::string_view v, Options& o, std::string& why) {
         // Ten thousand years either way is past any date the game stores.
         if (!Seconds(v, o.clockOffset) || std::fabs(o.clockOffset) > 3.2e11) {
             why = "needs seconds, not '" + std::string(v) + "'";
             return false;
         }
         return true;
     }},
    {"--clock-at", "ISO8601", Group::Testing,
     "start the date and time the game reads at ISO8601 (2026-12-25T03:30:00Z) and\n"
     "                          run it on the frames' time, so a scripted run reads the same dates every time",
     [](std::string_view v, Options& o, std::string& why) {
         o.clockAt = WallClock::ParseIso(v);
         // An empty optional is how ParseIso's failure shows, and it is also the option's unset
         // state.
         if (!o.clockAt) {
             why = "needs a UTC date and time like 2026-12-25T03:30:00Z, not '" + std::string(v) + "'";
             return false;
         }
         return true;
     }},
    {"--ad-networks", "FILE", Group::Testing, "how the advertising networks behave (default: content/ads/networks.json)",
     [](std::string_view v, Options& o, std::string&) {
         // Any text is taken as it is; the file is not opened while parsing.
         o.adNetworks = std::string(v);
         return true;
     }},
    {"--ads-server", "URL", Group::Testing,
     "address of the advertisement settings server (default: none, stored settings)",
     [](std::string_view v, Options& o, std::string& why) {
         if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
             why = "needs an http:// or https:// address";
             return false;
         }
         o.adsServer = std::string(v);
         return true;
     }},
    {"--dev-tools", nullptr, Group::Testing,
     "the developer's capture keys in every scene (F: 4x screenshot into the data\n"
     "                          folder, I/O: record frames, P: freeze the game)",
     [](std::string_view, Options& o, std::string&) { return o.devTools = true; }},
};
// Sizes the parser's array of flags, so that array grows with the table.
constexpr std::size_t kOptionCount = std::size(kOptions);

// Names must match in full; "--head" does not find "--headless". The pointer leads into kOptions
// itself, which the parser relies on to work out the row's index.
const OptionSpec* Find(std::string_view name) {
    for (const OptionSpec& spec : kOptions)
        if (spec.name == name) return &spec;
    return nullptr;
}

// "--data-dir --headless" is an option forgotten, not a folder's name; a
// negative number ("--clock-offset -3600") and "-" (standard input) are values.
bool LooksLikeOption(std::string_view v) {
    if (v.size() < 2 || v[0] != '-') return false;
    // "-.5" is a value because of its dot, while "-x" and "--" count as options. The cast is
    // needed because isdigit is undefined for negative char values.
    return v[1] == '-' || !(std::isdigit(static_cast<unsigned char>(v[1])) || v[1] == '.');
}

std::string BuildUsage() {
    std::string text = "usage: backcountry [OPTION]...   (--opt VALUE or --opt=VALUE)\n";
    auto group = [&](Group g, const char* title) {
        text += title;
        for (const OptionSpec& spec : kOptions) {
            if (spec.group != g) continue;
            std::string left = "  " + std::string(spec.name);
            if (spec.value) left += std::string(" ") + spec.value;
            // Pads the left column to 26 characters, or by one space when the name and value are
            // longer. Help texts with a second line carry their own spaces to meet this column, so
            // a new width means changing those too.
            left.resize(std::max<std::size_t>(left.size() + 1, 26), ' ');
            text += left + spec.help + "\n";
        }
    };
    group(Group::Playing, "\nPlaying:\n");
    group(Group::Testing, "\nTesting and automation:\n");
    return text;
}

}  // namespace

const char* UsageText() {
    // Built on the first call and kept, so the returned pointer stays good after the function
    // ends.
    static const std::string text = BuildUsage();
    return text.c_str();
}

const char* VersionText() { return "backcountry " BC_VERSION "\n"; }

// Expects `options` to hold the defaults, as only the options given are written. argv[0] is
// skipped, and a bare word that is no option's value ends up as an unknown option.
bool ParseCommandLine(int argc, const char* const* argv, Options& options, std::string& error) {
    std::array<bool, kOptionCount> given{};
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::optional<std::string_view> inlineValue;
        // Renamed before the lookup, so "-h --help" counts as the same option given twice.
        if (arg == "-h") arg = "--help";
        // "--window=800x600" has its '=' at index 8, giving "--window" and "800x600". Only the
        // first '=' splits, so an address may contain more of them. "--mute=" yields an empty
        // value that is still present, and is refused as a switch with a value.
        if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const OptionSpec* spec = Find(arg);
        if (!spec) {
            // Quotes the argument as typed, because `arg` may have lost its "=value" part by now.
            error = "unknown option '" + std::string(argv[i]) + "'";
            return false;
        }
        const std::size_t index = static_cast<std::size_t>(spec - kOptions);
        if (given[index]) {
            error = std::string(arg) + " is given twice; give it once";
            return false;
        }
        given[index] = true;
        std::string_view value;
        if (!spec->value) {
            if (inlineValue) {
                error = std::string(arg) + " takes no value";
                return false;
            }
        } else if (inlineValue) {
            value = *inlineValue;  // written as one word, it is meant as it stands
        } else if (i + 1 >= argc) {
            error = std::string(arg) + " needs a value (" + spec->value + ")";
            return false;
        } else if (LooksLikeOption(argv[i + 1])) {
            // "--data-dir --headless" stops here instead of making a folder named "--headless";
            // the "=" form is the way to pass such a value on purpose.
            error = std::string(arg) + " needs a value (" + spec->value + "), not the option '" + argv[i + 1] +
                "'; write " + std::string(arg) + "=" + argv[i + 1] + " if that is meant";
            return false;
        } else {
            // Steps past the value, so the loop does not read it as the next option.
            value = argv[++i];
        }
        std::string why;
        if (!spec->apply(value, options, why)) {
            // The reasons start with a verb to read on from the name: "--quality needs a level
            // from 0 to 5, not '9'".
            error = std::string(arg) + " " + why;
            return false;
        }
    }
    return true;
}

}  // namespace bc
