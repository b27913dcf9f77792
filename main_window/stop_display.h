#pragma once

#include "fare/stop_record.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

// The information digits of the options: which cell (1..60) shows what.
struct InformationDigits
{
    bool stopOn = false;
    int stopCell = 1;
    bool stopFromZero = false;
    bool ticketOn = false;
    int ticketCell = 1;
    bool routeOn = false;
    int routeCell = 1;
    bool columnOn = false;
    int column = 1;      // fare column 1..150
    int columnCell = 1;
};

struct CellWrite
{
    int cell;
    QVariant value;
};

// The values a stop puts into the fare cells, in the order they are written: the fares from the
// section on (as lateNightFare gives them), then the information digits, each overwriting;
// a column digit whose column is none writes nothing.
std::vector<CellWrite> stopDisplayWrites(const StopRecord &stop, int n, int sectionNumber,
                                         bool lateNight, const InformationDigits &digits,
                                         const QString &routeNumber);

enum class PreviewDateChoice { Today, KeptAtRouteSet, Fixed };

// The ticket preview's date: today as mm-dd-yyyy, the date kept at route set, or the fixed
// date of the options as it is written there.
QString previewDateText(PreviewDateChoice choice, const QDate &today, const QString &previewDate,
                        const QString &fixedDate);
