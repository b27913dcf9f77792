/*
 * Replaces this process with a helper program, trying two places in turn, and gives back a message
 * when neither could be started.
 */
#include "tools/helper_program.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <unistd.h>

QString runHelperProgram(const QByteArray &fileName, char *argv[])
{
    std::error_code problem;
    // The link leads to the running executable itself, whatever argv[0] or the working directory
    // says.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", problem);
    if (problem)
        return u"cannot find the folder of unario-tool: " + QString::fromStdString(problem.message());
    const QByteArray folder = QByteArray::fromStdString(executable.parent_path().native());
    const QByteArray candidates[] = {folder + '/' + UNARIO_HELPERS_FROM_EXECUTABLE + '/' + fileName,
                                     folder + '/' + fileName};

    std::vector<char *> arguments;
    arguments.push_back(nullptr);
    for (char **argument = argv + 1; *argument; ++argument)
        arguments.push_back(*argument);
    arguments.push_back(nullptr);
    for (const QByteArray &candidate : candidates) {
        QByteArray path = candidate;
        arguments.front() = path.data();
        ::execv(path.constData(), arguments.data());
        // execv() does not return on success, so here it has failed. Only a path that does not
        // exist leads on to the next candidate; another error, such as EACCES, ends the search
        // with its own reason.
        if (errno != ENOENT && errno != ENOTDIR)
            return u"cannot run " + QFile::decodeName(candidate) + u": "
                + QString::fromLocal8Bit(std::strerror(errno));
    }
    return u"the helper program " + QFile::decodeName(fileName) + u" is missing: it is neither in "
        + QDir::cleanPath(QFile::decodeName(folder + '/' + UNARIO_HELPERS_FROM_EXECUTABLE))
        + u" nor in " + QFile::decodeName(folder);
}
