#pragma once

#include <QString>
#include <QtGlobal>

// One line of a route's announcement file.
struct AnnouncementEntry
{
    QString Text;
    qint16 AdvanceFlag = 0; // 1: the stop steps with the announcement
    qint16 SoundFlag = 0;   // 1, 2, 3: the pre-announcement sound of slot 4, 5, 6
};
