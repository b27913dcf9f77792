#pragma once

#include <QString>

#include <functional>

// The route number the import window offers to write a pattern as: the digits of the route's
// short name ("12系統" is 12) when they make a number the console can type, else the lowest
// route number that has no fare file yet.
namespace RouteNumberProposal {

// taken(number) says whether a fare file of that route number exists; empty when every number
// the console can type is taken.
QString propose(const QString &shortName, const std::function<bool(const QString &number)> &taken);

} // namespace RouteNumberProposal
