/*
 * Value type for rectangles whose upper corner is derived from position and size, so changing x or
 * y moves the whole rectangle.
 */
#pragma once

#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // The edges count as inside, so two rectangles sharing an edge both contain a point on it.
    bool Contains(const Vector2& p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
