#pragma once

// Where a reading came from and what makes it doubtful, so that a data author knows which
// readings to check first. Sources and doubts add up over the parts of a text.
struct ReadingTrace
{
    bool fromList = false;      // a reading of the user's list (the route's readings.csv)
    bool fromPlaces = false;    // a place's reading from the postal table; else the analyser's
    bool unknownWord = false;   // a word the analyser does not know, read a character at a time
    bool townsDiffer = false;   // towns so written read otherwise than the analyser
    bool readElsewhere = false; // a place read in several ways, none of them the route's region's
    bool regional = false;      // a town's 町 read as only the route's region reads it
    // Words of one kanji the analyser read apart: from two on, a name it pieced together.
    int oneKanjiWords = 0;

    bool isPieced() const { return oneKanjiWords >= 2; }
    bool isUnsure() const { return unknownWord || townsDiffer || readElsewhere || regional || isPieced(); }
};
