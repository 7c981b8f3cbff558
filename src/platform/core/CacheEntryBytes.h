#pragma once
// Plain numbers in and out of a cache entry's bytes, in this machine's byte
// order (the cache never leaves the machine that made it). A reader that
// runs short or finds another count than it expects says so in `ok`, so a
// damaged entry is made again rather than read wrong.
#include <cstdint>
#include <cstring>
#include <vector>

namespace bc::CacheFolder {

struct EntryWriter {
    std::vector<std::uint8_t> bytes;
    void Append(const void* data, std::size_t size) {
        const std::size_t at = bytes.size();
        bytes.resize(at + size);
        if (size > 0) std::memcpy(bytes.data() + at, data, size);
    }
    template <class T>
    void Put(const T& v) {
        Append(&v, sizeof v);
    }
    template <class T>
    void PutAll(const std::vector<T>& v) {
        Put(static_cast<std::uint64_t>(v.size()));
        Append(v.data(), v.size() * sizeof(T));
    }
};

struct EntryReader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
    bool ok = true;
    template <class T>
    T Get() {
        T v{};
        if (bytes.size() - at < sizeof v) {
            ok = false;
            return v;
        }
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
        return v;
    }
    template <class T>
    std::vector<T> GetAll(std::size_t expected) {
        if (Get<std::uint64_t>() != expected || (bytes.size() - at) / sizeof(T) < expected) {
            ok = false;
            return {};
        }
        std::vector<T> v(expected);
        if (expected > 0) std::memcpy(v.data(), bytes.data() + at, expected * sizeof(T));
        at += expected * sizeof(T);
        return v;
    }
    bool done() const { return ok && at == bytes.size(); }
};

}  // namespace bc::CacheFolder
