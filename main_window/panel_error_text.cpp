/*
 * Joins the code, description and module into one message, separated by blank lines.
 */
#include "main_window/panel_error_text.h"

QString panelModuleErrorText(int code, const QString &description, const QString &module)
{
    return u"エラーです！\r\n\r\nコード：" + QString::number(code) + u"\r\n\r\n内容：" + description
        + u"\r\n\r\nモジュール：" + module;
}
