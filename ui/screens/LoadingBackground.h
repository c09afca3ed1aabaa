#pragma once

namespace engine {
class Image;
}

// The loading screens' background cover: a background narrower than the screen's aspect is
// scaled up on both axes so it still covers the screen.
class LoadingBackground {
public:
    // The factor (W x h) / (H x w) for a background of w x h on a screen of W x H, or 1 when
    // the background is too small to measure (below 2, or with strict, at most 1) or the
    // factor is not above 1.
    static float Factor(float w, float h, float W, float H, bool loadingScreenRule);
    // Multiplies the image's horizontal and vertical scale by the factor for the current screen.
    static void Cover(engine::Image* background, bool loadingScreenRule);
};
