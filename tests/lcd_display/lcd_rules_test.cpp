/*
 * Checks the rules behind a display of fares and stop names without opening a window: what a child
 * pays, how many fare cells go on a page, which page and which form of a name stand at a given
 * moment, and where a name's kana and Latin letters come from. The cells a grid holds are what the
 * paging divides the numbers by, and LcdTurns has to reach by division the page that FarePaging
 * reaches by turning. The tests that need the analyser's dictionary skip themselves where there is
 * none.
 */
#include "lcd_display/child_fare.h"
#include "lcd_display/fare_grid.h"
#include "lcd_display/fare_paging.h"
#include "lcd_display/lcd_name_source.h"
#include "lcd_display/lcd_stop_name.h"
#include "lcd_display/lcd_settings.h"
#include "lcd_display/lcd_turns.h"
#include "lcd_display/written_kana.h"
#include "announce/kana_reading.h"
#include "support/file_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The fare is halved first and then rounded up to a multiple of ten: 110 gives 55 and so 60, 190
// gives 95 and so 100. The half must not be cut to a whole number on the way: 21 gives 10.5 and so
// 20, where a cut to 10 would stay 10.
TEST(ChildFare, IsHalfTheAdultFareRoundedUpToTenYen)
{
    struct Case
    {
        int adult;
        int child;
    };
    // The last child fare, 32770, is more than a signed 16-bit number holds, so the result needs
    // the width of an int.
    const Case cases[] = {
        {0, 0},    {10, 10},  {20, 10},  {100, 50},  {110, 60},   {170, 90},   {180, 90},
        {190, 100}, {200, 100}, {210, 110}, {1, 10},   {21, 20},    {32767, 16390}, {65534, 32770},
    };
    for (const Case &c : cases)
        EXPECT_EQ(childFare(c.adult), c.child) << c.adult;
}

TEST(FareGrid, ChoosesTheLargestCellsAndPagesBeyondTheReadableRows)
{
    struct Case
    {
        const char *name;
        int count;
        QSizeF screen;
        double cellAspect;
        int maxRows;
        FareGrid grid;
        int pages;
    };
    // A grid area of 600 x 300 with cells 1.6 times as wide as high: six rows of cells 50 high
    // leave room for seven columns, 42 numbers a page.
    const QSizeF area(600, 300);
    // With two readable rows a cell is at least 150 high and so 240 wide; two columns fit in 600,
    // and 40 numbers at four a page take ten pages. An empty area still gives one cell, so there
    // is a page size to divide by.
    const Case cases[] = {
        {"no numbers: one empty cell", 0, area, 1.6, 6, {1, 1}, 1},
        {"one number fills the screen", 1, area, 1.6, 6, {1, 1}, 1},
        {"two side by side", 2, area, 1.6, 6, {2, 1}, 1},
        {"three: two over two beats three in a row", 3, area, 1.6, 6, {2, 2}, 1},
        {"five: three over two", 5, area, 1.6, 6, {3, 2}, 1},
        // Three over two and four over two give cells 150 high.
        {"equal cells: the fewer empty ones", 5, QSizeF(1000, 300), 1.6, 6, {3, 2}, 1},
        // Three over two and five in a row give cells 150 high; the row leaves none empty.
        {"equal cells: none empty", 5, QSizeF(1200, 300), 1.6, 6, {5, 1}, 1},
        {"28 of a 30-stop route", 28, area, 1.6, 6, {6, 5}, 1},
        {"a full page", 42, area, 1.6, 6, {7, 6}, 1},
        {"one more pages", 43, area, 1.6, 6, {7, 6}, 2},
        {"77 numbers", 77, area, 1.6, 6, {7, 6}, 2},
        {"301 numbers", 301, area, 1.6, 6, {7, 6}, 8},
        {"a taller area takes more rows", 28, QSizeF(300, 600), 1.6, 12, {3, 10}, 1},
        {"few readable rows", 40, area, 1.6, 2, {2, 2}, 10},
        {"an empty area", 10, QSizeF(), 1.6, 6, {1, 1}, 10},
    };
    for (const Case &c : cases) {
        const FareGrid grid = FareGrid::choose(c.count, c.screen, c.cellAspect, c.maxRows);
        EXPECT_EQ(grid.columns, c.grid.columns) << c.name;
        EXPECT_EQ(grid.rows, c.grid.rows) << c.name;
        EXPECT_EQ(grid.pageCount(c.count), c.pages) << c.name;
    }
}

// Tries the other column counts by brute force, so the choice is held to its rule for each count
// up to 301 and not only for the table's examples.
TEST(FareGrid, NeverHasMoreRowsThanReadableNorCellsLargerThanTheBestGrid)
{
    const QSizeF area(600, 300);
    for (int count = 1; count <= 301; ++count) {
        const FareGrid grid = FareGrid::choose(count, area, 1.6, 6);
        ASSERT_LE(grid.rows, 6) << count;
        const double height = std::min(area.height() / grid.rows, area.width() / grid.columns / 1.6);
        for (int columns = 1; columns <= count; ++columns) {
            // Rounds up, since a partly filled last row is still a row: 43 numbers in 7 columns
            // need 7 rows. From 43 numbers on, no column count passes the limits below, and only
            // the row limit above is put to the test.
            const int rows = (count + columns - 1) / columns;
            // Seven columns of the smallest readable cells fit.
            if (rows > 6 || columns > 7)
                continue;
            // The small factor lets cells of equal size pass when they differ only by
            // floating-point rounding.
            EXPECT_LE(std::min(area.height() / rows, area.width() / columns / 1.6), height * (1 + 1e-9))
                << count << " numbers, " << columns << " columns";
        }
        if (count <= grid.perPage()) {
            EXPECT_EQ(grid.pageCount(count), 1) << count;
        }
    }
}

// Pages count from 0, but the shown numbers count from 1 with both ends included: page 2 at 36 a
// page starts at 2 * 36 + 1 = 73 and is cut off at 77. Nothing to show is {1, 0}, a range whose
// end lies before its start, and turning leaves it on page 0.
TEST(FarePaging, TurnsThroughThePagesAndBackToTheFirst)
{
    struct Case
    {
        const char *name;
        int count;
        int perPage;
        int turns;
        int page;
        FarePaging::Range shown;
    };
    const Case cases[] = {
        {"nothing to show", 0, 36, 3, 0, {1, 0}},
        {"one page stays", 28, 36, 5, 0, {1, 28}},
        {"a full page stays", 36, 36, 1, 0, {1, 36}},
        {"37: the second page holds one", 37, 36, 1, 1, {37, 37}},
        {"37: back to the first", 37, 36, 2, 0, {1, 36}},
        {"77: third page", 77, 36, 2, 2, {73, 77}},
        {"301: last page", 301, 36, 8, 8, {289, 301}},
        {"301: after the last, the first", 301, 36, 9, 0, {1, 36}},
    };
    for (const Case &c : cases) {
        FarePaging paging;
        paging.setLayout(c.count, c.perPage);
        for (int i = 0; i < c.turns; ++i)
            paging.turn();
        EXPECT_EQ(paging.page(), c.page) << c.name;
        EXPECT_EQ(paging.shownNumbers(), c.shown) << c.name;
    }
}

// The page is the number of whole page times gone by, wrapped at the page count; the name turn is
// the number of whole 3000 ms steps and is not wrapped. At 14999 ms with 5 seconds a page that is
// page 2 and name turn 4, and one millisecond later page 0 and turn 5.
TEST(LcdTurns, StandWhereTheWindowsTimersWouldAtThatTime)
{
    struct Case
    {
        const char *name;
        qint64 sinceShown; // ms
        int pageSeconds;
        int pageCount;
        int page;
        int nameTurn;
    };
    const Case cases[] = {
        {"shown now", 0, 5, 3, 0, 0},
        {"a moment before the first turn", 2999, 5, 3, 0, 0},
        {"the names' first turn", 3000, 5, 3, 0, 1},
        {"a moment before the page's turn", 4999, 5, 3, 0, 1},
        {"the second page", 5000, 5, 3, 1, 1},
        {"the last page", 14999, 5, 3, 2, 4},
        {"after the last, the first", 15000, 5, 3, 0, 5},
        {"one page never turns", 1'000'000, 2, 1, 0, 333},
        {"the slowest turn, just before", 29'999, LcdSettings::MaxPageSeconds, 9, 0, 9},
        {"the slowest turn", 30'000, LcdSettings::MaxPageSeconds, 9, 1, 10},
        {"the quickest turn, through 9 pages", 18'000, LcdSettings::MinPageSeconds, 9, 0, 6},
        {"a day on", 86'400'000, 5, 2, 0, 28'800},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LcdTurns::pageAt(c.sinceShown, c.pageSeconds, c.pageCount), c.page) << c.name;
        EXPECT_EQ(LcdTurns::nameTurnAt(c.sinceShown), c.nameTurn) << c.name;
    }
    // The same pages as the window's paging turned once each page time.
    FarePaging paging;
    paging.setLayout(301, 36);
    // The paging is turned after each comparison, so it has been turned exactly as often as turns
    // says. With 9 pages, 20 turns pass the wrap to the first page twice.
    for (int turns = 0; turns <= 20; ++turns, paging.turn())
        EXPECT_EQ(LcdTurns::pageAt(turns * 5000LL, 5, paging.pageCount()), paging.page()) << turns;
}

// A new layout keeps the page number as long as that page exists, although it then shows other
// numbers: page 5 survives the change to 8 pages but not the change to 4.
TEST(FarePaging, ALayoutWithFewerPagesStartsAgainAndRestartGoesToTheFirst)
{
    FarePaging paging;
    paging.setLayout(301, 36);
    for (int i = 0; i < 5; ++i)
        paging.turn();
    paging.setLayout(301, 42); // 8 pages: page 5 is still there
    EXPECT_EQ(paging.page(), 5);
    paging.setLayout(301, 100); // 4 pages
    EXPECT_EQ(paging.page(), 0);
    paging.turn();
    paging.restart();
    EXPECT_EQ(paging.shownNumbers(), (FarePaging::Range{1, 100}));
}

// Pins the boundary of that rule. The labels count pages from 1 and the page field from 0, so
// after five turns "page 6" is index 5: 180 numbers make pages 0 to 4 and send it back to 0, while
// one more number makes a page 5 and it stays.
TEST(FarePaging, ALayoutEndingAtTheShownPageStartsAgain)
{
    struct Case
    {
        const char *name;
        int turns; // of 301 numbers, 36 a page
        int count; // of the new layout, 36 a page
        int page;
    };
    const Case cases[] = {
        {"page 5 of 6 pages stays", 4, 216, 4},
        {"page 5 of 5 pages stays", 4, 180, 4},
        {"page 6 of 5 pages", 5, 180, 0},
        {"page 6 of 5 pages and one number", 5, 181, 5},
    };
    for (const Case &c : cases) {
        FarePaging paging;
        paging.setLayout(301, 36);
        for (int i = 0; i < c.turns; ++i)
            paging.turn();
        paging.setLayout(c.count, 36);
        EXPECT_EQ(paging.page(), c.page) << c.name;
    }
}

// The turn picks a form by its remainder after division by the number of forms, and an empty form
// is passed over instead of being shown as a blank. With three forms turn 3 is the written name
// again; with two it is the kana.
TEST(LcdStopName, AlternatesBetweenTheFormsItHas)
{
    struct Case
    {
        const char *name;
        LcdStopName stop;
        QStringList shown; // turns 0, 1, 2, 3
    };
    const Case cases[] = {
        {"all three", {u"阪急六甲"_qs, u"はんきゅうろっこう"_qs, u"Hankyu Rokko"_qs},
         {u"阪急六甲"_qs, u"はんきゅうろっこう"_qs, u"Hankyu Rokko"_qs, u"阪急六甲"_qs}},
        {"no English", {u"本町"_qs, u"ほんまち"_qs, {}}, {u"本町"_qs, u"ほんまち"_qs, u"本町"_qs, u"ほんまち"_qs}},
        {"kana written as kana", {u"ふれあい広場"_qs, u"ふれあいひろば"_qs, u"Fureai Hiroba"_qs},
         {u"ふれあい広場"_qs, u"ふれあいひろば"_qs, u"Fureai Hiroba"_qs, u"ふれあい広場"_qs}},
        {"a kana name is its own reading", {u"さくら"_qs, u"さくら"_qs, {}},
         {u"さくら"_qs, u"さくら"_qs, u"さくら"_qs, u"さくら"_qs}},
        {"written alone", {u"辻"_qs, {}, {}}, {u"辻"_qs, u"辻"_qs, u"辻"_qs, u"辻"_qs}},
    };
    for (const Case &c : cases) {
        for (int turn = 0; turn < 4; ++turn)
            EXPECT_EQ(c.stop.formAt(turn), c.shown.at(turn)) << c.name << " turn " << turn;
    }
}

// Only katakana letters are shifted to hiragana; the long-vowel mark, the middle dot, Latin
// letters and digits pass unchanged. The folder comes back with exactly one slash at its end,
// whether or not it was given one, and stays empty when neither folder is set.
TEST(LcdNameSource, ShowsKanaInHiraganaAndTakesTheAnnouncementsFolderFirst)
{
    EXPECT_EQ(LcdNameSource::toHiragana(u"ハンキュウロッコウ"), u"はんきゅうろっこう"_qs);
    EXPECT_EQ(LcdNameSource::toHiragana(u"ニュータウン・ヴァ"), u"にゅーたうん・ゔぁ"_qs);
    EXPECT_EQ(LcdNameSource::toHiragana(u"JR2"), u"JR2"_qs);
    EXPECT_EQ(LcdNameSource::folderOf(u"/a/announce"_qs, u"/a/fares"_qs), u"/a/announce/"_qs);
    EXPECT_EQ(LcdNameSource::folderOf({}, u"/a/fares/"_qs), u"/a/fares/"_qs);
    EXPECT_EQ(LcdNameSource::folderOf({}, {}), QString());
}

class LcdNameSourceFolder : public FileFixture
{
};

// Kana as they are written for a reader: こうげん, not the voice's こーげん.
TEST_F(LcdNameSourceFolder, ReadsKanaAsWrittenWithTheFoldersReadingsFirstAndItsEnglishNames)
{
    if (!KanaReading(ReadingDictionary()).hasAnalyser())
        GTEST_SKIP() << "no dictionary for the analyser";
    writeFile(u"readings.csv"_qs, "本町,ほんちょう\n");
    writeFile(u"english_names.csv"_qs, "本町,Honcho\n");
    // The folder is passed with its closing slash, the form folderOf returns.
    const std::vector<LcdStopName> names
        = LcdNameSource::namesOf({u"高原牧場"_qs, u"本町"_qs, u"さくら"_qs}, m_dir.path() + u'/', &writtenKana);
    ASSERT_EQ(names.size(), 3u);
    // Long vowels are spelled out in the kana but written once in Latin letters: こうげん becomes
    // Kogen.
    EXPECT_EQ(names[0], (LcdStopName{u"高原牧場"_qs, u"こうげんぼくじょう"_qs, u"Kogenbokujo"_qs}));
    EXPECT_EQ(names[1], (LcdStopName{u"本町"_qs, u"ほんちょう"_qs, u"Honcho"_qs}));
    // A name written in kana has no kana form of its own, only its Latin letters.
    EXPECT_EQ(names[2].forms(), (QStringList{u"さくら"_qs, u"Sakura"_qs}));
}

// The English names file first; else the written kana in Latin letters, and nothing where the
// analyser gave a word back as written.
TEST_F(LcdNameSourceFolder, WritesTheKanaInLatinLettersWhereTheRouteHasNoEnglishName)
{
    writeFile(u"english_names.csv"_qs, "市役所前,City Hall\n");
    // Stands in for the analyser with fixed kana, one entry for each stop in the same order, so
    // this test runs without a dictionary.
    const auto kanaOf = [](const QStringList &, const QString &) {
        return QStringList{u"シヤクショマエ"_qs, u"トウキョウエキマエ"_qs, u"本町"_qs};
    };
    const std::vector<LcdStopName> names
        = LcdNameSource::namesOf({u"市役所前"_qs, u"東京駅前"_qs, u"本町"_qs}, m_dir.path() + u'/', kanaOf);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].english, u"City Hall"_qs);
    EXPECT_EQ(names[1].english, u"Tokyo-ekimae"_qs);
    // The kana came back equal to the written name, which means that no reading was found. Both
    // other forms stay empty, so the display does not alternate between two identical names.
    EXPECT_EQ(names[2], (LcdStopName{u"本町"_qs, {}, {}}));
}

// The stops of a route in Akita: 八橋 is ヤバセ there, not the analyser's number and counter; the
// town's kana stand as written (こうばん, not こーばん).
TEST(WrittenKana, WritesPlaceNamesAsTheRoutesTownsDo)
{
    if (!KanaReading(ReadingDictionary()).hasAnalyser())
        GTEST_SKIP() << "no dictionary for the analyser";
    // The result keeps the order of the names and is in katakana; turning it into hiragana is left
    // to LcdNameSource.
    const QStringList kana = writtenKana(
        {u"八橋"_qs, u"茨島"_qs, u"勝平交番前"_qs, u"将軍野"_qs, u"外旭川"_qs, u"新屋駅入口"_qs, u"住吉町"_qs}, QString());
    EXPECT_EQ(kana, (QStringList{u"ヤバセ"_qs, u"バラジマ"_qs, u"カツヒラコウバンマエ"_qs, u"ショウグンノ"_qs,
                                 u"ソトアサヒカワ"_qs, u"アラヤエキイリグチ"_qs, u"スミヨシマチ"_qs}));
}

} // namespace
