#pragma once

#include "announce/announcement_entry.h"

#include <QString>

#include <optional>
#include <vector>

// The loaded route's announcements and the cursor the buttons "送り" and "戻し" move. The
// entries are numbered from 1; the cursor is 0 after a load, before the first entry.
class AnnouncementList
{
public:
    // True when the file was read whole. Any failure leaves no entries: an unreadable file
    // never leaves the previous route's announcements behind.
    bool load(const QString &path);

    int count() const { return m_count; }
    int cursor() const { return m_cursor; }

    // nullptr outside 1..count().
    const AnnouncementEntry *entry(int number) const;
    // 0 outside 1..count().
    qint16 advanceFlag(int number) const;
    qint16 soundFlag(int number) const;

    // False when the cursor stayed on the last entry: there is nothing further to speak.
    bool moveNext();
    // False when the cursor stayed on (or came to) the first entry without a step back to speak.
    bool movePrevious();

private:
    std::vector<AnnouncementEntry> m_entries; // AnnouncementList
    int m_count = 0;                          // AnnouncementCount
    int m_cursor = 0;                         // AnnouncementCursor
};

// The pre-announcement sound slot of "送り": slot 3 under the rule "常に右記のサウンドを鳴らす",
// else the entry's SoundFlag 1, 2, 3 gives slot 4, 5, 6 and any other value none.
std::optional<int> soundSlotForNext(bool alwaysRule, qint16 soundFlag);
// "戻し" always goes by the entry's SoundFlag.
std::optional<int> soundSlotForPrevious(qint16 soundFlag);
