/*
 * Switches only LC_CTYPE, and only when the current codeset is not UTF-8.
 */
#include "platform/utf8_characters.h"

#include <clocale>
#include <cstring>

#include <langinfo.h>

void useUtf8Characters()
{
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
