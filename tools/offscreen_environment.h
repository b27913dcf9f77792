#pragma once

#include <QTemporaryDir>

// What the helpers that draw set before their application object: the offscreen platform,
// since they need fonts but never a display, and a private runtime folder, without which Qt
// warns on standard error. Both only where the caller has not set them.
class OffscreenEnvironment
{
public:
    OffscreenEnvironment();

private:
    QTemporaryDir m_runtimeFolder;
};
