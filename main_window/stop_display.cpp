/*
 * Turns a stop into an ordered list of cell writes and picks the text of the preview date. It
 * touches no widget: the list takes effect only when a display applies it in order.
 */
#include "main_window/stop_display.h"

#include "fare/display_state.h"
#include "main_window/panel_grid.h"

std::vector<CellWrite> stopDisplayWrites(const StopRecord &stop, int n, int sectionNumber,
                                         bool lateNight, const InformationDigits &digits,
                                         const QString &routeNumber)
{
    std::vector<CellWrite> writes;
    // Section 5 writes cells 5 to 60 and leaves 1 to 4 out of the list; 0 or less starts at cell
    // 1, and above 60 no fare is written.
    for (int cell = std::max(sectionNumber, 1); cell <= PanelGrid::Positions; ++cell) {
        const qint32 fare = stop.fare(cell);
        writes.push_back({cell, lateNightFare(fare, lateNight)});
    }
    // With stopFromZero, an n of 7 is written as 6.
    if (digits.stopOn)
        writes.push_back({digits.stopCell, digits.stopFromZero ? n - 1 : n});
    if (digits.ticketOn)
        writes.push_back({digits.ticketCell, static_cast<qint32>(stop.TicketNumber)});
    if (digits.routeOn)
        writes.push_back({digits.routeCell, routeNumber});
    if (digits.columnOn) {
        if (const std::optional<qint16> value = stop.fareInColumn(digits.column))
            writes.push_back({digits.columnCell, static_cast<qint32>(*value)});
    }
    return writes;
}

QString previewDateText(PreviewDateChoice choice, const QDate &today, const QString &previewDate,
                        const QString &fixedDate)
{
    switch (choice) {
    case PreviewDateChoice::Today:
        return today.toString(QStringLiteral("MM-dd-yyyy"));
    case PreviewDateChoice::KeptAtRouteSet:
        return previewDate;
    case PreviewDateChoice::Fixed:
        break;
    }
    return fixedDate;
}
