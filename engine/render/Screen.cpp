/*
 * Holds one process-wide screen size; SetResolution raises values below 1 to 1, so dividing by
 * either dimension stays defined.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetResolution(int width, int height)
{
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

}  // namespace engine
