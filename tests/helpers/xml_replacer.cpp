// Replaces a file through XmlFile::Replace and stops dead once the new text
// is synced beside it, before the rename, so a test can kill it at the one
// moment a crash would matter. Prints "synced" at that point.
//   xml_replacer <file> <text>
#include <unistd.h>

#include <cstdio>

#include "platform/data/XmlFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: xml_replacer <file> <text>\n");
        return 2;
    }
    bc::XmlFile::Replace(argv[1], argv[2], nullptr, [](const std::filesystem::path&) {
        std::printf("synced\n");
        std::fflush(stdout);
        for (;;) pause();
    });
    return 1;  // never reached while the pause holds
}
