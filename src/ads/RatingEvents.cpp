/*
 * Turns the JSON list of counted events into RateEvent values, keeping only entries with a
 * reported name and a limit in range. An unusable file gives an empty list, while a bad entry
 * costs only itself. Log lines number entries from 1, but the field path in a check's problem
 * counts from 0.
 */
#include "ads/RatingEvents.h"

#include <algorithm>

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/ContentCheck.h"
#include "platform/data/Json.h"

namespace bc::RatingEvents {

std::string Path() { return ContentFolder::File("ads/RatingEvents.json"); }

std::vector<RateEvent> Read(const std::string& path) {
    std::string error;
    const Json doc = Json::ReadFile(path, &error);
    const Json events = doc["events"];
    if (!doc.isObject() || !events.isArray()) {
        Log::Warning("Rating events file " + path + " could not be read (" +
                     (error.empty() ? std::string("no \"events\" list") : error) + "); no event asks for a rating");
        return {};
    }
    std::vector<RateEvent> out;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Json entry = events[i];
        const std::string where = "Rating events file " + path + ", entry " + std::to_string(i + 1) + ": ";
        // The cap counts accepted entries, so skipped ones use up no place: with two bad entries
        // in front, the 18th can still be the 16th kept.
        if (out.size() == kMostEvents) {
            Log::Warning(where + "only the first " + std::to_string(kMostEvents) + " entries are used");
            break;
        }
        const std::string name = entry["RateEventName"].String();
        if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames)) {
            Log::Warning(where + "\"RateEventName\" \"" + name + "\" is not a moment the game reports; skipped");
            continue;
        }
        // Made anew for each entry, so a problem found in one does not reject the next.
        ContentCheck check;
        const int limit = check.Whole(entry["RateEventLimit"], "events[" + std::to_string(i) + "].RateEventLimit", 1,
                                      kMostOccurrences, 0, true);
        if (!check.ok()) {
            Log::Warning(where + check.problem() + "; skipped");
            continue;
        }
        out.push_back({name, limit});
    }
    return out;
}

}  // namespace bc::RatingEvents
