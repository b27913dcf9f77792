/*
 * Implements the Clipboard interface without keeping state of its own.
 */
#pragma once

#include "console/clipboard.h"

// The application's clipboard.
class SystemClipboard final : public Clipboard
{
public:
    void clear() override;
    void setImage(const QImage &picture) override;
};
