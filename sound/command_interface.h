#pragma once

#include <QString>

// The multimedia command-string interface: "open ... alias X wait", "play X from 0", "stop X",
// "close X". Zero means the command succeeded.
class CommandInterface
{
public:
    virtual ~CommandInterface() = default;
    virtual int sendCommand(const QString &command) = 0;
};
