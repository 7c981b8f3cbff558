/*
 * Moves pixels between Color32 vectors and image files or memory through the stb libraries, with
 * four bytes per pixel throughout. Each function returns false on failure and fills `error` if the
 * caller gave one. The readers resize `rows` only after a successful decode, but width and height
 * may already have changed, so use them only on true.
 */
#include "platform/render/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>

namespace bc::PngFile {

bool Write(const std::string& path, int width, int height, const std::vector<Color32>& rows, std::string* error) {
    // Rows may hold more pixels than needed; only the first width * height are written.
    if (width <= 0 || height <= 0 || rows.size() < std::size_t(width) * std::size_t(height)) {
        if (error) *error = "image size does not match its pixels";
        return false;
    }
    // The flip flag is global to the library, so it is set before each write to keep the top row
    // first.
    stbi_flip_vertically_on_write(0);
    if (!stbi_write_png(path.c_str(), width, height, 4, rows.data(), width * 4)) {
        if (error) *error = "could not write " + path + " (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

bool Read(const std::string& path, int& width, int& height, std::vector<Color32>& rows, std::string* error) {
    int channels = 0;
    // Asking for 4 channels expands grey or RGB files to RGBA, matching the copy below; `channels`
    // receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        if (error) *error = std::string("could not read ") + path + ": " + stbi_failure_reason();
        return false;
    }
    rows.resize(std::size_t(width) * std::size_t(height));
    std::memcpy(rows.data(), data, rows.size() * 4);
    stbi_image_free(data);
    return true;
}

bool Decode(std::string_view bytes, int maxPixels, int& width, int& height, std::vector<Color32>& rows,
            std::string* error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The 1 << 30 byte limit keeps the length within the int that the library takes.
    if (bytes.empty() || bytes.size() > std::size_t(1) << 30) {
        if (error) *error = "no picture";
        return false;
    }
    const int length = int(bytes.size());
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        if (error) *error = std::string("not a picture: ") + stbi_failure_reason();
        return false;
    }
    // Multiplied in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
    if (width <= 0 || height <= 0 || std::int64_t(width) * height > maxPixels) {
        if (error) *error = "the picture is larger than " + std::to_string(maxPixels) + " pixels";
        return false;
    }
    unsigned char* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) {
        if (error) *error = std::string("the picture could not be decoded: ") + stbi_failure_reason();
        return false;
    }
    rows.resize(std::size_t(width) * std::size_t(height));
    std::memcpy(rows.data(), pixels, rows.size() * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace bc::PngFile
