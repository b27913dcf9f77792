/*
 * Puts ticket plug-ins through their whole path: TicketPlugin parses and checks the JSON,
 * TicketTemplate expands the fields in its texts, and TicketPluginHost draws a ticket into a
 * picture or says why not. Many tests start from validPluginObject, change a little of it and
 * compare the error, the text or the pixels. Two tables drive the long lists, MalformedCases for
 * files that must be refused and BoundCases for the limits on characters and pixels. The last test
 * reads the sample plug-ins.
 */
#include "resource_library/ticket_painting.h"
#include "resource_library/ticket_plugin.h"
#include "resource_library/ticket_plugin_host.h"
#include "resource_library/ticket_template.h"
#include "tests/resource_library/ticket_plugin_fixture.h"
#include "text/cp932_codec.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Gives a copy, so a change to it reaches the plug-in only when it is put back. An index past the
// end yields an empty object.
QJsonObject item(const QJsonObject &plugin, int index)
{
    return plugin[u"ticket"_qs][u"items"_qs].toArray().at(index).toObject();
}

// Sets one field of item index of the ticket's list.
void setItemField(QJsonObject &plugin, int index, const QString &key, const QJsonValue &value)
{
    // Qt's JSON containers are values: ticket, items and changed are copies, so after the change
    // each one is put back into the one that holds it, innermost first.
    QJsonObject ticket = plugin[u"ticket"_qs].toObject();
    QJsonArray items = ticket[u"items"_qs].toArray();
    QJsonObject changed = items.at(index).toObject();
    // An undefined value stands for "take the field out", which lets one helper serve both the
    // wrong-value and the missing-field cases.
    if (value.isUndefined())
        changed.remove(key);
    else
        changed.insert(key, value);
    items.replace(index, changed);
    ticket.insert(u"items"_qs, items);
    plugin.insert(u"ticket"_qs, ticket);
}

// Does for a field directly inside info or ticket what setItemField does for a field of an item:
// copy the part, change it, put it back.
void setIn(QJsonObject &plugin, const QString &part, const QString &key, const QJsonValue &value)
{
    QJsonObject inner = plugin[part].toObject();
    if (value.isUndefined())
        inner.remove(key);
    else
        inner.insert(key, value);
    plugin.insert(part, inner);
}

// One way to break the valid plug-in; spoil changes the object in place, and name becomes part of
// the test's name.
struct MalformedCase
{
    const char *name;
    std::function<void(QJsonObject &)> spoil;
};

// Each entry makes one change to an otherwise valid plug-in. Several sit just past an edge:
// 4294967296 is 2 to the 32nd, one more than 32 bits can hold, and the sizes 0 and 2001 lie on
// either side of what is accepted.
const MalformedCase MalformedCases[] = {
    {"unknown version", [](QJsonObject &p) { p.insert(u"version"_qs, 2); }},
    {"version missing", [](QJsonObject &p) { p.remove(u"version"_qs); }},
    {"version as text", [](QJsonObject &p) { p.insert(u"version"_qs, u"1"_qs); }},
    {"unknown top field", [](QJsonObject &p) { p.insert(u"script"_qs, u"rm -rf"_qs); }},
    {"info value missing", [](QJsonObject &p) { setIn(p, u"info"_qs, u"CorpCount"_qs, QJsonValue::Undefined); }},
    {"info value as text", [](QJsonObject &p) { setIn(p, u"info"_qs, u"CanPrintDate"_qs, u"1"_qs); }},
    {"info value fractional", [](QJsonObject &p) { setIn(p, u"info"_qs, u"BarcodeCount"_qs, 1.5); }},
    {"info value beyond 32 bits", [](QJsonObject &p) { setIn(p, u"info"_qs, u"MaxRouteNumber"_qs, 4294967296.0); }},
    {"preview width 0", [](QJsonObject &p) { setIn(p, u"info"_qs, u"PreviewWidth"_qs, 0); }},
    {"preview height 2001", [](QJsonObject &p) { setIn(p, u"info"_qs, u"PreviewHeight"_qs, 2001); }},
    {"unknown info field", [](QJsonObject &p) { setIn(p, u"info"_qs, u"Extra"_qs, 1); }},
    {"remarks missing", [](QJsonObject &p) { p.remove(u"remarks"_qs); }},
    {"companies not a list", [](QJsonObject &p) { p.insert(u"companies"_qs, u"甲交通"_qs); }},
    {"company not a text", [](QJsonObject &p) { p.insert(u"companies"_qs, QJsonArray{1}); }},
    {"101 companies", [](QJsonObject &p) {
         // Every name is a proper text, so it is the length of the list that is put to the test.
         QJsonArray many;
         for (int i = 0; i < 101; ++i)
             many.append(QString::number(i));
         p.insert(u"companies"_qs, many);
     }},
    {"ticket width 2001", [](QJsonObject &p) { setIn(p, u"ticket"_qs, u"width"_qs, 2001); }},
    {"ticket height 0", [](QJsonObject &p) { setIn(p, u"ticket"_qs, u"height"_qs, 0); }},
    {"paper not a colour", [](QJsonObject &p) { setIn(p, u"ticket"_qs, u"paper"_qs, u"white"_qs); }},
    {"1001 items", [](QJsonObject &p) {
         // The items are copies of the fixture's own valid text, read before the list is replaced,
         // so none of them is wrong by itself.
         QJsonArray many;
         for (int i = 0; i < 1001; ++i)
             many.append(item(p, 0));
         setIn(p, u"ticket"_qs, u"items"_qs, many);
     }},
    {"item not an object", [](QJsonObject &p) { setIn(p, u"ticket"_qs, u"items"_qs, QJsonArray{3}); }},
    {"unknown item type", [](QJsonObject &p) { setItemField(p, 0, u"type"_qs, u"circle"_qs); }},
    {"text without its size", [](QJsonObject &p) { setItemField(p, 0, u"size"_qs, QJsonValue::Undefined); }},
    {"rotation 45", [](QJsonObject &p) { setItemField(p, 0, u"rotation"_qs, 45); }},
    {"face not a Japanese face", [](QJsonObject &p) { setItemField(p, 0, u"face"_qs, u"Arial"_qs); }},
    {"bold as number", [](QJsonObject &p) { setItemField(p, 0, u"bold"_qs, 1); }},
    {"unknown alignment", [](QJsonObject &p) { setItemField(p, 0, u"align"_qs, u"justify"_qs); }},
    {"unknown template field", [](QJsonObject &p) { setItemField(p, 0, u"text"_qs, u"{fare}"_qs); }},
    {"template brace open", [](QJsonObject &p) { setItemField(p, 0, u"text"_qs, u"{ticket"_qs); }},
    {"template width on a text", [](QJsonObject &p) { setItemField(p, 0, u"text"_qs, u"{stop_name:3}"_qs); }},
    {"template width 11", [](QJsonObject &p) { setItemField(p, 0, u"text"_qs, u"{ticket:11}"_qs); }},
    {"colour of three digits", [](QJsonObject &p) { setItemField(p, 0, u"color"_qs, u"#FFF"_qs); }},
    {"item outside the ticket", [](QJsonObject &p) { setItemField(p, 0, u"x"_qs, 2001); }},
    {"unknown item field", [](QJsonObject &p) { setItemField(p, 0, u"onclick"_qs, u"x"_qs); }},
    {"unknown symbology", [](QJsonObject &p) { setItemField(p, 1, u"symbology"_qs, u"qr"_qs); }},
    {"barcode without data", [](QJsonObject &p) { setItemField(p, 1, u"data"_qs, QJsonValue::Undefined); }},
};

class MalformedPlugin : public ::testing::TestWithParam<MalformedCase>
{
};

// Checks the same spoiled plug-in twice, once as bytes given to the parser and once as a file read
// through the host, since the parser has an error text to give and the host answers with 0.
TEST_P(MalformedPlugin, IsRefusedWithItsPlaceAndTheHostGivesZero)
{
    QJsonObject plugin = validPluginObject();
    GetParam().spoil(plugin);
    QString error;
    EXPECT_FALSE(TicketPlugin::parse(pluginJson(plugin), &error));
    EXPECT_FALSE(error.isEmpty());

    QTemporaryDir dir;
    const QString path = writePluginFile(dir.filePath(u"bad.4SP"_qs), pluginJson(plugin));
    PlgInfo info;
    EXPECT_EQ(TicketPluginHost().pluginInfo(path.toUtf8(), info), 0);
    // Nearly all cases still say CorpCount 2 in the file, so a 0 here shows that a refused file
    // leaves info as it was.
    EXPECT_EQ(info.CorpCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedPlugin, ::testing::ValuesIn(MalformedCases),
                         [](const auto &info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "preview width 0" becomes preview_width_0. Two case names
                             // must not become equal this way, as test names have to be unique.
                             std::string name = info.param.name;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(TicketPlugin, TheValidFixtureIsRead)
{
    // The malformed cases mean something only if the unspoiled fixture passes, which this test
    // establishes.
    QString error;
    const std::optional<TicketPlugin> plugin = TicketPlugin::parse(pluginJson(validPluginObject()), &error);
    ASSERT_TRUE(plugin) << error.toStdString();
    EXPECT_EQ(plugin->info.MaxRouteNumber, 999);
    EXPECT_EQ(plugin->companies, QStringList({u"甲交通"_qs, u"乙バス"_qs}));
    EXPECT_EQ(plugin->size, QSize(120, 80));
    EXPECT_EQ(plugin->items.size(), 2U);
}

TEST(TicketPlugin, BytesThatAreNoJsonObjectAreRefused)
{
    // In order: nothing, an array instead of an object, an object cut short, bytes that are not
    // UTF-8, and 5000 nested arrays left open. The length 3 is given because the literal holds a
    // NUL that would otherwise end it.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("[1, 2]"), QByteArray("{\"version\": 1"),
                                    QByteArray("\xff\xfe\x00", 3), QByteArray(5000, '[')}) {
        QString error;
        EXPECT_FALSE(TicketPlugin::parse(bytes, &error)) << bytes.left(20).toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(TicketPlugin, AFileOverOneMebibyteIsRefusedEvenWhenValid)
{
    QTemporaryDir dir;
    QByteArray padded = pluginJson(validPluginObject());
    // JSON allows blanks after the value, so padding changes the size and nothing else.
    // MaxFileBytes - size + 1 blanks make the file one byte too long; chopping one off below
    // brings it to exactly the limit, which is accepted.
    padded.append(QByteArray(TicketPlugin::MaxFileBytes - padded.size() + 1, ' '));
    QString error;
    EXPECT_FALSE(TicketPlugin::readFile(writePluginFile(dir.filePath(u"big.4SP"_qs), padded), &error));
    EXPECT_EQ(error, u"larger than 1 MiB"_qs);
    padded.chop(1);
    EXPECT_TRUE(TicketPlugin::readFile(writePluginFile(dir.filePath(u"big.4SP"_qs), padded), &error));
}

TEST(TicketPlugin, AFolderIsNoPlugin)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(TicketPlugin::readFile(dir.path(), &error));
    EXPECT_EQ(error, u"not a regular file"_qs);
}

TEST(TicketTemplate, ExpandsEveryFieldAndItsForms)
{
    struct Row
    {
        const char16_t *source;
        const char16_t *expected;
    };
    // A number after the colon is a least width filled with zeros, so route 12 as {route:4} gives
    // 0012. The ticket_wide forms use full-width digits, and doubled braces stand for plain ones.
    const Row rows[] = {
        {u"{stop_name}乗車", u"駅前乗車"},
        {u"{date} {time}", u"12-19-2026 08:15:00"},
        {u"{route}/{route:4}", u"12/0012"},
        {u"{ticket}|{ticket:3}|{ticket_wide}|{ticket_wide:2}", u"7|007|７|０７"},
        {u"{stop:3}", u"042"},
        {u"{ticket:10}", u"0000000007"},
        {u"{company}", u"乙バス"},
        {u"{{ticket}}", u"{ticket}"},
    };
    // The three numbers are route 12, ticket 7 and stop 42, different so that a mix-up of fields
    // shows.
    const TicketFields fields{u"駅前"_qs, u"12-19-2026"_qs, u"08:15:00"_qs, 12, 7, 42, u"乙バス"_qs};
    for (const Row &row : rows) {
        QString error;
        const std::optional<TicketTemplate> parsed = TicketTemplate::parse(QString::fromUtf16(row.source), &error);
        ASSERT_TRUE(parsed) << error.toStdString();
        // The bound of 100 characters is well above every expected text, so it plays no part here.
        EXPECT_EQ(parsed->expand(fields, 100), QString::fromUtf16(row.expected));
    }
}

TEST(TicketTemplate, ExpandsNoFurtherThanItsBound)
{
    QString error;
    const std::optional<TicketTemplate> parsed = TicketTemplate::parse(u"{company}{company}/{ticket:3}"_qs, &error);
    ASSERT_TRUE(parsed) << error.toStdString();
    const TicketFields fields{{}, {}, {}, 0, 7, 0, u"乙バス"_qs};
    // The full text is 3 + 3 + 1 + 3 = 10 characters, so 10 is just enough. With 9 the last field
    // does not fit, with 5 the second company does not, and both give no value rather than a
    // shortened text.
    EXPECT_EQ(parsed->expand(fields, 10), u"乙バス乙バス/007"_qs);
    EXPECT_EQ(parsed->expand(fields, 9), std::nullopt);
    EXPECT_EQ(parsed->expand(fields, 5), std::nullopt);
}

// Gives the drawing tests a temporary folder, a way to store a plug-in there and a way to draw a
// ticket from it.
class TicketHost : public ::testing::Test
{
protected:
    QByteArray pluginPath(const QJsonObject &plugin)
    {
        // The host takes its path as code page 932 bytes, and the Japanese file name makes sure
        // the encoding matters.
        return Cp932Codec().encode(writePluginFile(dir.filePath(u"整理券.4SP"_qs), pluginJson(plugin))).bytes;
    }

    // Draws on a white picture of the fixture's ticket size, 120 x 80. Stop name, date, time,
    // route and stop number are fixed, so two pictures from one path can differ only through the
    // ticket number or the company. refused, if given, receives the host's reason, which is empty
    // when the ticket was drawn.
    QImage draw(const QByteArray &path, qint16 ticket, qint16 company = -1, QString *refused = nullptr)
    {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QString why =
            TicketPluginHost().drawTicket(path, picture, "stop", "12-19-2026", "08:15:00", 12, ticket, 3, company);
        if (refused)
            *refused = why;
        return picture;
    }

    QTemporaryDir dir;
};

TEST_F(TicketHost, GivesTheInfoRemarksAndCompaniesOfACodePagePath)
{
    const QByteArray path = pluginPath(validPluginObject());
    PlgInfo info;
    EXPECT_NE(TicketPluginHost().pluginInfo(path, info), 0);
    EXPECT_EQ(info.PreviewWidth, 120);
    EXPECT_EQ(info.CorpCount, 2);
    EXPECT_EQ(TicketPluginHost().remarks(path), u"試験用"_qs);
    EXPECT_EQ(TicketPluginHost().companies(path), QStringList({u"甲交通"_qs, u"乙バス"_qs}));
}

TEST_F(TicketHost, TheBarcodeChangesWithTheTicketNumber)
{
    const QByteArray path = pluginPath(validPluginObject());
    // The box of the fixture's bar code, so that the printed number above it, which changes too,
    // stays out of the comparison.
    const QRect bars(0, 45, 120, 30);
    const QImage seven = draw(path, 7).copy(bars);
    const QImage eight = draw(path, 8).copy(bars);
    int dark = 0;
    // Row 15 is halfway down the 30-pixel strip and crosses the bars. Counting dark pixels first
    // rules out two pictures that differ although hardly any bars were drawn.
    for (int x = 0; x < seven.width(); ++x)
        dark += qGray(seven.pixel(x, 15)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 20);
    EXPECT_NE(seven, eight);
}

TEST_F(TicketHost, DataItsSymbologyCannotCarryLeavesTheBarcodeOut)
{
    QJsonObject plugin = validPluginObject();
    setItemField(plugin, 1, u"data"_qs, u"{stop_name}"_qs);  // Codabar needs its A..D ends
    const QImage picture = draw(pluginPath(plugin), 7);
    // With the bar code left out, nothing in its box depends on the ticket number, so 7 and 8 look
    // the same there.
    EXPECT_EQ(picture.copy(0, 45, 120, 30), draw(pluginPath(plugin), 8).copy(0, 45, 120, 30));
    // Row 60 is 45 + 15, the middle of the bar code's box, and must be bare paper all the way
    // across.
    for (int x = 0; x < 120; ++x)
        ASSERT_EQ(picture.pixel(x, 60), qRgb(255, 255, 255));
}

TEST_F(TicketHost, TheChosenCompanyIsPrintedAndNoneMeansTheFirst)
{
    QJsonObject plugin = validPluginObject();
    setItemField(plugin, 0, u"text"_qs, u"{company}"_qs);
    const QByteArray path = pluginPath(plugin);
    // Company -1 must give the same picture as company 0. The next line shows that the company is
    // printed at all, without which this one would prove little.
    EXPECT_EQ(draw(path, 1, -1), draw(path, 1, 0));
    EXPECT_NE(draw(path, 1, 1), draw(path, 1, 0));
}

// Turned a quarter clockwise, a line runs down its box from the top, centred across it.
TEST_F(TicketHost, TurnedTextRunsDownItsBoxFromTheTop)
{
    QJsonObject plugin = validPluginObject();
    QJsonObject text = item(plugin, 0);
    // The box spans columns 40 to 69 and the full height of 80. Two solid squares of size 20 make
    // the direction of the line readable from the ink alone.
    for (const auto &[key, value] : {std::pair{u"x"_qs, 40}, {u"y"_qs, 0}, {u"width"_qs, 30}, {u"height"_qs, 80},
                                     {u"size"_qs, 20}, {u"rotation"_qs, 90}})
        text.insert(key, value);
    text.insert(u"bold"_qs, false);
    text.insert(u"align"_qs, u"left"_qs);
    text.insert(u"text"_qs, u"■■"_qs);
    setIn(plugin, u"ticket"_qs, u"items"_qs, QJsonArray{text});
    const QImage picture = draw(pluginPath(plugin), 7);
    // Grows into the smallest rectangle around all dark pixels, since uniting with an empty QRect
    // gives the other one.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 40);
    EXPECT_LT(ink.right(), 70);
    // The box is 30 wide from 40, so its middle is at 55.
    EXPECT_NEAR(ink.center().x(), 55, 3);
    EXPECT_LT(ink.top(), 6);
    // Two characters one below the other are about twice as high as wide, so more than 1.5 times
    // is asked for; side by side they would be wider than high. At size 20 they take about 40
    // pixels from the top, hence the bottom limit of 50.
    EXPECT_GT(ink.height(), 3 * ink.width() / 2) << ink.width() << " x " << ink.height();
    EXPECT_LT(ink.bottom(), 50);
}

TEST_F(TicketHost, AnInvalidFileDrawsNothing)
{
    QJsonObject plugin = validPluginObject();
    plugin.insert(u"version"_qs, 9);
    QImage blank(120, 80, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // draw fills its picture with white first, so equality with blank means the host painted
    // nothing, not even a message. The next line asks the same of an empty path.
    EXPECT_EQ(draw(pluginPath(plugin), 7), blank);
    EXPECT_EQ(draw(QByteArray(), 7), blank);
}

// A filled box at the top-left corner; it counts width * height pixels towards the bound, so 2000
// x 2000 makes 4000000.
QJsonObject rectangleItem(int width, int height)
{
    return {{u"type"_qs, u"rectangle"_qs}, {u"x"_qs, 0}, {u"y"_qs, 0}, {u"width"_qs, width},
            {u"height"_qs, height}, {u"color"_qs, u"#1F6B3A"_qs}};
}

// (1900 + 100) x 100: a line covers its length and a square end of its width.
QJsonObject lineItem()
{
    return {{u"type"_qs, u"line"_qs}, {u"x1"_qs, 50}, {u"y1"_qs, 10}, {u"x2"_qs, 1950}, {u"y2"_qs, 10},
            {u"width"_qs, 100}, {u"color"_qs, u"#1F6B3A"_qs}};
}

// Two full pages of 2000 x 2000 on the paper of a third, and then what is given.
QJsonArray twoPagesAnd(const QJsonArray &more)
{
    // With a paper of 2000 x 2000 these two bring the total to 12000000 pixels, which leaves
    // 4000000 for more. They take places 0 and 1, so the first item of more is at 2.
    QJsonArray items{rectangleItem(2000, 2000), rectangleItem(2000, 2000)};
    for (const QJsonValue &item : more)
        items.append(item);
    return items;
}

QJsonArray times(const QJsonObject &item, int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(item);
    return items;
}

// One plug-in near a limit: change brings the valid fixture there, and refusal is the exact text
// the host must give.
struct BoundCase
{
    const char *name;
    std::function<void(QJsonObject &)> change;
    QString refusal;  // why the ticket is not drawn; empty when it is
};

// item is the place of the item that takes the running total past the limit, not of the largest
// one.
QString tooManyCharacters(int item)
{
    return u"ticket.items["_qs + QString::number(item)
        + u"]: the ticket's texts and bar-code data come to more than 10000 characters";
}

QString tooManyPixels(int item)
{
    return u"ticket.items["_qs + QString::number(item) + u"]: the ticket's paper and items cover more than 16000000 pixels";
}

// The fixture's bar code holds five characters ("A007A") and its number is text of size 30.
const BoundCase BoundCases[] = {
    {"texts of 10000 characters", [](QJsonObject &p) {
         // At the fixture's size of 30 so many characters could run into the pixel bound instead;
         // size 1 leaves the character bound as the one tested.
         setItemField(p, 0, u"size"_qs, 1);
         // 9995 characters here and 5 in the bar code come to 10000, which is still allowed.
         setItemField(p, 0, u"text"_qs, QString(TicketPlugin::MaxTicketChars - 5, u'x'));
     }, {}},
    {"texts of 10001 characters", [](QJsonObject &p) {
         setItemField(p, 0, u"size"_qs, 1);
         // 9996 characters fit by themselves; the bar code's 5 make it 10001, so item 1 is the one
         // named.
         setItemField(p, 0, u"text"_qs, QString(TicketPlugin::MaxTicketChars - 4, u'x'));
     }, tooManyCharacters(1)},
    {"a long company printed 90000 times", [](QJsonObject &p) {
         // One company name of 30000 characters is past the limit at its first use, and the whole
         // text would come to 2700000000. The file itself stays under 1 MiB, with about 810000
         // bytes of fields and 90000 of name, so it is the drawing that refuses it.
         p.insert(u"companies"_qs, QJsonArray{QString(30000, u'社')});
         setItemField(p, 0, u"text"_qs, u"{company}"_qs.repeated(90000));
     }, tooManyCharacters(0)},
    {"paper and items of 16000000 pixels", [](QJsonObject &p) {
         setIn(p, u"ticket"_qs, u"width"_qs, 2000);
         setIn(p, u"ticket"_qs, u"height"_qs, 2000);
         // Paper and three rectangles of 4000000 each make exactly 16000000, which is allowed.
         setIn(p, u"ticket"_qs, u"items"_qs, twoPagesAnd({rectangleItem(2000, 2000)}));
     }, {}},
    {"a pixel more", [](QJsonObject &p) {
         setIn(p, u"ticket"_qs, u"width"_qs, 2000);
         setIn(p, u"ticket"_qs, u"height"_qs, 2000);
         // The rectangle of one pixel is at place 3 and brings the total to 16000001.
         setIn(p, u"ticket"_qs, u"items"_qs, twoPagesAnd({rectangleItem(2000, 2000), rectangleItem(1, 1)}));
     }, tooManyPixels(3)},
    {"an item off the paper covers nothing", [](QJsonObject &p) {
         QJsonObject off = rectangleItem(2000, 2000);
         // The paper is 120 wide, so column 120 is the first one past it. A thousand such
         // rectangles would count 4000000000 pixels if the part off the paper were included.
         off.insert(u"x"_qs, 120);
         setIn(p, u"ticket"_qs, u"items"_qs, times(off, 1000));
     }, {}},
    {"twenty lines fill a page", [](QJsonObject &p) {
         setIn(p, u"ticket"_qs, u"width"_qs, 2000);
         setIn(p, u"ticket"_qs, u"height"_qs, 2000);
         // Each line counts 2000 x 100 = 200000, so twenty of them use up the 4000000 that are
         // left.
         setIn(p, u"ticket"_qs, u"items"_qs, twoPagesAnd(times(lineItem(), 20)));
     }, {}},
    {"twenty-one lines", [](QJsonObject &p) {
         setIn(p, u"ticket"_qs, u"width"_qs, 2000);
         setIn(p, u"ticket"_qs, u"height"_qs, 2000);
         // The lines take places 2 to 22, and the twenty-first, at 22, is one too many.
         setIn(p, u"ticket"_qs, u"items"_qs, twoPagesAnd(times(lineItem(), 21)));
     }, tooManyPixels(22)},
    {"four characters of 500 px fill a page", [](QJsonObject &p) {
         setIn(p, u"ticket"_qs, u"width"_qs, 2000);
         setIn(p, u"ticket"_qs, u"height"_qs, 2000);
         QJsonObject text = item(p, 0);
         text.insert(u"size"_qs, 500);
         // Four characters stay within the 4000000 pixels left and five go past them, so a
         // character of size 500 counts for more than 800000 and at most 1000000, well above 500 x
         // 500.
         text.insert(u"text"_qs, u"整理券番"_qs);
         setIn(p, u"ticket"_qs, u"items"_qs, twoPagesAnd({text}));
     }, {}},
    {"five characters of 500 px", [](QJsonObject &p) {
         setIn(p, u"ticket"_qs, u"width"_qs, 2000);
         setIn(p, u"ticket"_qs, u"height"_qs, 2000);
         QJsonObject text = item(p, 0);
         text.insert(u"size"_qs, 500);
         text.insert(u"text"_qs, u"整理券番号"_qs);
         setIn(p, u"ticket"_qs, u"items"_qs, twoPagesAnd({text}));
     }, tooManyPixels(2)},
};

// TicketHost already derives from testing::Test, so the parameter comes in through
// WithParamInterface instead of TestWithParam, which would add a second Test base.
class TicketBound : public TicketHost, public ::testing::WithParamInterface<BoundCase>
{
};

// A refused ticket draws none of its items; the picture says why, from its top-left corner.
TEST_P(TicketBound, IsDrawnWithinItAndRefusedPastIt)
{
    QJsonObject plugin = validPluginObject();
    GetParam().change(plugin);
    QString refused;
    // The picture stays 120 x 80 even where the ticket is 2000 x 2000; the bound goes by the
    // plug-in's own sizes.
    const QImage picture = draw(pluginPath(plugin), 7, -1, &refused);
    EXPECT_EQ(refused, GetParam().refusal);
    if (GetParam().refusal.isEmpty())
        return;
    // Looks for the message's ink in the top-left 60 x 14 pixels. The far corner, checked last,
    // must still be white, where a page-sized rectangle would have coloured it.
    int dark = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 60; ++x)
            dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 10);
    EXPECT_EQ(picture.pixel(119, 79), qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Table, TicketBound, ::testing::ValuesIn(BoundCases),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(SamplePlugins, EveryOneIsValidAndTheBarcodeTicketOffersThreeCompanies)
{
    const QDir samples(QStringLiteral(UNARIO_PLUGINS_DIR));
    const QStringList files = samples.entryList({u"*.4SP"_qs}, QDir::Files);
    // With an empty or wrong folder the loop below would check nothing and pass, so at least two
    // files are asked for.
    ASSERT_GE(files.size(), 2);
    for (const QString &file : files) {
        QString error;
        EXPECT_TRUE(TicketPlugin::readFile(samples.filePath(file), &error)) << file.toStdString() << ": " << error.toStdString();
    }
    QString error;
    const std::optional<TicketPlugin> barcode = TicketPlugin::readFile(samples.filePath(u"barcode_ticket.4SP"_qs), &error);
    ASSERT_TRUE(barcode);
    EXPECT_EQ(barcode->companies.size(), 3);
    // The count in info and the list of names are separate fields of the file, so both are
    // compared with 3.
    EXPECT_EQ(barcode->info.CorpCount, 3);
}

} // namespace
