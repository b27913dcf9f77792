#pragma once

#include <QColor>
#include <QtGlobal>

// The colours of every digit cell of the panel, the clock's included, as the settings keep them.
struct CellColors
{
    quint32 back = 0;
    quint32 unlit = 0;
    quint32 lit = 0;
};

// What the options make of the panel's look in one backlight state: what "OK" of the options
// and the end of the start-up apply at once.
struct PanelLook
{
    bool ticketNumbersShown = false;
    // The options' list index of the numbering style.
    int numberingStyle = 0;
    bool zeroFill = false;
    QColor ticketNumberColor;
    CellColors cellColors;
    quint32 stripBack = 0;
    quint32 stripFore = 0;
    qint16 stripFontMode = 0;
    bool stripBold = false;
};
