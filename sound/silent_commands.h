#pragma once

#include "sound/command_interface.h"

// Commands that all succeed and sound nothing: for a panel drawn where nobody listens.
class SilentCommands final : public CommandInterface
{
public:
    int open(const QString &, DeviceType, const QString &) override { return 0; }
    int play(const QString &, Wait) override { return 0; }
    int stop(const QString &) override { return 0; }
    int close(const QString &) override { return 0; }
};
