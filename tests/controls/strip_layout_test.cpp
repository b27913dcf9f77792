/*
 * Checks how layOutStripName cuts a name into pieces and gives each one a top in pixels. The first
 * table repeats one kanji to test the spacing by cell count and mode, the height of the name
 * picture and the start of scrolling. The second uses mixed names to test which characters share a
 * piece and which get a cell to themselves.
 */
#include "controls/strip_layout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The expected tops are listed from the first cell down, one for each cell.
struct LayoutCase
{
    const char *name;
    int cells;
    qint16 mode;
    std::vector<int> tops;
    int namePictureHeight;
    bool scrolls;
};

void PrintTo(const LayoutCase &row, std::ostream *out)
{
    *out << row.name;
}

class StripLayoutTable : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(StripLayoutTable, PlacesTheCellsOfANameOfDoubleByteCharacters)
{
    const LayoutCase &row = GetParam();
    // This constructor repeats the character, so a count of 0 gives the empty name.
    const QString name = QString(row.cells, u'駅');
    const StripLayout layout = layOutStripName(name, row.mode);
    EXPECT_EQ(layout.cellCount, row.cells);
    std::vector<int> tops;
    for (const StripPiece &piece : layout.pieces) {
        EXPECT_EQ(piece.text, u"駅"_s);
        tops.push_back(piece.top);
    }
    EXPECT_EQ(tops, row.tops);
    EXPECT_EQ(layout.namePictureHeight, row.namePictureHeight);
    EXPECT_EQ(layout.scrolls, row.scrolls);
}

// The tops up to six cells fit a pitch of 192 / n in whole pixels, with the block centred: five
// cells have a pitch of 38 and take 4 * 38 + 32 = 184, which leaves 4 above. Two cells in mode 2
// are closer, 64 apart instead of 96. Seven cells at 32 each need 224, more than the strip's 192,
// so the name scrolls.
INSTANTIATE_TEST_SUITE_P(
    CellCounts, StripLayoutTable,
    ::testing::Values(
        LayoutCase{"NoCellMode2", 0, 2, {}, 192, false},
        LayoutCase{"NoCellMode1", 0, 1, {}, 192, false},
        LayoutCase{"OneCellMode2", 1, 2, {80}, 192, false},
        LayoutCase{"OneCellMode1", 1, 1, {80}, 192, false},
        LayoutCase{"TwoCellsMode2Close", 2, 2, {48, 112}, 192, false},
        LayoutCase{"TwoCellsMode1Wide", 2, 1, {32, 128}, 192, false},
        LayoutCase{"TwoCellsMode0Wide", 2, 0, {32, 128}, 192, false},
        LayoutCase{"ThreeCellsMode2", 3, 2, {16, 80, 144}, 192, false},
        LayoutCase{"ThreeCellsMode1", 3, 1, {16, 80, 144}, 192, false},
        LayoutCase{"FourCellsMode2", 4, 2, {8, 56, 104, 152}, 192, false},
        LayoutCase{"FourCellsMode1", 4, 1, {8, 56, 104, 152}, 192, false},
        LayoutCase{"FiveCellsMode2", 5, 2, {4, 42, 80, 118, 156}, 192, false},
        LayoutCase{"FiveCellsMode1", 5, 1, {4, 42, 80, 118, 156}, 192, false},
        LayoutCase{"SixCellsFillTheStripMode2", 6, 2, {0, 32, 64, 96, 128, 160}, 192, false},
        LayoutCase{"SixCellsFillTheStripMode1", 6, 1, {0, 32, 64, 96, 128, 160}, 192, false},
        LayoutCase{"SevenCellsScrollMode2", 7, 2, {0, 32, 64, 96, 128, 160, 192}, 224, true},
        LayoutCase{"SevenCellsScrollMode1", 7, 1, {0, 32, 64, 96, 128, 160, 192}, 224, true}),
    [](const auto &info) { return std::string(info.param.name); });

struct PieceCase
{
    const char *name;
    QString text;
    qint16 mode;
    // This counts whole cells and leaves out a single byte left over at the end, so there can be
    // one more piece than cells: 駅A has one cell but two pieces.
    qsizetype cells;
    std::vector<StripPiece> pieces;
};

void PrintTo(const PieceCase &row, std::ostream *out)
{
    *out << row.name;
}

class StripPieces : public ::testing::TestWithParam<PieceCase>
{
};

TEST_P(StripPieces, CutsTheNameIntoBytePairsOfWholeCharacters)
{
    const PieceCase &row = GetParam();
    const StripLayout layout = layOutStripName(row.text, row.mode);
    EXPECT_EQ(layout.cellCount, row.cells);
    // The pieces are copied into a std::vector so that both sides of the comparison have the same
    // type.
    EXPECT_EQ(std::vector<StripPiece>(layout.pieces.begin(), layout.pieces.end()), row.pieces);
}

// Single bytes pair up from the start of their run. An odd one before a double-byte character gets
// a counted cell, because a pair must not split the next character: A駅 has two cells. At the end
// of the name it is not counted. An unwritable character becomes one ideographic space, a
// double-byte blank. The surrogate literals are joined with + because a hex escape takes in every
// hex digit after it, so AB directly behind \xDE8C would become part of the number.
INSTANTIATE_TEST_SUITE_P(
    Names, StripPieces,
    ::testing::Values(
        PieceCase{"OneSingleByteCharacterInTheTopCell", u"A"_s, 2, 0, {{u"A"_s, 0}}},
        PieceCase{"TwoSingleByteCharactersShareACell", u"AB"_s, 2, 1, {{u"AB"_s, 80}}},
        PieceCase{"ExtraByteOverprintsAOneCellName", u"駅A"_s, 2, 1, {{u"駅"_s, 80}, {u"A"_s, 80}}},
        PieceCase{"ExtraByteAtTheLowerEdgeOfTwoCloseCells", u"駅前A"_s, 2, 2,
                  {{u"駅"_s, 48}, {u"前"_s, 112}, {u"A"_s, 176}}},
        PieceCase{"ExtraByteBelowTwoWideCells", u"駅前A"_s, 1, 2,
                  {{u"駅"_s, 32}, {u"前"_s, 128}, {u"A"_s, 224}}},
        PieceCase{"ExtraByteOutsideALongerName", u"駅前通A"_s, 2, 3,
                  {{u"駅"_s, 16}, {u"前"_s, 80}, {u"通"_s, 144}, {u"A"_s, 208}}},
        PieceCase{"HalfWidthKatakanaAreSingleBytes", u"ｱｲｳ"_s, 2, 1, {{u"ｱｲ"_s, 80}, {u"ｳ"_s, 80}}},
        PieceCase{"AnOddSingleByteBeforeADoubleByteCharacterTakesACellOfItsOwn", u"A駅"_s, 2, 2,
                  {{u"A"_s, 48}, {u"駅"_s, 112}}},
        PieceCase{"ADigitAfterAKanjiTakesACellOfItsOwn", u"第3ゲート"_s, 2, 5,
                  {{u"第"_s, 4}, {u"3"_s, 42}, {u"ゲ"_s, 80}, {u"ー"_s, 118}, {u"ト"_s, 156}}},
        PieceCase{"SingleBytesPairFromTheirFirstAndTheOddOneStandsAlone", u"R12バイパス入口"_s, 2, 8,
                  {{u"R1"_s, 0}, {u"2"_s, 32}, {u"バ"_s, 64}, {u"イ"_s, 96}, {u"パ"_s, 128},
                   {u"ス"_s, 160}, {u"入"_s, 192}, {u"口"_s, 224}}},
        PieceCase{"AnEvenRunOfSingleBytesKeepsItsPairs", u"JR東森"_s, 2, 3,
                  {{u"JR"_s, 16}, {u"東"_s, 80}, {u"森"_s, 144}}},
        PieceCase{"ADoubleByteCharacterWithAnUnreadableTrailByteStaysWhole", u"A÷B"_s, 2, 2,
                  {{u"A"_s, 48}, {u"÷"_s, 112}, {u"B"_s, 176}}},
        PieceCase{"AnUnwritableCharacterIsOneBlankCell", u"駅🚌前"_s, 2, 3,
                  {{u"駅"_s, 16}, {u"\u3000"_s, 80}, {u"前"_s, 144}}},
        // A lone surrogate is a character of its own, a pair is one.
        PieceCase{"UnwritableCharactersSideBySideAreOneBlankCellEach",
                  u"\xD83D"_s + u"한🚌"_s + u"\xDE8C"_s + u"AB"_s, 2, 5,
                  {{u"\u3000"_s, 4}, {u"\u3000"_s, 42}, {u"\u3000"_s, 80}, {u"\u3000"_s, 118},
                   {u"AB"_s, 156}}},
        PieceCase{"ALoneHighSurrogateAtTheEndIsAnIdeographicSpace", u"A"_s + u"\xD83D"_s, 2, 2,
                  {{u"A"_s, 48}, {u"\u3000"_s, 112}}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
