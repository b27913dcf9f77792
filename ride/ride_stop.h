#pragma once

#include <QString>

// A stop as a ride's announcements name it.
struct RideStop
{
    QString name;    // as the fare file writes it
    QString reading; // kana, empty when the route's readings have none
    QString english; // the route's English name, else the reading in Latin letters, else empty
};
