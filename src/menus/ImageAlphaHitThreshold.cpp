/*
 * Sets the hit threshold once at start, and does nothing if the object has no image.
 */
#include "menus/ImageAlphaHitThreshold.h"

#include "platform/core/GameObject.h"

namespace bc {

void ImageAlphaHitThreshold::Start() {
    theButton = gameObject().GetComponent<Image>();
    if (Image* image = theButton.get()) image->alphaHitTestMinimumThreshold = kMinimumOpacity;
}

}  // namespace bc
