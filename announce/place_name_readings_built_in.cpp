#include "announce/place_name_readings.h"

// The image announce/place_table_builder made of announce/place_readings.tsv at build time, in
// the program's read-only data: mapped from its file with the rest of it and shared.
asm(R"(
    .section .rodata.unario_place_names,"a",@progbits
    .balign 8
    .hidden unarioPlaceNames
    .hidden unarioPlaceNamesEnd
unarioPlaceNames:
    .incbin ")" UNARIO_PLACE_NAMES_IMAGE R"("
unarioPlaceNamesEnd:
    .previous
)");

extern "C" const char unarioPlaceNames[];
extern "C" const char unarioPlaceNamesEnd[];

const PlaceNameReadings &PlaceNameReadings::builtIn()
{
    static const PlaceNameReadings table =
        ofImage(QByteArrayView(unarioPlaceNames, unarioPlaceNamesEnd - unarioPlaceNames));
    return table;
}
