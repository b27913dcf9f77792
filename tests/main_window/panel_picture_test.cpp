#include "main_window/panel_picture.h"

#include "main_window/panel_grid.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The frame around a cell stays out of the ticket-number caption of the cell below it.
TEST(PanelPicture, CellFramesLeaveTheCaptionsBelowThemFree)
{
    const QImage picture = builtInPanelPicture(1);
    const QRgb frameLine = qRgb(200, 200, 200);
    for (int position = 1; position <= PanelGrid::Positions - PanelGrid::Columns; ++position) {
        const QRect cell = PanelGrid::cellRect(position);
        const QRect caption = PanelGrid::labelRect(position + PanelGrid::Columns);
        for (int x = cell.left(); x <= cell.right(); ++x)
            EXPECT_NE(picture.pixel(x, caption.top()), frameLine) << position << " " << x;
    }
}

} // namespace
