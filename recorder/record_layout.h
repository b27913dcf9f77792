#pragma once

#include <QRect>
#include <QSize>

#include <optional>

// Where the LED panel and the LCD stand in a video frame: each alone, or the panel above the LCD,
// as large as the frame lets them be at their own aspect, together in its middle.
namespace RecordLayout {

enum class Layout { Panel, Lcd, Both };

struct Places {
    QRect panel; // empty when not shown
    QRect lcd;
};

std::optional<Layout> layoutOf(QStringView name);
// panelSize: the panel window's size; lcdAspect: the LCD's width over its height.
Places places(Layout layout, QSize frame, QSize panelSize, double lcdAspect);

} // namespace RecordLayout
