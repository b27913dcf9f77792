#pragma once

#include "lcd_display/lcd_settings.h"

#include <QImage>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

class Simulator;

// "render --display lcd": the LCD window's screens for the route as set, as a PNG, in the look
// the options give (the window's own settings file is not read), at a width of its own.
namespace LcdRender {

constexpr int DefaultWidth = 960;
constexpr int MinWidth = 160;
constexpr int MaxWidth = 3840;

struct Request
{
    bool lcd = false;
    int page = 1;      // 1-based
    int nameTurn = 0;  // 0: names as written; each turn takes the next of their forms
    LcdSettings look;
    int width = DefaultWidth;
};

// Takes the LCD's arguments with their values out of arguments; takesValue tells the other
// arguments that take the next one. Empty when they are fine, else what is wrong.
QString take(QStringList &arguments, Request &request, const std::function<bool(QStringView)> &takesValue);

// The picture, or no picture and in *error why (a page the route does not have).
std::optional<QImage> draw(Simulator &simulator, const Request &request, double scale, QString *error);

} // namespace LcdRender
