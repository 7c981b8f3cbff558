// Saves preferences in a tight loop until killed, so the crash test can pull
// the plug mid-save. Each round sets every key from one counter, flushes, and
// only then prints the counter: a printed counter is a promise it is on disk.
//   prefs_writer <store file>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "prefs_round.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_writer <store file>\n");
        return 2;
    }
    auto store = bc::PreferenceStore::Open(argv[1]);
    if (!store->IsPersistent()) return 3;
    for (int round = store->GetInt(bc::test::kRoundKey) + 1;; ++round) {
        bc::test::WriteRound(*store, round);
        store->Flush();
        if (store->DirtyCount() != 0) return 4;
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}
