// Replaces the files its arguments name, "PATH SIZE ...", with SIZE bytes each, in one result,
// so a test can run the writer under a file-size limit or kill it by one.
#include "platform/file_replacement.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    FileReplacement replacement;
    for (qsizetype at = 0; at + 1 < arguments.size(); at += 2)
        replacement.add(arguments.at(at), QByteArray(arguments.at(at + 1).toLongLong(), 'n'));
    const QString failure = replacement.commit();
    if (failure.isEmpty())
        return 0;
    std::fprintf(stderr, "%s\n", failure.toUtf8().constData());
    return 1;
}
