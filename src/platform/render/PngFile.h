#pragma once
// PNG files for screenshots (and tests reading them back). Rows top first.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace bc::PngFile {

bool Write(const std::string& path, int width, int height, const std::vector<Color32>& topFirstRows,
           std::string* error = nullptr);
// A picture (PNG, JPEG, ...) held in memory, as a download gives it. Its
// size is read from the header first: a picture of more than `maxPixels`
// is refused before any of it is decoded.
bool Decode(std::string_view bytes, int maxPixels, int& width, int& height, std::vector<Color32>& topFirstRows,
            std::string* error = nullptr);
bool Read(const std::string& path, int& width, int& height, std::vector<Color32>& topFirstRows,
          std::string* error = nullptr);

}  // namespace bc::PngFile
