#pragma once

// A child pays half the adult fare, rounded up to a unit of 10 yen.
int childFare(int adultFare);
