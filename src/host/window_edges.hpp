#pragma once
// Where a window without decorations can be grabbed to resize it: a thin band
// along each edge, and longer stretches of the edges around each corner.

#include <optional>

namespace vh::host {

// In the order of GdkWindowEdge.
enum class WindowEdge { north_west, north, north_east, west, east, south_west, south, south_east };

inline constexpr int edge_band = 6;  // pixels inside the window's edge that grab it
inline constexpr int corner_reach = 16;  // pixels along an edge that still grab its corner

// The edge or corner under point (x, y) of a window `width` × `height`, if any.
std::optional<WindowEdge> edge_at(int width, int height, int x, int y);

}  // namespace vh::host
