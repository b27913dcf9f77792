/*
 * Builds a valid plug-in as a QJsonObject, turns one into JSON bytes and writes bytes to a file. A
 * test takes validPluginObject, changes what it needs, passes it through pluginJson and hands the
 * bytes to the parser or to writePluginFile.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// A small valid plug-in: a big ticket number and a Codabar code of it, two companies.
inline QJsonObject validPluginObject()
{
    QJsonObject info;
    // Keys and values pair up by position, 14 of each, so a key added here needs its value at the
    // same place below. CorpCount, the last, is 2 to match the two companies.
    const char *const keys[] = {"PlgReserved", "PreviewWidth", "PreviewHeight", "CanPrintDate",
                                "CanPrintTime", "CanPrintRoute", "CanPrintStopName", "CanPrintBarcode",
                                "BarcodeCount", "MaxRouteNumber", "BarcodeRouteMethod",
                                "StopRangeFirst", "StopRangeLast", "CorpCount"};
    const int values[] = {0, 120, 80, 1, 0, 1, 1, 1, 1, 999, 1, 1, 99, 2};
    for (size_t i = 0; i < std::size(keys); ++i)
        info.insert(QString::fromLatin1(keys[i]), values[i]);
    const QJsonObject number{{u"type"_qs, u"text"_qs}, {u"x"_qs, 0}, {u"y"_qs, 0}, {u"width"_qs, 120},
                             {u"height"_qs, 40}, {u"color"_qs, u"#000000"_qs}, {u"face"_qs, u"ＭＳ ゴシック"_qs},
                             {u"size"_qs, 30}, {u"bold"_qs, true}, {u"align"_qs, u"center"_qs},
                             {u"rotation"_qs, 0}, {u"text"_qs, u"{ticket:2}"_qs}};
    const QJsonObject bars{{u"type"_qs, u"barcode"_qs}, {u"x"_qs, 0}, {u"y"_qs, 45}, {u"width"_qs, 120},
                           {u"height"_qs, 30}, {u"color"_qs, u"#000000"_qs}, {u"symbology"_qs, u"codabar"_qs},
                           {u"data"_qs, u"A{ticket:3}A"_qs}};
    // Tests address the items by place: 0 is the number text, 1 the bar code.
    return QJsonObject{{u"version"_qs, 1}, {u"info"_qs, info}, {u"remarks"_qs, u"試験用"_qs},
                       {u"companies"_qs, QJsonArray{u"甲交通"_qs, u"乙バス"_qs}},
                       {u"ticket"_qs, QJsonObject{{u"width"_qs, 120}, {u"height"_qs, 80},
                                                  {u"paper"_qs, u"#FFFFFF"_qs},
                                                  {u"items"_qs, QJsonArray{number, bars}}}}};
}

inline QByteArray pluginJson(const QJsonObject &plugin)
{
    return QJsonDocument(plugin).toJson();
}

// Returns the path so that the call can stand as an argument, and does so even where the file does
// not open.
inline QString writePluginFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}
