// Drawing a ticket on the window thread, each time a stop is shown: the biggest tickets a
// plug-in can describe (2000 x 2000 px, 1000 items), refused ones and the dearest one drawn.
#include "resource_library/system_faces.h"
#include "resource_library/ticket_painting.h"
#include "resource_library/ticket_plugin.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The paper and each full-page item share this side, so one such item covers exactly the area of
// the paper: 2000 x 2000 px, or 4 million px.
constexpr int Side = TicketPlugin::MaxSide;

// The info part of the plug-in: each key gets the plain value 1, apart from the two preview sizes.
QJsonObject infoObject()
{
    QJsonObject info;
    for (const char *key : {"PlgReserved", "PreviewWidth", "PreviewHeight", "CanPrintDate", "CanPrintTime",
                            "CanPrintRoute", "CanPrintStopName", "CanPrintBarcode", "BarcodeCount",
                            "MaxRouteNumber", "BarcodeRouteMethod", "StopRangeFirst", "StopRangeLast",
                            "CorpCount"})
        info.insert(QString::fromLatin1(key), 1);
    // Inserting a key that is there replaces its value, so these two lines must follow the loop,
    // which has left both sizes at 1.
    info.insert(QStringLiteral("PreviewWidth"), Side);
    info.insert(QStringLiteral("PreviewHeight"), Side);
    return info;
}

// Builds the plug-in as JSON text and has TicketPlugin::parse read it, so a benchmark can only
// draw what the parser lets through. The one item is repeated count times, and the single company
// is the one the {company} field prints.
TicketPlugin pluginOf(const QJsonObject &item, int count, const QString &company = QStringLiteral("ユナリオ交通"))
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(item);
    const QJsonObject ticket{{QStringLiteral("width"), Side}, {QStringLiteral("height"), Side},
                             {QStringLiteral("paper"), QStringLiteral("#FFFFFF")}, {QStringLiteral("items"), items}};
    const QJsonObject plugin{{QStringLiteral("version"), 1}, {QStringLiteral("info"), infoObject()},
                             {QStringLiteral("remarks"), QString()},
                             {QStringLiteral("companies"), QJsonArray{company}}, {QStringLiteral("ticket"), ticket}};
    QString error;
    std::optional<TicketPlugin> parsed = TicketPlugin::parse(QJsonDocument(plugin).toJson(), &error);
    // A refusal here is a mistake in the benchmark's own input, not the refusal that
    // Expect::Refused stands for; that one comes later, from paintTicket. The program must end,
    // since reading an empty optional is undefined.
    if (!parsed) {
        qFatal("the benchmark's plug-in is refused: %s", qPrintable(error));
        std::abort();
    }
    return *parsed;
}

// The fields shared by the kinds that are described by a box. Callers add their own keys or insert
// the same ones again to replace the full-page values.
QJsonObject fullPage(const QString &type)
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("x"), 0}, {QStringLiteral("y"), 0},
            {QStringLiteral("width"), Side}, {QStringLiteral("height"), Side},
            {QStringLiteral("color"), QStringLiteral("#1F6B3A")}};
}

QJsonObject rectangle()
{
    return fullPage(QStringLiteral("rectangle"));
}

// A line has two end points instead of a box, so it does not start from fullPage. Corner to corner
// it is about 2828 px long, and at 100 px wide it covers some 283,000 px.
QJsonObject line()
{
    return {{QStringLiteral("type"), QStringLiteral("line")}, {QStringLiteral("x1"), 0}, {QStringLiteral("y1"), 0},
            {QStringLiteral("x2"), Side}, {QStringLiteral("y2"), Side}, {QStringLiteral("width"), 100},
            {QStringLiteral("color"), QStringLiteral("#1F6B3A")}};
}

QJsonObject text(int rotation, int size, const QString &content)
{
    QJsonObject item = fullPage(QStringLiteral("text"));
    item.insert(QStringLiteral("face"), QStringLiteral("ＭＳ ゴシック"));
    item.insert(QStringLiteral("size"), size);
    item.insert(QStringLiteral("bold"), true);
    item.insert(QStringLiteral("align"), QStringLiteral("center"));
    item.insert(QStringLiteral("rotation"), rotation);
    item.insert(QStringLiteral("text"), content);
    return item;
}

QJsonObject barcode()
{
    QJsonObject item = fullPage(QStringLiteral("barcode"));
    item.insert(QStringLiteral("symbology"), QStringLiteral("code39"));
    item.insert(QStringLiteral("data"), QStringLiteral("UNARIO{ticket:4}{stop:4}{route:10}"));
    return item;
}

// What paintTicket must answer for a measurement to count.
enum class Expect { Drawn, Refused };

// Times paintTicket alone: the fields and the picture are made once, before the loop, and every
// round paints over the same picture. The plug-in has been parsed before this is called, so
// parsing is not in the time either.
void draw(benchmark::State &state, const TicketPlugin &plugin, Expect expect)
{
    TicketFields fields;
    fields.stopName = QStringLiteral("市民病院前");
    fields.date = QStringLiteral("12-19-2026");
    fields.time = QStringLiteral("08:15:00");
    fields.route = 12;
    fields.ticket = 7;
    fields.stop = 7;
    // value(0) gives an empty string for an empty list, where at(0) would assert.
    fields.company = plugin.companies.value(0);
    QImage picture(plugin.size, QImage::Format_RGB32);
    for (auto _ : state) {
        // Made and destroyed within each round, so the painter has ended before the next one opens
        // on the same picture.
        QPainter painter(&picture);
        const QString refused = paintTicket(painter, plugin, fields);
        // An empty answer means drawn, any other text is the reason for refusing. With
        // Expect::Refused and an empty answer the test reads true != false, and the benchmark
        // fails instead of reporting the time of the wrong path.
        if (refused.isEmpty() != (expect == Expect::Drawn)) {
            state.SkipWithError(refused.isEmpty() ? "drawn, not refused" : qPrintable(refused));
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// Every item covers the whole paper: what a 1 MiB plug-in can ask for with each kind.
void ThousandFullPageRectangles(benchmark::State &state)
{
    // 1000 x 4 million px is 4000 million px, against a bound of 16 million: the paper and three
    // times its area.
    draw(state, pluginOf(rectangle(), TicketPlugin::MaxItems), Expect::Refused);
}

void ThousandDiagonalLines(benchmark::State &state)
{
    // About 283 million px of line in all.
    draw(state, pluginOf(line(), TicketPlugin::MaxItems), Expect::Refused);
}

void ThousandTextsOf500Px(benchmark::State &state)
{
    draw(state, pluginOf(text(0, 500, QStringLiteral("整理券")), TicketPlugin::MaxItems), Expect::Refused);
}

void ThousandTurnedTextsOf500Px(benchmark::State &state)
{
    draw(state, pluginOf(text(90, 500, QStringLiteral("整理券")), TicketPlugin::MaxItems), Expect::Refused);
}

void ThousandFullPageBarcodes(benchmark::State &state)
{
    draw(state, pluginOf(barcode(), TicketPlugin::MaxItems), Expect::Refused);
}

// The dearest tickets within the bounds: the full paper and three times its area more.
void ThreeFullPageRectangles(benchmark::State &state)
{
    // Three times the paper's area exactly, so a ticket that just reaches the bound is still
    // drawn.
    draw(state, pluginOf(rectangle(), 3), Expect::Drawn);
}

void ThreeFullPageBarcodes(benchmark::State &state)
{
    draw(state, pluginOf(barcode(), 3), Expect::Drawn);
}

void FortyDiagonalLines(benchmark::State &state)
{
    // 40 x 283,000 px is about 11.3 million px, just under the 12 million that three papers make.
    draw(state, pluginOf(line(), 40), Expect::Drawn);
}

void TwelveTurnedCharactersOf500Px(benchmark::State &state)
{
    // Four characters in each of three items make the twelve.
    draw(state, pluginOf(text(90, 500, QStringLiteral("整理券番")), 3), Expect::Drawn);
}

// As many items and characters as a ticket may have, each small.
void ThousandSmallTextsOfTenCharacters(benchmark::State &state)
{
    // The stop name set in draw has five characters and the ticket number is given five places,
    // which makes ten for an item and 10,000 for the ticket.
    QJsonObject small = text(0, 12, QStringLiteral("{stop_name}{ticket:5}"));
    small.insert(QStringLiteral("width"), 100);
    small.insert(QStringLiteral("height"), 14);
    draw(state, pluginOf(small, TicketPlugin::MaxItems), Expect::Drawn);
}

void ThousandSmallBarcodes(benchmark::State &state)
{
    // The insertions below replace the long data and the full-page box. A thousand boxes of 100 x
    // 20 px come to 2 million px, half the paper, so the number of items is what costs here.
    QJsonObject small = barcode();
    small.insert(QStringLiteral("data"), QStringLiteral("{ticket:5}{stop:5}"));
    small.insert(QStringLiteral("width"), 100);
    small.insert(QStringLiteral("height"), 20);
    draw(state, pluginOf(small, TicketPlugin::MaxItems), Expect::Drawn);
}

// A company of 30,000 characters printed 90,000 times would be 5 GB of text.
void CompanyFieldRepeated90000Times(benchmark::State &state)
{
    // The plug-in itself stays under 1 MiB: 90,000 fields of 9 bytes are 810,000 bytes, and 30,000
    // characters of 3 bytes in UTF-8 add 90,000. Only the expanded text is huge, so the refusal
    // has to come before it is built.
    draw(state, pluginOf(text(0, 12, QStringLiteral("{company}").repeated(90000)), 1, QString(30000, u'社')), Expect::Refused);
}

// These lines only register the functions, before main starts. The functions run from
// RunSpecifiedBenchmarks, when the application object that fonts need is there.
BENCHMARK(ThousandFullPageRectangles)->Unit(benchmark::kMillisecond);
BENCHMARK(ThousandDiagonalLines)->Unit(benchmark::kMillisecond);
BENCHMARK(ThousandTextsOf500Px)->Unit(benchmark::kMillisecond);
BENCHMARK(ThousandTurnedTextsOf500Px)->Unit(benchmark::kMillisecond);
BENCHMARK(ThousandFullPageBarcodes)->Unit(benchmark::kMillisecond);
BENCHMARK(ThreeFullPageRectangles)->Unit(benchmark::kMillisecond);
BENCHMARK(ThreeFullPageBarcodes)->Unit(benchmark::kMillisecond);
BENCHMARK(FortyDiagonalLines)->Unit(benchmark::kMillisecond);
BENCHMARK(TwelveTurnedCharactersOf500Px)->Unit(benchmark::kMillisecond);
BENCHMARK(ThousandSmallTextsOfTenCharacters)->Unit(benchmark::kMillisecond);
BENCHMARK(ThousandSmallBarcodes)->Unit(benchmark::kMillisecond);
BENCHMARK(CompanyFieldRepeated90000Times)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform when it is made. A
    // platform chosen by the user is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    // Before the first text is drawn, so that the face named in the items is already substituted.
    installSystemFaceSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
