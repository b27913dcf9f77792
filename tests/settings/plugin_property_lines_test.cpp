/*
 * Checks the lines that describe what a plug-in can do. Whole lists are compared, so order,
 * wording and number of lines all count. The plug-in infos are a default one, printsAll() and
 * copies of it with a few fields changed.
 */
#include "settings/plugin_property_lines.h"

#include <gtest/gtest.h>

namespace {

// With barcode 1 the info gives ten lines. With 2 the four bar-code details drop out, and six
// lines are left.
PlgInfo printsAll(qint32 barcode)
{
    PlgInfo info;
    info.CanPrintDate = 1;
    info.CanPrintTime = 1;
    info.CanPrintRoute = 1;
    info.CanPrintStopName = 1;
    info.CanPrintBarcode = barcode;
    info.BarcodeCount = 2;
    info.MaxRouteNumber = 999;
    info.BarcodeRouteMethod = 1;
    info.StopRangeFirst = 1;
    info.StopRangeLast = 150;
    info.CorpCount = 3;
    return info;
}

TEST(PluginPropertyLines, ATableOfPlugins)
{
    PlgInfo none;
    PlgInfo unable = printsAll(2);  // anything but 1 is unable
    unable.CanPrintDate = 2;
    unable.CorpCount = -1;
    PlgInfo byRoute = printsAll(1);
    // 0 gives the line for route number plus direction flag; the 1 from printsAll() gives the one
    // for serial numbering.
    byRoute.BarcodeRouteMethod = 0;
    struct Row
    {
        const char *name;
        PlgInfo info;
        QStringList lines;
    };
    const Row rows[] = {
        {"nothing printed", none,
         {u"日付の印字 ---> 不可"_qs, u"時刻の印字 ---> 不可"_qs, u"系統番号の印字 ---> 不可"_qs,
          u"停名の印字 ---> 不可"_qs, u"バーコード印字 ---> 不可"_qs, u"社名切り替え:---> 不可"_qs}},
        {"values of 2 and negative companies", unable,
         {u"日付の印字 ---> 不可"_qs, u"時刻の印字 ---> 可能"_qs, u"系統番号の印字 ---> 可能"_qs,
          u"停名の印字 ---> 可能"_qs, u"バーコード印字 ---> 不可"_qs, u"社名切り替え:---> 不可"_qs}},
        {"bar codes, serial numbering", printsAll(1),
         {u"日付の印字 ---> 可能"_qs, u"時刻の印字 ---> 可能"_qs, u"系統番号の印字 ---> 可能"_qs,
          u"停名の印字 ---> 可能"_qs, u"バーコード印字 ---> 可能"_qs, u"バーコード本数 ---> 2"_qs,
          u"バーコード系統方式 ---> 連番式"_qs, u"設定可能な系統範囲 ---> 1 ～ 999"_qs,
          u"停留所認識範囲 ---> 1 ～ 150"_qs, u"社名切り替え:---> 可能"_qs}},
        {"bar codes by route number", byRoute,
         {u"日付の印字 ---> 可能"_qs, u"時刻の印字 ---> 可能"_qs, u"系統番号の印字 ---> 可能"_qs,
          u"停名の印字 ---> 可能"_qs, u"バーコード印字 ---> 可能"_qs, u"バーコード本数 ---> 2"_qs,
          u"バーコード系統方式 ---> 系統番号＋往復フラグ"_qs, u"設定可能な系統範囲 ---> 1 ～ 999"_qs,
          u"停留所認識範囲 ---> 1 ～ 150"_qs, u"社名切り替え:---> 可能"_qs}},
    };
    // After the loop, entry 7, counted from 0, is the route range. Its tilde is given by code
    // because the wave dash U+301C looks nearly the same.
    for (const Row &row : rows)
        EXPECT_EQ(pluginPropertyLines(row.info), row.lines) << row.name;
    // The range's tilde is the full-width one between single spaces.
    EXPECT_TRUE(pluginPropertyLines(printsAll(1)).at(7).contains(QStringView(u" \uFF5E ")));
}

} // namespace
