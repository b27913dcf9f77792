/*
 * Puts both arguments unchanged after fixed Japanese labels; an empty one still leaves its label
 * line.
 */
#include "console/version_text.h"

QString versionText(const QString &modelName, const QString &version)
{
    const QString crlf = QStringLiteral("\r\n");
    return u"型番：" + modelName + crlf + u"バージョン：" + version + crlf + crlf
        + u"路線バス運賃表示器・集中操作盤シミュレーター" + crlf
        + u"制作：ユナリオ開発チーム" + crlf;
}
