/*
 * Runs the tool's ticket command on plugin files and checks its three outcomes: a printed list of
 * properties, a PNG of the ticket, and a refusal. A shared helper builds a full set of drawing
 * arguments, which the tests use as it is or with one value spoiled. Plugins that must be refused
 * are written into a temporary folder, next to the output path that has to stay empty.
 */
#include "support/tool_run.h"
#include "tests/resource_library/ticket_plugin_fixture.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

const QString BarcodeSample = QStringLiteral(UNARIO_PLUGINS_DIR "/barcode_ticket.4SP");

// Options and values alternate, and the refusal test finds the value of --ticket as the element
// after it. Keep each pair together.
QStringList drawing(const QString &plugin, const QString &output)
{
    return {u"ticket"_qs, plugin, u"--stop-name"_qs, u"駅前"_qs, u"--date"_qs, u"12-19-2026"_qs,
            u"--time"_qs, u"08:15:00"_qs, u"--route"_qs, u"12"_qs, u"--ticket"_qs, u"7"_qs,
            u"--stop"_qs, u"7"_qs, u"--company"_qs, u"2"_qs, u"-o"_qs, output};
}

TEST(TicketCommand, InfoPrintsThePropertiesAsThePageShowsThem)
{
    const ToolRun run = runUnarioTool({u"ticket"_qs, BarcodeSample, u"--info"_qs});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QStringList lines = QString::fromUtf8(run.standardOutput).split(u'\n', Qt::SkipEmptyParts);
    // Skipping empty parts drops the piece after the final newline, so 10 is the number of printed
    // lines. The assertion also protects the at() calls below.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.at(0), u"日付の印字 ---> 可能"_qs);
    EXPECT_EQ(lines.at(7), u"設定可能な系統範囲 ---> 1 ～ 999"_qs);
    EXPECT_EQ(lines.at(9), u"社名切り替え:---> 可能"_qs);
}

TEST(TicketCommand, DrawsTheTicketAtThePreviewsSize)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(u"ticket.png"_qs);
    const ToolRun run = runUnarioTool(drawing(BarcodeSample, output));
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QImage picture(output);
    // An image that failed to load has size 0 by 0, so this stops the test before a pixel is read
    // from it.
    ASSERT_EQ(picture.size(), QSize(233, 122));
    EXPECT_NE(picture.pixel(5, 5), qRgb(255, 255, 255));  // the coloured band
}

TEST(TicketCommand, RefusesBadInputWithOneErrorLine)
{
    QTemporaryDir dir;
    const QString broken = writePluginFile(dir.filePath(u"broken.4SP"_qs), "{\"version\": 2}");
    // A company of 30000 characters printed 90000 times: a ticket past the bound of its texts.
    QJsonObject flood = validPluginObject();
    // 30000 times 90000 is 2.7 billion characters once filled in, while the plugin file itself
    // stays below a million.
    flood.insert(u"companies"_qs, QJsonArray{QString(30000, u'社')});
    // Qt's JSON values are copies, so the changed text is put back level by level: into the items,
    // the ticket, then the plugin.
    QJsonObject ticket = flood[u"ticket"_qs].toObject();
    QJsonArray items = ticket[u"items"_qs].toArray();
    QJsonObject text = items.at(0).toObject();
    text.insert(u"text"_qs, u"{company}"_qs.repeated(90000));
    items.replace(0, text);
    ticket.insert(u"items"_qs, items);
    flood.insert(u"ticket"_qs, ticket);
    const QString flooding = writePluginFile(dir.filePath(u"flood.4SP"_qs), pluginJson(flood));
    const QString output = dir.filePath(u"ticket.png"_qs);
    QStringList noNumber = drawing(BarcodeSample, output);
    // Replaces the 7 by a number above 32767, the largest that a signed 16-bit value holds.
    noNumber[noNumber.indexOf(u"--ticket"_qs) + 1] = u"40000"_qs;
    // Besides the bad plugins and the bad number, one case leaves out most of the drawing options
    // and one names no plugin.
    const QList<QStringList> cases{
        {u"ticket"_qs, broken, u"--info"_qs},
        drawing(broken, output),
        drawing(flooding, output),
        noNumber,
        {u"ticket"_qs, BarcodeSample, u"--stop-name"_qs, u"x"_qs},
        {u"ticket"_qs, u"--info"_qs},
    };
    for (const QStringList &arguments : cases) {
        const ToolRun run = runUnarioTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.standardError.startsWith("error: "));
        EXPECT_EQ(run.standardError.count('\n'), 1);
        // The path is common to the cases, so it must still be free after each of them.
        EXPECT_FALSE(QFile::exists(output));
    }
}

} // namespace
