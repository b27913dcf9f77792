#pragma once

#include <QString>

// The numbers that name a route: what the console's route entry holds and what the feed import
// may write a route under.
namespace RouteNumber {

constexpr int MaxDigits = 5;

// Up to MaxDigits ASCII digits, not all 0: an empty or all-zero entry loads route 0, which is
// where no route was typed.
bool isRouteNumber(const QString &text);

} // namespace RouteNumber
