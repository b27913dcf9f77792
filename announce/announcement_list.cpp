/*
 * Keeps one route's announcements and a cursor over them, replaced together by each load. m_count
 * follows the size of m_entries, and the flag lookups rely on the range check in entry. Choosing a
 * sound slot is separate and needs only a flag, not the list.
 */
#include "announce/announcement_list.h"

#include "announce/announcement_file.h"

bool AnnouncementList::load(const QString &path)
{
    AnnouncementFileRead read = loadAnnouncementFile(path);
    // Reset before the outcome is known, so a cursor from the previous route never outlives its
    // entries.
    m_cursor = 0;
    if (!read.ok()) {
        m_entries.clear();
        m_count = 0;
        return false;
    }
    m_entries = std::move(read.entries);
    m_count = int(m_entries.size());
    return true;
}

const AnnouncementEntry *AnnouncementList::entry(int number) const
{
    if (number < 1 || number > m_count)
        return nullptr;
    // Number 1 is index 0. The pointer leads into m_entries, so the next load invalidates it.
    return &m_entries[size_t(number - 1)];
}

qint16 AnnouncementList::advanceFlag(int number) const
{
    const AnnouncementEntry *found = entry(number);
    return found ? found->AdvanceFlag : qint16(0);
}

qint16 AnnouncementList::soundFlag(int number) const
{
    const AnnouncementEntry *found = entry(number);
    return found ? found->SoundFlag : qint16(0);
}

bool AnnouncementList::moveNext()
{
    // With three entries the cursor goes 0, 1, 2, 3; a further call returns false and leaves it at
    // 3.
    if (m_cursor + 1 > m_count) {
        m_cursor = m_count;
        return false;
    }
    ++m_cursor;
    return true;
}

bool AnnouncementList::movePrevious()
{
    if (m_cursor - 1 < 1) {
        m_cursor = 1;
        return false;
    }
    --m_cursor;
    return true;
}

std::optional<int> soundSlotForPrevious(qint16 soundFlag)
{
    if (soundFlag >= 1 && soundFlag <= 3)
        return soundFlag + 3;
    return std::nullopt;
}

std::optional<int> soundSlotForNext(bool alwaysRule, qint16 soundFlag)
{
    // The rule comes before the flag, so slot 3 is given even for a flag of 0.
    if (alwaysRule)
        return 3;
    return soundSlotForPrevious(soundFlag);
}
