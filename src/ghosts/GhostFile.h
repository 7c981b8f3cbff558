#pragma once
// The ghost file: one run, in a small versioned binary layout with a cap on
// every count and a checksum, so a file cut short, damaged or written for
// another course or vehicle is refused as a whole rather than half-read.
//
// Little-endian. Header: "BCGHOST\0", u16 version, u16 wheel count, i32 level,
// i32 vehicle, i32 stars, f32 time, u32 checkpoint count, u32 sample count;
// then f32 checkpoint times; then per sample f32 time, f32 x 3 chassis
// position, i16 x 4 chassis rotation (x 1/32767), and per wheel i16 x 3
// position in the chassis's frame (millimetres) and i16 x 4 rotation; then
// a u64 FNV-1a checksum of everything before it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ghosts/GhostRun.h"

namespace bc::GhostFile {

inline constexpr std::uint16_t kVersion = 1;
std::size_t SizeOf(std::size_t wheels, std::size_t checkpoints, std::size_t samples);
// The largest file any run can make.
std::size_t MostBytes();

std::string Encode(const GhostRun& run);

// The run, or nothing with `why` filled. `level` and `vehicle` are what the
// file's name says it holds: a file that says otherwise is foreign.
std::optional<GhostRun> Decode(std::string_view bytes, int level, int vehicle, std::string* why);

}  // namespace bc::GhostFile
