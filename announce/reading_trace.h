#pragma once

// Where a reading came from and what makes it doubtful, so that a data author knows which
// readings to check first. Sources and doubts add up over the parts of a text.
struct ReadingTrace
{
    bool fromList = false;     // a reading of the user's list (the route's readings.csv)
    bool fromPlaces = false;   // a place's reading from the postal table
    bool fromAnalyser = false; // the analyser's own pronunciation
    bool givenName = false;    // a word read as a person's given name
    bool unknownWord = false;  // a word the analyser does not know, read a character at a time
    bool closeCall = false;    // another reading came within a little of the chosen one's cost

    bool isUnsure() const { return givenName || unknownWord || closeCall; }
};
