// Starts the advertisement settings from a data folder's stored copy, then
// takes a downloaded document and stops dead once its new stored copy is
// synced, before the rename. Prints "synced" at that point.
//   ads_store_replacer <data folder> <document>
#include <unistd.h>

#include <cstdio>

#include "ads/AdvertisementHandler.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ads_store_replacer <data folder> <document>\n");
        return 2;
    }
    bc::Log::SetEcho(false);
    bc::DataFolder::SetOverride(argv[1]);
    auto store = bc::PreferenceStore::InMemory();
    bc::PlayerPrefs::Bind(store.get());
    bc::AdvertisementHandler& handler = bc::AdvertisementHandler::GetInstance();
    bc::AdvertisementHandler::beforeStoredCopyRename = [](const std::filesystem::path&) {
        std::printf("synced\n");
        std::fflush(stdout);
        for (;;) pause();
    };
    handler.ReadFileFromXMLData(argv[2]);
    return 1;  // never reached while the pause holds
}
