#pragma once

#include "fare/route_data.h"

#include <QString>

// What the route-set command needs from the windows around it.
class RouteSetPanel
{
public:
    virtual ~RouteSetPanel() = default;
    virtual void playRouteSetSound() = 0;
    virtual void loadAnnouncements(const QString &folder, const QString &routeFileName) = 0;
    virtual void showOnStrip(const QString &text) = 0;
    // Lights every segment of the 60 cells.
    virtual void lightAllCells() = 0;
    // Lets the windows repaint, then holds the window thread with nothing responding.
    virtual void pauseForLampTest(int milliseconds) = 0;
    virtual void zeroAllCells() = 0;
    virtual void enableStepping() = 0;
    // The date the ticket preview keeps from this route set on.
    virtual void setPreviewDate(const QString &date) = 0;
    // Shows stop position n (1-based); false when n lies outside the table.
    virtual bool showStop(int n) = 0;
    virtual void showMessage(const QString &text) = 0;
};

struct RouteSetRequest
{
    QString fareFolder;
    QString announcementFolder;
    QString routeText;
    QString sectionText;
    // The preview date to keep: today, or the fixed date of the options.
    QString previewDate;
};

// "リセット": sets the route and section, loads the route, runs the lamp test and shows the
// first stop. False when the route could not be set; its message has been shown then.
class RouteSet
{
public:
    static constexpr int LampTestMilliseconds = 3000;

    RouteSet(RouteData &route, RouteSetPanel &panel);

    bool run(const RouteSetRequest &request);

    // A folder text with its separator "/", empty kept empty; a final "\" becomes "/".
    static QString folderWithSeparator(const QString &folder);
    // The section text as a section: its numeric value, 0 giving 1 and 301 or more giving 300.
    static qint16 sectionNumberOf(const QString &sectionText);
    static QString messageFor(const FareLoadResult &result);

private:
    RouteData &m_route;
    RouteSetPanel &m_panel;
};
