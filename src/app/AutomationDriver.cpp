/*
 * Runs a script of JSON commands against the game, one command per line, and writes one JSON
 * answer for each. Run reads the lines and Execute parses one, looks up its "op" in the command
 * table and calls the handler. Handlers report failure by filling the error string, which Execute
 * turns into an error answer and a failure count. A failed command does not stop the script, but
 * it makes Run return false at the end. Game time moves only when a handler runs frames, so a
 * script controls exactly how much passes between two commands.
 */
#include "app/AutomationDriver.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "app/GameRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {
// Long runs are bounded so a typo (seconds for frames) cannot hang a test.
constexpr long long kMaxFrames = 10'000'000;

Json Ok() { return Json::Object().Set("ok", true); }

Json Vector(Vector3 v) { return Json::Array().Push(v.x).Push(v.y).Push(v.z); }

// A missing key fails like a value of another type. On failure `out` is left untouched and the
// error names the key: a number under "scene" gives "scene" must be a string.
bool RequireString(const Json& cmd, std::string_view key, std::string& out, std::string& error) {
    const Json v = cmd[key];
    if (!v.isString()) {
        // In two steps: GCC 12 warns falsely on "literal" + std::string(key).
        error = std::string(key);
        error = '"' + std::move(error) + "\" must be a string";
        return false;
    }
    out = v.String();
    return true;
}
}  // namespace

AutomationDriver::AutomationDriver(GameRuntime& runtime) : runtime_(runtime) { AddBuiltins(); }

// A later registration under the same op replaces the earlier one, built-in commands included.
void AutomationDriver::AddCommand(std::string op, Command command) { commands_[std::move(op)] = std::move(command); }

// The quit request is checked before each frame, so a run can end early; the calling command still
// answers ok. Each frame gets the same dt, whatever the real time taken.
void AutomationDriver::RunFrames(long long frames) {
    const float dt = runtime_.options().frameDt;
    for (long long i = 0; i < frames && !runtime_.quitRequested(); ++i) runtime_.Frame(dt);
}

// Handlers share one convention: on bad input they fill `error` and return an empty Json, and
// Execute looks only at the error. Many capture `this`, so they are tied to the driver whose table
// holds them.
void AutomationDriver::AddBuiltins() {
    AddCommand("advance", [this](const Json& cmd, std::string& error) -> Json {
        const Json s = cmd["seconds"];
        if (!s.isNumber() || !std::isfinite(s.Number()) || s.Number() < 0) {
            error = "\"seconds\" must be a number of seconds, 0 or more";
            return {};
        }
        // Rounds to the nearest frame, so a quotient such as 49.9999 still gives 50, while a time
        // under half a frame runs none. The limit is checked on the double, before the cast,
        // because converting a value too large for long long is undefined.
        const double frames = std::round(s.Number() / runtime_.options().frameDt);
        if (frames > kMaxFrames) {
            error = "advance is limited to " + std::to_string(kMaxFrames) + " frames";
            return {};
        }
        RunFrames(static_cast<long long>(frames));
        return Ok();
    });
    AddCommand("frames", [this](const Json& cmd, std::string& error) -> Json {
        const Json n = cmd["n"];
        // A fraction is refused here, not rounded as in "advance": 2.5 is an error, and 0 is
        // allowed and runs nothing.
        if (!n.isNumber() || n.Number() < 0 || n.Number() > kMaxFrames || n.Number() != std::floor(n.Number())) {
            error = "\"n\" must be a whole number of frames, 0 to " + std::to_string(kMaxFrames);
            return {};
        }
        RunFrames(static_cast<long long>(n.Number()));
        return Ok();
    });
    AddCommand("load", [this](const Json& cmd, std::string& error) -> Json {
        std::string name;
        if (!RequireString(cmd, "scene", name, error)) return {};
        if (!runtime_.engine().LoadScene(name)) {
            error = "no scene named '" + name + "'";
            return {};
        }
        return Ok();
    });
    AddCommand("scene", [this](const Json&, std::string&) -> Json {
        return Json::Object().Set("scene", runtime_.engine().activeScene().name());
    });

    // The commands below capture this helper by value. It is a local of AddBuiltins, so a captured
    // reference would dangle once the constructor has finished.
    auto findObject = [this](const Json& cmd, std::string& error) -> GameObject* {
        std::string name;
        if (!RequireString(cmd, "object", name, error)) return nullptr;
        GameObject* o = runtime_.engine().Find(name);
        if (!o) error = "no object named '" + name + "'";
        return o;
    };
    // Presses the button component directly, without hit-testing, so something drawn over the
    // button does not take the press. Use "tap" to test what a player could reach.
    AddCommand("click", [findObject](const Json& cmd, std::string& error) -> Json {
        GameObject* o = findObject(cmd, error);
        if (!o) return {};
        Button* b = o->GetComponent<Button>();
        if (!b) {
            error = "'" + o->name + "' is not a button";
            return {};
        }
        if (!b->Press()) {
            error = "'" + o->name + "' cannot be pressed now (inactive or not interactable)";
            return {};
        }
        return Ok();
    });
    // Pointer presses go through the UI's hit-testing, as a player's finger
    // would: whatever is on top at that point takes them.
    auto pointerAt = [findObject](const Json& cmd, Vector2& at, std::string& error) -> bool {
        // "object" takes precedence over "x" and "y" when both are given. The point is the centre
        // of the object's rectangle, so whatever covers that centre receives the press instead of
        // the object.
        if (cmd.Has("object")) {
            GameObject* o = findObject(cmd, error);
            if (!o) return false;
            const RectTransform* rect = o->GetComponent<RectTransform>();
            if (!rect) {
                error = "'" + o->name + "' is not on the screen (no rect transform)";
                return false;
            }
            at = rect->worldRect().center();
            return true;
        }
        if (!cmd["x"].isNumber() || !cmd["y"].isNumber()) {
            error = "a pointer command needs \"object\" or \"x\" and \"y\" (pixels, origin bottom left)";
            return false;
        }
        at = {cmd["x"].Float(), cmd["y"].Float()};
        return true;
    };
    // Down and up follow each other with no frame between them. The answer gives the point used
    // and says nothing about what, if anything, was hit.
    AddCommand("tap", [pointerAt](const Json& cmd, std::string& error) -> Json {
        Vector2 at;
        if (!pointerAt(cmd, at, error)) return {};
        EventSystem::PointerDown(EventSystem::kMousePointer, at);
        EventSystem::PointerUp(EventSystem::kMousePointer, at);
        return Ok().Set("x", at.x).Set("y", at.y);
    });
    // Sends one half of a press, so a script can run frames or move the point between "down" and
    // "up" for a hold or a drag.
    AddCommand("pointer", [pointerAt](const Json& cmd, std::string& error) -> Json {
        Vector2 at;
        if (!pointerAt(cmd, at, error)) return {};
        const std::string state = cmd["state"].String();
        if (state == "down") EventSystem::PointerDown(EventSystem::kMousePointer, at);
        else if (state == "up") EventSystem::PointerUp(EventSystem::kMousePointer, at);
        else {
            error = "\"state\" must be \"down\" or \"up\"";
            return {};
        }
        return Ok();
    });
    AddCommand("text", [findObject](const Json& cmd, std::string& error) -> Json {
        GameObject* o = findObject(cmd, error);
        if (!o) return {};
        Text* t = o->GetComponent<Text>();
        if (!t) {
            error = "'" + o->name + "' has no text";
            return {};
        }
        return Json::Object().Set("text", t->text);
    });
    AddCommand("active", [findObject](const Json& cmd, std::string& error) -> Json {
        GameObject* o = findObject(cmd, error);
        if (!o) return {};
        return Json::Object().Set("active", o->activeInHierarchy()).Set("self", o->activeSelf());
    });
    // Switches the mesh renderers at and under an object on or off: a view
    // shot with and without an object shows how much of it that object is.
    AddCommand("renderers", [findObject](const Json& cmd, std::string& error) -> Json {
        GameObject* o = findObject(cmd, error);
        if (!o) return {};
        const Json enabled = cmd["enabled"];
        if (!enabled.isBool()) {
            error = "\"enabled\" must be true or false";
            return {};
        }
        // Collected over the whole subtree; "count" is the number of renderers found, including
        // those already in the requested state. A count of 0 is an ok answer, not an error.
        std::vector<MeshRenderer*> renderers;
        o->GetComponentsInChildren(renderers, true);
        for (MeshRenderer* r : renderers) r->SetEnabled(enabled.Bool());
        return Ok().Set("count", static_cast<std::int64_t>(renderers.size()));
    });
    AddCommand("transform", [findObject](const Json& cmd, std::string& error) -> Json {
        GameObject* o = findObject(cmd, error);
        if (!o) return {};
        Json answer = Json::Object()
                          .Set("position", Vector(o->transform().position()))
                          .Set("euler", Vector(o->transform().eulerAngles()))
                          .Set("scale", Vector(o->transform().localScale()));
        // UI elements sit by their rectangle, in the canvas's reference pixels.
        if (const RectTransform* rect = o->GetComponent<RectTransform>())
            answer.Set("anchored", Json::Array().Push(rect->anchoredPosition.x).Push(rect->anchoredPosition.y));
        return answer;
    });

    AddCommand("key", [](const Json& cmd, std::string& error) -> Json {
        std::string name, state;
        if (!RequireString(cmd, "key", name, error) || !RequireString(cmd, "state", state, error)) return {};
        const auto key = KeyFromName(name);
        if (!key) {
            error = "no key named '" + name + "'";
            return {};
        }
        // "down" schedules no release, so the script has to send the matching "up" itself.
        if (state == "down") Input::SetKey(*key, true);
        else if (state == "up") Input::SetKey(*key, false);
        else if (state == "tap") Input::TapKey(*key);
        else {
            error = "\"state\" must be \"down\", \"up\" or \"tap\"";
            return {};
        }
        return Ok();
    });
    AddCommand("axis", [](const Json& cmd, std::string& error) -> Json {
        std::string name;
        if (!RequireString(cmd, "name", name, error)) return {};
        const Json v = cmd["value"];
        if (!v.isNumber() || !std::isfinite(v.Number())) {
            error = "\"value\" must be a number from -1 to 1";
            return {};
        }
        VirtualInput::SetAxis(name, v.Float());
        return Ok();
    });

    AddCommand("pref", [](const Json& cmd, std::string& error) -> Json {
        std::string key;
        if (!RequireString(cmd, "key", key, error)) return {};
        const PreferenceStore& store = PlayerPrefs::Current();
        // The stored kind picks the getter, so a value is read as the type it was written with. A
        // key of none of the three kinds answers with a null value, which lets a script tell an
        // absent number from a stored 0.
        const std::string_view kind = store.KindName(key);
        Json answer = Json::Object().Set("key", key).Set("type", kind);
        if (kind == "int") answer.Set("value", store.GetInt(key));
        else if (kind == "float") answer.Set("value", store.GetFloat(key));
        else if (kind == "string") answer.Set("value", store.GetString(key));
        else answer.Set("value", nullptr);
        return answer;
    });
    AddCommand("set_pref", [](const Json& cmd, std::string& error) -> Json {
        std::string key;
        if (!RequireString(cmd, "key", key, error)) return {};
        // The name of the field chooses the stored type, and the first present of "int", "float"
        // and "string" wins; the others are ignored. A 1 sent as "float" is therefore stored
        // through SetFloat and not as an int.
        if (cmd.Has("int")) {
            const Json v = cmd["int"];
            // Checked as a double before Int() narrows it: 2147483647 is accepted, while
            // 2147483648 and 1.5 are refused instead of being changed silently.
            if (!v.isNumber() || v.Number() != std::floor(v.Number()) || v.Number() < -2147483648.0 ||
                v.Number() > 2147483647.0) {
                error = "\"int\" must be a 32-bit whole number";
                return {};
            }
            PlayerPrefs::SetInt(key, v.Int());
        } else if (cmd.Has("float")) {
            // The store keeps 32-bit floats: what does not fit would be kept
            // as infinity and read back as null.
            const Json v = cmd["float"];
            if (!v.isNumber() || !std::isfinite(v.Number()) ||
                std::fabs(v.Number()) > double(std::numeric_limits<float>::max())) {
                error = "\"float\" must be a finite number within the 32-bit float range";
                return {};
            }
            PlayerPrefs::SetFloat(key, v.Float());
        } else if (cmd.Has("string")) {
            const Json v = cmd["string"];
            if (!v.isString()) {
                error = "\"string\" must be a string";
                return {};
            }
            PlayerPrefs::SetString(key, v.String());
        } else {
            error = "set_pref needs one of \"int\", \"float\" or \"string\"";
            return {};
        }
        return Ok();
    });

    AddCommand("clock", [](const Json& cmd, std::string& error) -> Json {
        // Moves the date and time the game reads (daily rewards, rating), not game time.
        const Json v = cmd["advance_seconds"];
        // Negative values move the clock back, and 0 just reads it. Advancing by 14400 adds 4
        // hours to what the rating system measures at its next launch, which is its default first
        // limit.
        if (!v.isNumber() || !std::isfinite(v.Number()) || std::fabs(v.Number()) > 3.2e11) {
            error = "\"advance_seconds\" must be a number of seconds";
            return {};
        }
        WallClock::Advance(v.Number());
        return Json::Object().Set("now", WallClock::Format(WallClock::Now()));
    });
    AddCommand("timescale",
               [](const Json&, std::string&) -> Json { return Json::Object().Set("timescale", Time::timeScale()); });
    // Finding nothing is a normal answer with count 0, so a script can also check that something
    // was not logged.
    AddCommand("log", [](const Json& cmd, std::string& error) -> Json {
        std::string text;
        if (!RequireString(cmd, "contains", text, error)) return {};
        return Json::Object().Set("count", static_cast<std::int64_t>(Log::CountContaining(text)));
    });
    AddCommand("screenshot", [this](const Json& cmd, std::string& error) -> Json {
        std::string path;
        if (!RequireString(cmd, "path", path, error)) return {};
        // Screenshot receives `error` itself, so its own message reaches the answer.
        if (!runtime_.Screenshot(path, error)) return {};
        return Ok().Set("path", path);
    });
    AddCommand("quit", [this](const Json&, std::string&) -> Json {
        // Only sets the flag. Run writes this command's answer first and then leaves its loop, so
        // the lines after it are not read.
        quit_ = true;
        return Ok();
    });
}

// Gives exactly one answer per call. Any non-empty error discards what the handler returned and
// adds one to the failure count: {"op":"frames","n":2.5} answers with an object holding only
// "error".
std::string AutomationDriver::Execute(std::string_view line) {
    std::string parseError;
    const Json cmd = Json::Parse(line, &parseError);
    std::string error;
    Json answer;
    if (!cmd.isObject()) {
        // Text that parses but is no object, such as [1], leaves the parse error empty and gets
        // the first message.
        error = parseError.empty() ? "a command must be a JSON object" : "unreadable command: " + parseError;
    } else if (!cmd["op"].isString()) {
        error = "a command needs \"op\"";
    } else {
        const std::string op = cmd["op"].String();
        auto it = commands_.find(op);
        if (it == commands_.end()) {
            error = "unknown op '" + op + "'";
        } else {
            // Held until the handler has returned, so everything the command does to the engine
            // falls within one outside call.
            Engine::OutsideCall call(runtime_.engine());
            answer = it->second(cmd, error);
        }
    }
    if (!error.empty()) {
        ++failures_;
        return Json::Object().Set("error", error).Dump();
    }
    return answer.Dump();
}

// Returns true only if no command has failed since the driver was made; failures from direct
// Execute calls count too. The loop ends at the end of input, on "quit" or when the game itself
// asks to quit.
bool AutomationDriver::Run(ScriptLines& in, std::ostream& out) {
    std::string line;
    while (!quit_ && !runtime_.quitRequested()) {
        const ScriptLines::Read read = in.Next(line);
        if (read == ScriptLines::Read::End || read == ScriptLines::Read::Failed) break;
        // An overlong line still gets an error answer and counts as a failure, so the script does
        // not pass with a command missing.
        if (read == ScriptLines::Read::TooLong) {
            ++failures_;
            out << Json::Object()
                       .Set("error", "line " + std::to_string(in.lineNumber()) + " is longer than " +
                                std::to_string(ScriptLines::kMaxLine) + " bytes; skipped")
                       .Dump()
                << '\n';
        } else if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;  // blank lines are no commands
        } else {
            out << Execute(line) << '\n';
        }
        // Flushed after each answer, so a program that waits for the reply before sending its next
        // command is not left hanging on buffered output.
        out.flush();
    }
    return failures_ == 0;
}

}  // namespace bc
