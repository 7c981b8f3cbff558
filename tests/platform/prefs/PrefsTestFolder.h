#pragma once
// A fresh temp folder per test, removed afterwards, with the log cleared and
// quiet so tests can count exactly the lines the store writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"

namespace bc::test {

class PrefsTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "prefs.sqlite";
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        Log::SetEcho(true);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path folder_;
    std::filesystem::path file_;
};

}  // namespace bc::test
