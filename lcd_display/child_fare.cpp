#include "lcd_display/child_fare.h"

int childFare(int adultFare)
{
    if (adultFare <= 0)
        return 0;
    // Half of the fare in units of 10 yen, rounded up: ceil(adult / 20) tens.
    return (adultFare + 19) / 20 * 10;
}
