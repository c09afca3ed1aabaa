#pragma once

namespace engine {

// The screen the game draws to, in pixels. Headless there is none: the size is a setting
// (the design resolution by default) that tests and the runner may change.
class Screen {
public:
    static constexpr int kDefaultWidth = 2208;
    static constexpr int kDefaultHeight = 1242;

    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi() { return 326.0f; }
};

}  // namespace engine
