#pragma once

#include <QString>

// What the route session asks of the console around it.
class RouteSessionHost
{
public:
    virtual ~RouteSessionHost() = default;
    virtual void playRouteSetSound() = 0;
    virtual void loadAnnouncements(const QString &folder, const QString &routeFileName) = 0;
    virtual void enableStepping() = 0;
    virtual void showMessage(const QString &text) = 0;
};
