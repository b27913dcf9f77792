#pragma once

#include "fare/information_digits.h"
#include "fare/stop_record.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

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
