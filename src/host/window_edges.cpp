/*
 * Maps a point to the edge or corner it grabs, ruling out points outside the window or its bands
 * before trying corners, then plain edges.
 */
#include "host/window_edges.hpp"

namespace vh::host {

std::optional<WindowEdge> edge_at(int width, int height, int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    const bool west = x < edge_band, east = x >= width - edge_band;
    const bool north = y < edge_band, south = y >= height - edge_band;
    if (!west && !east && !north && !south) return std::nullopt;
    // Near a corner, either of its edges grabs the corner.
    const bool near_west = x < corner_reach, near_east = x >= width - corner_reach;
    const bool near_north = y < corner_reach, near_south = y >= height - corner_reach;
    // In a 100 × 80 window, (10, 3) grabs north_west, (20, 3) only north, and (10, 10) nothing, as
    // it lies in no band.
    if ((north && near_west) || (west && near_north)) return WindowEdge::north_west;
    if ((north && near_east) || (east && near_north)) return WindowEdge::north_east;
    if ((south && near_west) || (west && near_south)) return WindowEdge::south_west;
    if ((south && near_east) || (east && near_south)) return WindowEdge::south_east;
    if (north) return WindowEdge::north;
    if (south) return WindowEdge::south;
    return west ? WindowEdge::west : WindowEdge::east;
}

}  // namespace vh::host
