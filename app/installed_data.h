#pragma once

#include <QString>

// The data an installed simulator ships (the sample routes with their announcements, chimes
// and ticket plug-ins), found from the executable's own folder so that a package works under
// any prefix. A program run from its build folder has none.
class InstalledData
{
public:
    // dataFromExecutable: the data folder relative to the executable's folder.
    InstalledData(const QString &executableFolder, const QString &dataFromExecutable);

    // The sample routes' folder; empty when there is none.
    QString samplesFolder() const;
    // The folder the simulator works in, where an empty fare folder option looks: the folder
    // it starts in when that holds a fare file, else the samples when they are installed. A
    // start from the desktop (in the home folder) so finds the sample routes, and a start
    // among one's own fare files keeps them.
    QString startFolder(const QString &currentFolder) const;

private:
    QString m_samplesFolder;
};
