/*
 * Checks which edge or corner, if there is one, a pointer position grabs in a window of 1360 by
 * 860. Several points sit directly on either side of a limit, so a band that is one pixel too wide
 * or too narrow shows up.
 */
#include <gtest/gtest.h>

#include "host/window_edges.hpp"

namespace vh::host {
namespace {

TEST(WindowEdges, BandsAlongTheEdgesGrabThemAndTheCornersReachFurther) {
    struct Case {
        int x, y;
        std::optional<WindowEdge> edge;
    };
    const int w = 1360, h = 860;
    // The north band covers rows 0 to edge_band - 1 and the south band the last edge_band rows,
    // ending at h - 1. A point in one band counts as a corner while it is less than corner_reach
    // from the neighbouring edge: at y = 0, x = corner_reach - 1 is north_west and x =
    // corner_reach is plain north.
    const Case cases[] = {
        {680, 430, std::nullopt},
        {680, 0, WindowEdge::north},
        {680, edge_band - 1, WindowEdge::north},
        {680, edge_band, std::nullopt},
        {680, h - 1, WindowEdge::south},
        {680, h - edge_band, WindowEdge::south},
        {680, h - edge_band - 1, std::nullopt},
        {0, 430, WindowEdge::west},
        {w - 1, 430, WindowEdge::east},
        {0, 0, WindowEdge::north_west},
        {corner_reach - 1, 0, WindowEdge::north_west},
        {corner_reach, 0, WindowEdge::north},
        {0, corner_reach - 1, WindowEdge::north_west},
        {w - 1, 0, WindowEdge::north_east},
        {w - corner_reach, 2, WindowEdge::north_east},
        {0, h - 1, WindowEdge::south_west},
        {w - 1, h - 1, WindowEdge::south_east},
        {w - 3, h - corner_reach, WindowEdge::south_east},
        // Outside the window nothing is grabbed.
        {-1, 430, std::nullopt},
        {w, 430, std::nullopt},
        {680, h, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(edge_at(w, h, c.x, c.y), c.edge) << c.x << "," << c.y;
}

}  // namespace
}  // namespace vh::host
