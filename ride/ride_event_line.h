#pragma once

#include "ride/ride.h"

#include <QByteArray>
#include <QString>

// An event of a ride as one line of text: simulated time, event, stop number and name, then
// what is said, tab-separated; or the same as one JSON object. The tool prints these, and the
// simulator too when asked to, so that both rides can be compared.
namespace RideEventLine {

// "departure", "approach", "stop-request", "arrival", "last-stop", "end".
QString kindName(RideEvent::Kind kind);
QByteArray of(const RideEvent &event, const Ride &ride, bool json);

} // namespace RideEventLine
