/*
 * Checks the list that holds one route's announcements and the cursor that steps through them.
 * Entries count from 1 and the cursor starts at 0, before the first. The moves return whether
 * there is something to speak, which is separate from where the cursor lands, so the tests check
 * both. The last test covers the two free functions that choose a sound slot from an entry's flag.
 */
#include "announce/announcement_list.h"

#include "announce/announcement_file.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/file_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AnnouncementListTest : public FileFixture
{
protected:
    // "発車します。", "次は、駅前です。" (steps), "終点です。" (steps) in code page 932.
    QString threeEntries()
    {
        // The result is the path of the written file, ready for load. The flags differ from entry
        // to entry, so a lookup that is off by one shows up.
        return writeFile(u"12tp.csv"_s, "\x94\xAD\x8E\xD4\x82\xB5\x82\xDC\x82\xB7\x81\x42,0,2\r\n"
                                        "\x8E\x9F\x82\xCD\x81\x41\x89\x77\x91\x4F\x82\xC5\x82\xB7"
                                        "\x81\x42,1,1\r\n"
                                        "\x8F\x49\x93\x5F\x82\xC5\x82\xB7\x81\x42,1,3\r\n");
    }

    AnnouncementList m_list;
};

TEST_F(AnnouncementListTest, LoadNumbersTheEntriesFromOneAndPutsTheCursorBeforeThem)
{
    ASSERT_TRUE(m_list.load(threeEntries()));
    EXPECT_EQ(m_list.count(), 3);
    EXPECT_EQ(m_list.cursor(), 0);
    // Fatal, because the next line dereferences the entry.
    ASSERT_NE(m_list.entry(2), nullptr);
    EXPECT_EQ(m_list.entry(2)->Text, u"次は、駅前です。"_s);
    EXPECT_EQ(m_list.entry(1)->Text, u"発車します。"_s);
    EXPECT_EQ(m_list.advanceFlag(2), 1);
    EXPECT_EQ(m_list.soundFlag(3), 3);
    for (const int outside : {0, -1, 4}) {
        EXPECT_EQ(m_list.entry(outside), nullptr) << outside;
        EXPECT_EQ(m_list.advanceFlag(outside), 0) << outside;
        EXPECT_EQ(m_list.soundFlag(outside), 0) << outside;
    }
}

TEST_F(AnnouncementListTest, LoadingTheSameRouteTwiceGivesTheSameCount)
{
    const QString path = threeEntries();
    ASSERT_TRUE(m_list.load(path));
    // Moves the cursor off 0, so the second load has something to reset.
    m_list.moveNext();
    ASSERT_TRUE(m_list.load(path));
    EXPECT_EQ(m_list.count(), 3);
    EXPECT_EQ(m_list.cursor(), 0);
}

TEST_F(AnnouncementListTest, AFailedLoadLeavesNothingOfThePreviousRoute)
{
    ASSERT_TRUE(m_list.load(threeEntries()));
    m_list.moveNext();
    m_list.moveNext();
    // Four ways to fail: a second line with two fields, an empty file, a path with no file, and a
    // folder.
    for (const QString &path : {writeFile(u"1tp.csv"_s, "a,0,0\r\nb,0\r\n"),
                                writeFile(u"2tp.csv"_s, QByteArray()),
                                m_dir.filePath(u"missingtp.csv"_s), m_dir.path()}) {
        EXPECT_FALSE(m_list.load(path)) << path.toStdString();
        EXPECT_EQ(m_list.count(), 0);
        EXPECT_EQ(m_list.cursor(), 0);
        EXPECT_EQ(m_list.entry(1), nullptr);
        EXPECT_FALSE(m_list.moveNext());
        EXPECT_EQ(m_list.cursor(), 0);
        // Fills the list again, so the next failing path also has an earlier route to clear away.
        ASSERT_TRUE(m_list.load(threeEntries()));
    }
}

TEST_F(AnnouncementListTest, NextStopsOnTheLastEntryWithNothingToSpeak)
{
    ASSERT_TRUE(m_list.load(threeEntries()));
    for (const int expected : {1, 2, 3}) {
        EXPECT_TRUE(m_list.moveNext());
        EXPECT_EQ(m_list.cursor(), expected);
    }
    // Pressed twice to show that the cursor stays on 3 however often it is asked to go on.
    for (int press = 0; press < 2; ++press) {
        EXPECT_FALSE(m_list.moveNext());
        EXPECT_EQ(m_list.cursor(), 3);
        // The flag test after the unspoken step still sees the last entry, which steps.
        EXPECT_EQ(m_list.advanceFlag(m_list.cursor()), 1);
    }
}

TEST_F(AnnouncementListTest, PreviousAtTheStartLandsOnTheFirstEntryUnspoken)
{
    ASSERT_TRUE(m_list.load(threeEntries()));
    // From 0 the cursor goes forward to 1, yet the result is false; the second call starts on 1
    // and stays there.
    EXPECT_FALSE(m_list.movePrevious());
    EXPECT_EQ(m_list.cursor(), 1);
    EXPECT_EQ(m_list.advanceFlag(m_list.cursor()), 0);
    EXPECT_FALSE(m_list.movePrevious());
    EXPECT_EQ(m_list.cursor(), 1);
    // The next "送り" speaks entry 2.
    EXPECT_TRUE(m_list.moveNext());
    EXPECT_EQ(m_list.cursor(), 2);
    EXPECT_TRUE(m_list.movePrevious());
    EXPECT_EQ(m_list.cursor(), 1);
}

TEST(AnnouncementSound, SlotByRuleAndFlag)
{
    struct Row
    {
        bool alwaysRule;
        qint16 soundFlag;
        std::optional<int> next;
        std::optional<int> previous;
    };
    constexpr std::nullopt_t none = std::nullopt;
    // Under the always rule the next slot is 3 whatever the flag. Otherwise flags 1 to 3 give the
    // flag plus 3, so 2 gives slot 5, and other flags give none. The previous slot follows the
    // flag alone, which is why {true, 0} has 3 for next but none for previous.
    const Row rows[] = {
        {true, 0, 3, none},     {true, 2, 3, 5},       {true, 32767, 3, none},
        {false, 1, 4, 4},       {false, 2, 5, 5},      {false, 3, 6, 6},
        {false, 0, none, none}, {false, 4, none, none}, {false, -1, none, none},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(soundSlotForNext(row.alwaysRule, row.soundFlag), row.next)
            << row.alwaysRule << " " << row.soundFlag;
        EXPECT_EQ(soundSlotForPrevious(row.soundFlag), row.previous) << row.soundFlag;
    }
}

} // namespace
