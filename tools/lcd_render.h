#pragma once

#include "lcd_display/lcd_settings.h"

#include <QImage>
#include <QStringList>
#include <QStringView>

#include <optional>

class CommandLine;
class ProgramOptions;
struct DisplayState;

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

// The LCD's options of "render".
void addOptions(CommandLine &line);
// The request from the arguments read. Empty when they are fine, else what is wrong.
QString read(const CommandLine &line, Request &request);

// The picture of what the panel shows, its names from the options' folders, or no picture and
// in *error why (a page the route does not have).
std::optional<QImage> draw(const DisplayState &display, const ProgramOptions &options, const Request &request,
                           double scale, QString *error);

} // namespace LcdRender
