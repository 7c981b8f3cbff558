#pragma once
// When a drawn frame is handed to the driver at once and shown only when the
// next one is drawn. A software renderer fills the pixels only once a frame
// is handed over, and its swap waits until they are all there: handed over
// early, the frame is filled while the game's thread runs the next frame's
// game code (one frame in flight, as a GPU's driver keeps on its own).
#include <string_view>

namespace bc {

// From the driver's GL_RENDERER string: true for Mesa's software renderers.
bool PresentsAFrameLate(std::string_view glRenderer);

}  // namespace bc
