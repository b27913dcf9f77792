#pragma once

#include <QByteArray>
#include <QString>

// Reads a regular file and nothing else: a FIFO or a device could block or never end, so it
// is refused before it is opened, and every read has a bound its caller gives.
class RegularFileReader
{
public:
    enum class Problem { None, Missing, FolderMissing, NoAccess, NotRegular, Failed };

    explicit RegularFileReader(const QString &path);
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader &) = delete;
    RegularFileReader &operator=(const RegularFileReader &) = delete;

    // Missing: no such file in a folder that exists; FolderMissing: no such folder.
    Problem problem() const { return m_problem; }
    // The system's text of the failure, or ours for a file that is not regular.
    QString errorString() const;

    // Up to maxBytes from where the last read ended; fewer only at the end of the file.
    QByteArray read(qint64 maxBytes);
    void close();

private:
    void fail(Problem problem, int error);

    int m_descriptor = -1;
    Problem m_problem = Problem::None;
    int m_error = 0;
};
