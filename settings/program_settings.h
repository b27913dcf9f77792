#pragma once

#include "fare/information_digits.h"
#include "settings_file/digit_cell_setting.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// Every option of the program as a plain value, starting as a first run has it. A choice left empty is a group of option
// buttons with none of them chosen, as a file with all of the group's flags at 0 leaves it.
struct ProgramSettings
{
    static constexpr int BacklightStates = 3;  // OFF, ON1, ON2
    static constexpr int SoundCount = 11;
    static constexpr int CellCount = 60;
    static constexpr int FareColumnCount = 150;
    static constexpr int NumberingStyleCount = 12;
    static constexpr int StripFontModeCount = 5;

    struct Folders
    {
        QString fares;
        QString announcements;
        bool operator==(const Folders &) const = default;
    };

    // Colours here and below are 0x00BBGGRR.
    struct TicketNumbers
    {
        // What the panel model shows for OFF, ON1 and ON2, and so a first run.
        static constexpr std::array<quint32, BacklightStates> PanelModelColors{0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};

        bool shown = false;
        std::array<quint32, BacklightStates> colors{0x00008000, 0x0000C000, 0x00C0FFC0};
        int numberingStyle = 0;  // index in the list of styles, -1 for none
        bool zeroFill = false;
        bool operator==(const TicketNumbers &) const = default;
    };

    enum class PictureAssignment { BuiltInForAll, PerState };
    enum class PictureChoice { BuiltIn, User };

    struct PanelPictures
    {
        std::optional<PictureAssignment> assignment = PictureAssignment::BuiltInForAll;
        std::array<std::optional<PictureChoice>, BacklightStates> choices{
            PictureChoice::BuiltIn, PictureChoice::BuiltIn, PictureChoice::BuiltIn};
        std::array<QString, BacklightStates> paths;
        bool operator==(const PanelPictures &) const = default;
    };

    struct CellColors
    {
        quint32 back = 0x00808080;
        quint32 unlit = 0x00969696;
        quint32 lit = 0x0072D2F8;
        bool operator==(const CellColors &) const = default;
    };

    struct Strip
    {
        quint32 back = 0x00808080;
        quint32 fore = 0x0000FFFF;
        int fontMode = -1;  // index in the list of modes, -1 for none
        bool bold = false;
        bool operator==(const Strip &) const = default;
    };

    enum class Playing { WaitForEnd, Beside };
    enum class SoundChoice { Always, ByData };

    struct Sounds
    {
        // By SoundSlot; slot 2 has no box and stays empty.
        std::array<QString, SoundCount> paths;
        std::optional<Playing> steppingPlaying = Playing::Beside;
        std::optional<SoundChoice> steppingChoice = SoundChoice::Always;
        int steppingFareColumn = 1;  // 1..150, 0 when none is chosen
        std::optional<Playing> announcementPlaying = Playing::WaitForEnd;
        std::optional<SoundChoice> announcementChoice = SoundChoice::Always;
        bool operator==(const Sounds &) const = default;
    };

    enum class TicketDate { AtPrint, AtRouteSet, Fixed };

    struct TicketPreview
    {
        bool used = false;
        QString pluginPath;
        std::optional<TicketDate> date = TicketDate::AtPrint;
        QString fixedDate;  // as the options write it: "2024/03/05"; today at the start
        bool operator==(const TicketPreview &) const = default;
    };

    // What the console keeps of itself. Places are in twips, as the settings file keeps them.
    struct Console
    {
        // The scroll bars' ends; pushed left, the name scrolls faster and waits longer.
        static constexpr int FastestScrollSpeed = 2000;
        static constexpr int SlowestScrollSpeed = 1;
        static constexpr int LongestScrollWait = 3000;
        static constexpr int ShortestScrollWait = 0;

        qint16 entryMode = 0;  // 0 the keypad, 1 the digit lists; another is kept as it was read
        int scrollSpeed = SlowestScrollSpeed;
        int scrollWait = ShortestScrollWait;
        bool previewOpen = false;
        bool lateNight = false;
        QPoint place;
        bool operator==(const Console &) const = default;
    };

    // What the panel keeps of itself: each fare cell's digit settings, the window's place.
    struct Panel
    {
        std::array<DigitCellSetting, CellCount> cells{};
        QPoint place;
        bool operator==(const Panel &) const = default;
    };

    Folders folders;
    TicketNumbers ticketNumbers;
    PanelPictures panelPictures;
    CellColors cellColors;
    InformationDigits informationDigits;
    Strip strip;
    Sounds sounds;
    TicketPreview ticketPreview;
    Console console;
    Panel panel;

    bool operator==(const ProgramSettings &) const = default;
};
