/*
 * Turns a plug-in's PlgInfo into display lines, with the bar code details put in only when bar
 * codes can be printed.
 */
#include "settings/plugin_property_lines.h"

namespace {

QString able(bool can)
{
    return can ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可");
}

} // namespace

QStringList pluginPropertyLines(const PlgInfo &info)
{
    // A flag counts as set only when it equals 1; any other value, -1 included, gives 不可.
    QStringList lines{
        u"日付の印字 " + able(info.CanPrintDate == 1),
        u"時刻の印字 " + able(info.CanPrintTime == 1),
        u"系統番号の印字 " + able(info.CanPrintRoute == 1),
        u"停名の印字 " + able(info.CanPrintStopName == 1),
        u"バーコード印字 " + able(info.CanPrintBarcode == 1),
    };
    // These four lines go between the bar code line and the company line, which becomes the tenth
    // instead of the sixth.
    if (info.CanPrintBarcode == 1) {
        lines << u"バーコード本数 ---> " + QString::number(info.BarcodeCount)
              << u"バーコード系統方式 "
                    + (info.BarcodeRouteMethod == 1 ? QStringLiteral("---> 連番式")
                                                    : QStringLiteral("---> 系統番号＋往復フラグ"))
              << u"設定可能な系統範囲 ---> 1 ～ " + QString::number(info.MaxRouteNumber)
              << u"停留所認識範囲 ---> " + QString::number(info.StopRangeFirst) + u" ～ "
                    + QString::number(info.StopRangeLast);
    }
    lines << u"社名切り替え:" + able(info.CorpCount > 0);
    return lines;
}
