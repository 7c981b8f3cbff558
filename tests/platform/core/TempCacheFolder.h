#pragma once
// A cache folder of the test's own, empty at the start and gone at the end,
// so no test meets entries another one left.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/CacheFolder.h"

namespace bc {

struct TempCacheFolder {
    explicit TempCacheFolder(const std::string& name)
        : path(std::filesystem::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        CacheFolder::SetOverride(path);
    }
    ~TempCacheFolder() {
        CacheFolder::SetOverride({});
        std::filesystem::remove_all(path);
    }
    const std::filesystem::path path;
};

}  // namespace bc
