#pragma once
// A text label of the retained UI, drawn with DejaVu Sans in its
// RectTransform. fontSize is in reference pixels.
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace bc {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }  // labels let taps through to their button
    std::string text;  // UTF-8; '\n' breaks lines
    int fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;  // break lines at the rect's width
    // Shrinks the size (down to resizeTextMinSize) until the text fits;
    // what still does not fit is cut at the bottom.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;

    // The drawing's last layout of this label (UiBatch), reused for as long
    // as the text, its look and its rectangle stay: a long text is laid out
    // once, not every frame.
    struct LayoutCache;
    mutable std::shared_ptr<LayoutCache> layoutCache;
};

}  // namespace bc
