#pragma once
// Pictures the game paints in code (the ground, the controls, the font
// atlases) kept in the player's cache folder, so a later run reads them
// instead of painting them again. The caller gives each entry a name and a
// key made of everything the picture was painted from; an entry that is
// missing, damaged or of another key is painted again and replaced.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace bc::TextureCache {

// Null when the entry is missing, damaged or of another key.
std::shared_ptr<Texture> Load(const std::string& name, std::uint64_t key);
void Store(const std::string& name, std::uint64_t key, const Texture& texture);

// The kept picture, or `paint`'s, which is then kept.
std::shared_ptr<Texture> LoadOrPaint(const std::string& name, std::uint64_t key,
                                     const std::function<std::shared_ptr<Texture>()>& paint);

// A key for pictures painted by the program's own code: it changes with
// every build of the program, so a changed painter never meets an old
// picture, and stays the same between a player's runs of one build.
std::uint64_t PaintedByThisProgram(const std::string& name);

// LoadOrPaint for a picture painted by the program's own code from nothing
// but its name (sizes and all): keyed by PaintedByThisProgram.
std::shared_ptr<Texture> LoadOrPaintOwn(const std::string& name,
                                        const std::function<std::shared_ptr<Texture>()>& paint);

}  // namespace bc::TextureCache
