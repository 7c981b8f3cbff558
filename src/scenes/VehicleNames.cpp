// The game's vehicles come from content: the garage file lists them in
// garage order with their factory stages and locks, and each name is a file
// of content/vehicles/. Adding a vehicle is adding its file and its entry.
#include <algorithm>
#include <filesystem>

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "scenes/GarageContent.h"
#include "scenes/VehicleTemplates.h"

namespace bc::scenes {
namespace {

// Without a usable garage list every vehicle file is still driven, free and
// in name order, so a broken garage file does not empty the game.
std::vector<std::string> FilesInVehicleFolder() {
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::path folder = ContentFolder::File("vehicles");
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

const std::vector<std::string>& VehicleNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const GarageVehicle& v : GarageContent::Shared().tables.vehicles) list.push_back(v.name);
        if (list.empty()) {
            list = FilesInVehicleFolder();
            Log::Warning("The garage lists no vehicles; driving every file of the vehicle folder (" +
                         std::to_string(list.size()) + ") in name order");
        }
        return list;
    }();
    return names;
}

}  // namespace bc::scenes
