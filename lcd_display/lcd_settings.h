#pragma once

#include <QRect>
#include <QString>

// The LCD window's own settings, kept in an INI file of its own in the user's configuration
// folder: the simulator's settings file keeps the layout of the LED panel's program.
struct LcdSettings
{
    enum class Style { White, Black };

    static constexpr int MinPageSeconds = 2;
    static constexpr int MaxPageSeconds = 30;

    Style style = Style::White;
    bool childFares = false;
    int pageSeconds = 5;
    bool twoScreens = true;
    QRect geometry; // the window's place and size; empty until the window has been placed

    friend bool operator==(const LcdSettings &, const LcdSettings &) = default;

    // The file the settings live in: lcd_display.ini in the program's folder of the user's
    // configuration ($XDG_CONFIG_HOME/unario, else ~/.config/unario).
    static QString filePath();
    // The file's values; a missing or unusable value takes its default.
    static LcdSettings load(const QString &path = filePath());
    // Empty when written, else why not.
    QString save(const QString &path = filePath()) const;
};
