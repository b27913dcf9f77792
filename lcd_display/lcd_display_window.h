#pragma once

#include "lcd_display/fare_paging.h"
#include "lcd_display/lcd_display_state.h"
#include "lcd_display/lcd_moment.h"
#include "lcd_display/lcd_name_source.h"
#include "lcd_display/lcd_settings.h"
#include "lcd_display/lcd_paint_cache.h"

#include <QDateTime>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <functional>

class ProgramOptions;
class QActionGroup;

// The LCD window "液晶運賃表示": the fare and guidance screens of the display state the LED
// panel shows, drawn by LcdPainter at the window's size, with the aspect of its screens kept.
// Its menu chooses its own settings, which it keeps in their own file.
class LcdDisplayWindow : public QWidget
{
    Q_OBJECT

public:
    // How long a resize may rest before the window takes its screens' aspect again.
    static constexpr int AspectSettleMilliseconds = 250;
    static constexpr int FirstWidth = 960;
    // Room for the title bar and the frame of the window manager at the first place.
    static constexpr int FirstPlaceMargin = 32;

    // console: the window that keeps the driver's keys. kanaOf runs beside the window thread.
    LcdDisplayWindow(QWidget &console, const DisplayState &display, const ProgramOptions &options,
                     LcdNameSource::KanaOf kanaOf, QString settingsPath = LcdSettings::filePath(),
                     std::function<QDateTime()> now = &QDateTime::currentDateTime, QWidget *parent = nullptr);
    ~LcdDisplayWindow() override;

    // Shows the window where it was left, or at its first place, in front.
    void open();

    const LcdDisplayState &state() const { return m_state; }
    const LcdSettings &settings() const { return m_settings; }
    const FarePaging &paging() const { return m_paging; }
    LcdMoment moment() const;
    // Applied, drawn and saved as the menu does.
    void setSettings(const LcdSettings &settings);
    // Waits for the names being read beside the window thread and shows them.
    void waitForNames();

    // What the displays show now; a new stop starts at its first page and its names as written.
    void showDisplay(const DisplayState &display);
    // The next fare page, and the next form of the names, as their timers turn them.
    void turnPage();
    void turnNames();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void layOutPages();
    void keepAspect();
    void buildMenu();
    void saveSettings();
    void readNames(const QStringList &written, const QString &folder);

    QWidget &m_console;
    DisplayState m_display;
    const ProgramOptions &m_options;
    LcdNameSource::KanaOf m_kanaOf;
    QString m_settingsPath;
    std::function<QDateTime()> m_now;
    LcdSettings m_settings;

    LcdDisplayState m_state;
    FarePaging m_paging;
    int m_nameTurn = 0;
    // The names of the route in all their forms, for the written names and folder they came from.
    std::vector<LcdStopName> m_names;
    QStringList m_namesWritten;
    QString m_namesFolder;
    quint64 m_namesRequest = 0;
    QThreadPool m_namesReader;

    LcdPaintCache m_paintCache;
    QTimer m_pageTimer;
    QTimer m_nameTimer;
    QTimer m_clockTimer;
    QTimer m_aspectTimer;
    QActionGroup *m_styleGroup = nullptr;
    QActionGroup *m_screensGroup = nullptr;
    QActionGroup *m_pageTimeGroup = nullptr;
    QAction *m_childAction = nullptr;
};
