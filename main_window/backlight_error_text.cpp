/*
 * Joins a fixed heading, the code in decimal and an explanation that several codes may share.
 */
#include "main_window/backlight_error_text.h"

namespace {

QString explanationOf(int code)
{
    switch (code) {
    case 7:
    case 28:
    case 51:
        return QStringLiteral("　内部的なエラーです。ソラミネ舎へ報告してください。エラー場所：frmCtl.Option4_Click()");
    case 53:
    case 75:
    case 76:
        return QStringLiteral("　画像ファイルが見つからないか、指定している場所が不正です。");
    case 57:
    case 68:
        return QStringLiteral("　デバイスエラーもしくは準備が出来ていません。");
    case 481:
        return QStringLiteral("　指定した画像の内容が不正です。この部分では扱えません。");
    default:
        // For a code not listed, such as 5, the message simply ends after the number.
        return QString();
    }
}

} // namespace

QString backlightErrorText(int code)
{
    return u"エラーです。\r\n\r\nエラーコード：" + QString::number(code) + explanationOf(code);
}
