// The automation driver's line reader, in a running headless game: every
// line gets one JSON object back, an answer or {"error": ...}.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "FuzzInput.h"
#include "app/AutomationDriver.h"
#include "app/GameCommands.h"
#include "app/GameRuntime.h"
#include "platform/data/Json.h"

namespace {
using namespace bc;

struct Game {
    Game() {
        dir = std::filesystem::temp_directory_path() / ("bc-fuzz-game-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Options o;
        o.headless = true;
        o.dataDir = dir.string();
        runtime = std::make_unique<GameRuntime>(o);
        driver = std::make_unique<AutomationDriver>(*runtime);
        RegisterGameCommands(*driver, *runtime);
        runtime->engine().LoadScene("BalanceTest");
    }
    std::filesystem::path dir;
    std::unique_ptr<GameRuntime> runtime;
    std::unique_ptr<AutomationDriver> driver;
};

// Lines that would only make the game run for long (many frames, a level
// to build) are left out: they test the game, not the reader, and would cut
// the inputs per second a hundredfold.
bool Affordable(const Json& cmd) {
    const std::string op = cmd["op"].String();
    if (op == "advance") return cmd["seconds"].Number() <= 0.1;
    if (op == "frames") return cmd["n"].Number() <= 6;
    return op != "load" && op != "quit";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    fuzz::QuietLog();
    const std::string_view input = fuzz::Text(data, size);
    for (std::size_t start = 0; start <= input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        if (!Affordable(Json::Parse(line))) continue;
        std::string error;
        const Json answer = Json::Parse(game.driver->Execute(line), &error);
        fuzz::Require(error.empty() && answer.isObject(), "every line is answered with one JSON object");
    }
    return 0;
}
