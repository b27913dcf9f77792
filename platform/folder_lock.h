#pragma once

#include <QByteArray>

// A lock on a folder that every file replacement in it holds shared while it works and that a
// recovery holds alone. The system drops it when its holder dies, so a held lock means a live
// writer.
class FolderLock
{
public:
    enum class Kind { Shared, Alone, AloneIfFree };

    FolderLock(const QByteArray &folder, Kind kind);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    FolderLock(FolderLock &&other) noexcept;

    // False when the folder cannot be opened, or AloneIfFree found it taken.
    bool held() const { return m_held; }
    // From alone to shared, once a writer's recovery is done.
    void share();

private:
    int m_descriptor = -1;
    bool m_held = false;
};
