/*
 * Checks how a StripEngine turns a stop name into a vertical picture of dot characters, and how
 * its properties are set, stored and loaded. A name passed to showName is laid out in cells 32
 * pixels high; the expected pictures come from fresh strips on which drawDot16 puts the same
 * characters at known heights. StripDots then finds the lit dots in a picture by their colour.
 * Strips run on a clock that nothing here moves, so a name that starts to scroll stays where it
 * is.
 */
#include "fake_scroll_clock.h"
#include "strip_picture.h"

#include "controls/strip_engine.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// GoogleTest builds the fixture anew for each test, so every test begins with an untouched strip.
class StripEngineTest : public ::testing::Test
{
protected:
    // Each strip owns a clock of its own, so strips made for comparison do not affect the one
    // under test.
    static std::unique_ptr<StripEngine> newStrip()
    {
        return std::make_unique<StripEngine>(std::make_unique<FakeScrollClock>());
    }

    // Takes the picture and the dot colour as they are now; ask again after drawing. After a
    // change of fore colour it looks for the new colour, not for that of older dots.
    StripDots dots() const { return {m_strip->namePicture(), m_strip->dotRgb()}; }

    // The name picture of a fresh strip after the given cells were drawn one by one.
    static QImage drawnCells(const std::vector<std::pair<int, QString>> &cells, qint16 fontMode = 0)
    {
        const std::unique_ptr<StripEngine> strip = newStrip();
        // Set before the drawing, because a cell takes the face of the mode in force when it is
        // drawn.
        strip->setFontMode(fontMode);
        // Cells are drawn over one another in the order given, 2 pixels from the left edge. No
        // cells at all gives the blank strip.
        for (const auto &[top, text] : cells)
            strip->drawDot16(2, top, text);
        return strip->namePicture();
    }

    std::unique_ptr<StripEngine> m_strip = newStrip();
};

// The colour numbers hold red in the lowest byte: 8438015 is 0x80C0FF, which is red 255, green
// 192, blue 128. 4210752 is 0x404040, the grey of 64 in each part.
TEST_F(StripEngineTest, ANewStripHasTheDefaultsOfANewControl)
{
    EXPECT_EQ(m_strip->backColor(), 4210752u);
    EXPECT_EQ(m_strip->foreColor(), 8438015u);
    EXPECT_EQ(m_strip->speed(), 5);
    EXPECT_EQ(m_strip->scrollStartWait(), 1500);
    EXPECT_EQ(m_strip->mode(), 2);
    EXPECT_EQ(m_strip->appearance(), 1);
    EXPECT_EQ(m_strip->fontMode(), 0);
    EXPECT_FALSE(m_strip->fontBold());
    // The picture is one pixel wider than the frame that shows it.
    EXPECT_EQ(m_strip->namePicture().size(), QSize(37, 192));
    EXPECT_EQ(m_strip->viewSize(), QSize(36, 192));
    EXPECT_EQ(m_strip->cellScratch().size(), QSize(16, 16));
    EXPECT_EQ(m_strip->namePicture().pixel(0, 0), qRgb(64, 64, 64));
    EXPECT_EQ(m_strip->dotRgb(), qRgb(255, 192, 128));
}

TEST_F(StripEngineTest, AOneCellNameStandsInTheMiddle)
{
    m_strip->showName(u"駅"_s);
    EXPECT_EQ(m_strip->namePictureTop(), 0);
    EXPECT_FALSE(m_strip->isScrolling());
    // A 32-pixel cell in the middle of 192 pixels begins at (192 - 32) / 2 = 80.
    EXPECT_EQ(m_strip->namePicture(), drawnCells({{80, u"駅"_s}}));
    const QRect box = dots().bounds();
    EXPECT_GE(box.top(), 80);
    EXPECT_LT(box.bottom(), 112);
    EXPECT_TRUE(dots().onlyDotsAndBackground(m_strip->backRgb()));
}

// In CP932 a kanji takes two bytes and "A" one, so these names end in half a cell. That byte does
// not count as a cell when the others are placed.
TEST_F(StripEngineTest, TheOddLastByteIsDrawnWhereTheNextCellWouldBe)
{
    m_strip->showName(u"A"_s);
    EXPECT_EQ(m_strip->namePicture(), drawnCells({{0, u"A"_s}}));
    EXPECT_LT(dots().bounds().bottom(), 32);

    m_strip->showName(u"駅A"_s);
    // With a single whole cell the odd byte lands on that cell, so both characters are drawn at
    // 80.
    EXPECT_EQ(m_strip->namePicture(), drawnCells({{80, u"駅"_s}, {80, u"A"_s}}));

    m_strip->showName(u"駅前A"_s);
    // Two cells stand at 48 and 112, 64 pixels apart, which puts the odd byte at 176. Only 16 of
    // its 32 pixels fit above the lower edge at 192.
    EXPECT_EQ(m_strip->namePicture(), drawnCells({{48, u"駅"_s}, {112, u"前"_s}, {176, u"A"_s}}));
    EXPECT_EQ(dots().bounds().bottom(), 190) << "the upper half of A shows at the lower edge";

    m_strip->showName(u"駅前通A"_s);
    // Three cells begin at 16, 80 and 144; the next would begin at 208, below the picture, so
    // nothing of "A" is seen.
    EXPECT_EQ(m_strip->namePicture(), drawnCells({{16, u"駅"_s}, {80, u"前"_s}, {144, u"通"_s}}));
}

// The bus has no CP932 code. It still takes the middle place at 80, so the other two stand where a
// name of three cells puts them and do not close up.
TEST_F(StripEngineTest, AnUnwritableCharacterLeavesABlankCellAndTheRestShows)
{
    m_strip->showName(u"駅🚌前"_s);
    EXPECT_EQ(m_strip->namePicture(), drawnCells({{16, u"駅"_s}, {144, u"前"_s}}));
}

// Names are written downwards, so the mark, a level bar in horizontal text, has to stand upright.
TEST_F(StripEngineTest, TheLongVowelMarkIsAVerticalBar)
{
    m_strip->drawDot16(2, 0, u"ー"_s);
    const QRect box = dots().bounds();
    EXPECT_GE(box.height(), 24);
    EXPECT_LE(box.width(), 3);
}

// The arrow points right in horizontal text and is turned a quarter clockwise with the writing.
TEST_F(StripEngineTest, TheArrowPointsDown)
{
    m_strip->drawDot16(2, 0, u"→"_s);
    const QRect box = dots().bounds();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GT(box.height(), box.width());
    // The head is the widest row of dots, and it lies at the bottom.
    int widestRow = -1;
    int widest = 0;
    // Counts the lit pixels of each row across the 37 of the picture. Of rows equally wide the
    // topmost is kept, so a head lying at the top could not pass for one at the bottom.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int lit = 0;
        for (int x = 0; x < 37; ++x)
            lit += dots().lit(x, y) ? 1 : 0;
        if (lit > widest) {
            widest = lit;
            widestRow = y;
        }
    }
    EXPECT_GT(widestRow, box.center().y());
}

// Turned with the writing, the opening bracket spans the text below it.
TEST_F(StripEngineTest, TheParenthesisIsAnArcOpeningDownwards)
{
    m_strip->drawDot16(2, 0, u"（"_s);
    const QRect box = dots().bounds();
    ASSERT_GT(box.width(), box.height());
    // Its top row is in the middle, its ends are at the bottom left and right.
    for (int x = 0; x < 37; ++x) {
        // Each lit dot of the top row has to lie strictly inside the outer columns, which a flat
        // bar or an arc opening upwards would not satisfy.
        if (dots().lit(x, box.top())) {
            EXPECT_GT(x, box.left());
            EXPECT_LT(x, box.right());
        }
    }
    // Dots are 2 pixels apart, so an end may lie in the lowest row of dots or in the one above it.
    EXPECT_TRUE(dots().lit(box.left(), box.bottom()) || dots().lit(box.left(), box.bottom() - 2));
    EXPECT_TRUE(dots().lit(box.right(), box.bottom()) || dots().lit(box.right(), box.bottom() - 2));
}

// Horizontal text has this mark at the lower left of its cell; vertical text has it at the upper
// right. The 32-pixel cell begins at 2 across and 32 down, so its middle is at 18 and 48.
TEST_F(StripEngineTest, TheFullStopSitsInTheUpperRight)
{
    m_strip->drawDot16(2, 32, u"。"_s);
    const QRect box = dots().bounds();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GE(box.left(), 2 + 16);
    EXPECT_LT(box.bottom(), 32 + 16);
}

TEST_F(StripEngineTest, ShinAndYamaMoveOneDotRightInTheGothicModesOnly)
{
    for (const QString &text : {u"申"_s, u"山"_s}) {
        // Mode -1 draws gothic without the shift and serves as the reference; mode 5 has to agree
        // with it.
        const QImage unshifted = drawnCells({{0, text}}, -1);
        ASSERT_EQ(drawnCells({{0, text}}, 5), unshifted) << "other modes draw gothic unshifted";
        for (const qint16 fontMode : {0, 2}) {
            const QImage shifted = drawnCells({{0, text}}, fontMode);
            // Starts from a blank strip, so the two columns left free by the shift keep the
            // background.
            QImage expected = drawnCells({}, fontMode);
            for (int y = 0; y < 192; ++y) {
                // One dot is 2 pixels. The loop stops where x + 2 would leave the picture, as
                // setPixel needs a position inside it.
                for (int x = 0; x + 2 < 37; ++x)
                    expected.setPixel(x + 2, y, unshifted.pixel(x, y));
            }
            EXPECT_EQ(shifted, expected) << text.toStdString() << " FontMode " << fontMode;
        }
    }
}

// Mode 0 draws both in gothic and mode 1 both in mincho. Mode 2 has mincho kana with gothic kanji,
// and mode 3 the reverse. The characters are chosen so that the faces differ.
TEST_F(StripEngineTest, FontModesTwoAndThreeSplitKanaAndKanjiBetweenTheFaces)
{
    // The two faces share their digits and Latin letters but not their kana and kanji.
    const QImage kanaMincho = drawnCells({{0, u"あ"_s}}, 1);
    const QImage kanaGothic = drawnCells({{0, u"あ"_s}}, 0);
    const QImage kanjiMincho = drawnCells({{0, u"駅"_s}}, 1);
    const QImage kanjiGothic = drawnCells({{0, u"駅"_s}}, 0);
    // Were the faces alike for these characters, the comparisons below would hold for every mode.
    ASSERT_NE(kanaMincho, kanaGothic);
    ASSERT_NE(kanjiMincho, kanjiGothic);
    EXPECT_EQ(drawnCells({{0, u"あ"_s}}, 2), kanaMincho);
    EXPECT_EQ(drawnCells({{0, u"駅"_s}}, 2), kanjiGothic);
    EXPECT_EQ(drawnCells({{0, u"あ"_s}}, 3), kanaGothic);
    EXPECT_EQ(drawnCells({{0, u"駅"_s}}, 3), kanjiMincho);
    EXPECT_EQ(drawnCells({{0, u"あ"_s}}, 4), kanaMincho);
}

TEST_F(StripEngineTest, EveryModeWithMinchoKanjiDrawsAKanjiOtherThanTheGothicModes)
{
    // 業 is one of the kanji that the 16-dot mincho takes over from the gothic unchanged.
    const QImage gothic = drawnCells({{0, u"業"_s}}, 0);
    struct ModeCase
    {
        qint16 fontMode;
        bool minchoKanji;
    };
    // Mode 5 and mode -1 lie outside 0 to 4 and draw the gothic kanji.
    for (const ModeCase row : {ModeCase{1, true}, ModeCase{2, false}, ModeCase{3, true},
                               ModeCase{4, true}, ModeCase{5, false}, ModeCase{-1, false}}) {
        const QImage drawn = drawnCells({{0, u"業"_s}}, row.fontMode);
        if (row.minchoKanji)
            EXPECT_NE(drawn, gothic) << "FontMode " << row.fontMode;
        else
            EXPECT_EQ(drawn, gothic) << "FontMode " << row.fontMode;
    }
}

TEST_F(StripEngineTest, FontBoldDrawsTheBoldFace)
{
    m_strip->drawDot16(2, 0, u"駅"_s);
    const int regular = dots().count();
    const auto bold = newStrip();
    bold->setFontBold(true);
    bold->drawDot16(2, 0, u"駅"_s);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_GT((StripDots{bold->namePicture(), bold->dotRgb()}.count()), regular);
}

// Changing the fore colour does not recolour what is already drawn; it counts for later cells.
TEST_F(StripEngineTest, DotsTakeTheForeColorOfTheirTime)
{
    m_strip->drawDot16(2, 0, u"駅"_s);
    m_strip->setForeColor(0x0000FF); // red
    m_strip->drawDot16(2, 64, u"駅"_s);
    // The dot in column 2, row 1 of the character: x is 2 + 2 × 2 = 6 and y is 2, or 66 for the
    // cell that begins at 64.
    EXPECT_EQ(m_strip->namePicture().pixel(2 + 2 * 2, 2 * 1), qRgb(255, 192, 128));
    EXPECT_EQ(m_strip->namePicture().pixel(2 + 2 * 2, 64 + 2 * 1), qRgb(255, 0, 0));
}

TEST_F(StripEngineTest, AnEmptyCellDrawsNothing)
{
    m_strip->drawDot16(2, 0, QString());
    EXPECT_EQ(dots().count(), 0);
}

TEST_F(StripEngineTest, TheEmptyNameClearsTheStrip)
{
    m_strip->showName(u"駅前"_s);
    m_strip->showName(QString());
    EXPECT_EQ(dots().count(), 0);
    EXPECT_EQ(m_strip->namePictureTop(), 0);
}

// The name is not drawn again in the new colour: the strip is left empty, and the frame is told
// once.
TEST_F(StripEngineTest, ANewBackColorErasesStripAndFrame)
{
    m_strip->showName(u"駅前"_s);
    QSignalSpy frame(m_strip.get(), &StripEngine::viewChanged);
    m_strip->setBackColor(0x00FF00);
    EXPECT_EQ(dots().count(), 0);
    EXPECT_EQ(m_strip->backRgb(), qRgb(0, 255, 0));
    EXPECT_TRUE(dots().onlyDotsAndBackground(qRgb(0, 255, 0)));
    EXPECT_EQ(frame.count(), 1);
}

// Setting the appearance changes the frame's size and clears the name. The value 3 is kept as
// given and has a size of its own.
TEST_F(StripEngineTest, AppearanceResizesTheFrameAndErasesTheStrip)
{
    m_strip->showName(u"駅前"_s);
    m_strip->setAppearance(0);
    EXPECT_EQ(m_strip->viewSize(), QSize(35, 185));
    EXPECT_EQ(dots().count(), 0);
    m_strip->setAppearance(3);
    EXPECT_EQ(m_strip->viewSize(), QSize(37, 195));
    EXPECT_EQ(m_strip->appearance(), 3);
}

// The values go in unchecked against any range, and each setter tells its own property's name
// once, in the order of the calls.
TEST_F(StripEngineTest, EverySetterMarksItsProperty)
{
    QSignalSpy changed(m_strip.get(), &StripEngine::propertyChanged);
    m_strip->setBackColor(1);
    m_strip->setForeColor(2);
    m_strip->setSpeed(3);
    m_strip->setScrollStartWait(4);
    m_strip->setMode(5);
    m_strip->setAppearance(0);
    m_strip->setFontMode(1);
    m_strip->setFontBold(true);
    QStringList names;
    for (const QList<QVariant> &call : changed)
        names << call.front().toString();
    EXPECT_EQ(names, (QStringList{u"BackColor"_s, u"ForeColor"_s, u"Speed"_s, u"ScrollStartWait"_s,
                                  u"Mode"_s, u"Appearance"_s, u"FontMode"_s, u"FontBold"_s}));
}

TEST_F(StripEngineTest, WritesOnlyWhatDiffersFromTheStoredDefaults)
{
    QVariantMap bag;
    m_strip->writeProperties(bag);
    // The defaults for storing are not those of a new strip: they are 8421504 and 48895 for the
    // colours. A new strip therefore writes both colours and nothing else.
    EXPECT_EQ(bag, (QVariantMap{{u"BackColor"_s, 4210752u}, {u"ForeColor"_s, 8438015u}}));

    // These two are the stored defaults, so the colours must now drop out although the same bag
    // still holds them from the first write.
    m_strip->setBackColor(8421504);
    m_strip->setForeColor(48895);
    m_strip->setSpeed(7);
    m_strip->setScrollStartWait(900);
    m_strip->setMode(1);
    m_strip->setAppearance(0);
    m_strip->setFontMode(3);
    m_strip->setFontBold(true);
    m_strip->writeProperties(bag);
    // QVariantMap sorts its keys, so the order here is alphabetical and not that of the setters.
    EXPECT_EQ(bag.keys(), (QStringList{u"Appearance"_s, u"FontBold"_s, u"FontMode"_s, u"Mode"_s,
                                       u"ScrollStartWait"_s, u"Speed"_s}));

    // Reading has to bring back the colours too, which are missing from the bag and come from the
    // stored defaults.
    const auto loaded = newStrip();
    loaded->readProperties(bag);
    EXPECT_EQ(loaded->backColor(), 8421504u);
    EXPECT_EQ(loaded->foreColor(), 48895u);
    EXPECT_EQ(loaded->speed(), 7);
    EXPECT_EQ(loaded->scrollStartWait(), 900);
    EXPECT_EQ(loaded->mode(), 1);
    EXPECT_EQ(loaded->appearance(), 0);
    EXPECT_EQ(loaded->fontMode(), 3);
    EXPECT_TRUE(loaded->fontBold());
}

// Only two properties are in the bag. The others take the stored defaults, even where the strip
// had another value, as with both colours.
TEST_F(StripEngineTest, LoadingTakesTheStoredDefaultsWithoutChecksOrDrawing)
{
    m_strip->showName(u"駅前"_s);
    QSignalSpy changed(m_strip.get(), &StripEngine::propertyChanged);
    m_strip->readProperties({{u"Speed"_s, -4}, {u"Mode"_s, 99}});
    EXPECT_EQ(m_strip->backColor(), 8421504u);
    EXPECT_EQ(m_strip->foreColor(), 48895u);
    // Loading takes -4 and 99 as they are and tells no change.
    EXPECT_EQ(m_strip->speed(), -4);
    EXPECT_EQ(m_strip->scrollStartWait(), 1500);
    EXPECT_EQ(m_strip->mode(), 99);
    EXPECT_EQ(m_strip->appearance(), 1);
    EXPECT_EQ(m_strip->fontMode(), 0);
    EXPECT_FALSE(m_strip->fontBold());
    EXPECT_EQ(changed.count(), 0);
    // The name shown before is gone, and the ground has the loaded grey of 128.
    EXPECT_EQ(dots().count(), 0);
    EXPECT_TRUE(dots().onlyDotsAndBackground(qRgb(128, 128, 128)));
}

TEST_F(StripEngineTest, TheMainWindowsStripLoadsItsStoredColoursAndAFlatFrame)
{
    m_strip->readProperties(StripEngine::mainWindowProperties());
    EXPECT_EQ(m_strip->foreColor(), 8438015u);
    EXPECT_EQ(m_strip->appearance(), 0);
    EXPECT_EQ(m_strip->backColor(), 8421504u);
    // Loading leaves the frame at its designed size; only the setter resizes it.
    EXPECT_EQ(m_strip->viewSize(), QSize(36, 192));
    // Writing the loaded strip gives back the same bag, so loading and storing lose nothing of
    // these properties.
    QVariantMap bag;
    m_strip->writeProperties(bag);
    EXPECT_EQ(bag, StripEngine::mainWindowProperties());
}

// Whenever the later name arrives, before the waiting events have run or after the first drawing,
// it has to be the one that remains.
TEST_F(StripEngineTest, ANameSetByALaterClickReplacesTheOneDrawn)
{
    // Set from a click served at the next turn of the event loop.
    QTimer::singleShot(0, m_strip.get(), [this] { m_strip->showName(u"前"_s); });
    m_strip->showName(u"駅駅"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_strip->namePicture(), drawnCells({{80, u"前"_s}}));

    // Set from a click served at the last turn, after the drawing.
    QObject::connect(
        m_strip.get(), &StripEngine::namePictureChanged, m_strip.get(),
        [this] { QTimer::singleShot(0, m_strip.get(), [this] { m_strip->showName(u"前"_s); }); },
        Qt::SingleShotConnection);
    // Seven cells of 32 pixels need 224, more than the 192 of the picture. The signal is answered
    // once only, because showing the second name emits it again and would queue one click after
    // another.
    m_strip->showName(u"駅駅駅駅駅駅駅"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_strip->namePicture(), drawnCells({{80, u"前"_s}}));
    // The short name also has to end any pass the long one began and put the picture back at the
    // top.
    EXPECT_FALSE(m_strip->isScrolling());
    EXPECT_EQ(m_strip->namePictureTop(), 0);
}

} // namespace
