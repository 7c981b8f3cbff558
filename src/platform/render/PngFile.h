#pragma once
// PNG files for screenshots (and tests reading them back). Rows top first.
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace bc::PngFile {

bool Write(const std::string& path, int width, int height, const std::vector<Color32>& topFirstRows,
           std::string* error = nullptr);
bool Read(const std::string& path, int& width, int& height, std::vector<Color32>& topFirstRows,
          std::string* error = nullptr);

}  // namespace bc::PngFile
