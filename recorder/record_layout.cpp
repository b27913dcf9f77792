/*
 * Maps layout names to layouts and computes the rectangles of the shown parts, scaled together and
 * centred in the frame.
 */
#include "recorder/record_layout.h"

#include <QStringView>

#include <algorithm>
#include <cmath>

namespace RecordLayout {

std::optional<Layout> layoutOf(QStringView name)
{
    if (name == u"panel")
        return Layout::Panel;
    if (name == u"lcd")
        return Layout::Lcd;
    if (name == u"both")
        return Layout::Both;
    return std::nullopt;
}

Places places(Layout layout, QSize frame, QSize panelSize, double lcdAspect)
{
    // The shown parts at a width of 1, stacked.
    const double panelHeight = layout == Layout::Lcd ? 0 : double(panelSize.height()) / panelSize.width();
    const double lcdHeight = layout == Layout::Panel ? 0 : 1 / lcdAspect;
    // The scale is the common width in pixels. For a 1920x1080 frame, a 400x300 panel and an LCD
    // aspect of 2, the heights are 0.75 and 0.5, so it is min(1920, 1080 / 1.25) = 864.
    const double scale = std::min(double(frame.width()), frame.height() / (panelHeight + lcdHeight));
    const int width = static_cast<int>(std::lround(scale));
    const int top = static_cast<int>(std::lround((frame.height() - scale * (panelHeight + lcdHeight)) / 2));
    const int left = (frame.width() - width) / 2;
    Places places;
    const int panelPixels = static_cast<int>(std::lround(scale * panelHeight));
    if (panelHeight > 0)
        places.panel = QRect(left, top, width, panelPixels);
    // Starts from the panel's rounded height, so the two parts meet without a gap or overlap.
    if (lcdHeight > 0)
        places.lcd = QRect(left, top + panelPixels, width, static_cast<int>(std::lround(scale * lcdHeight)));
    return places;
}

} // namespace RecordLayout
