#pragma once

#include "gtfs_window/gtfs_import_window.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class MessageBox;
class Pickers;
class ProgramOptions;
class QMimeData;
class QWidget;

// The ways a GTFS-JP feed reaches the import window: dropped as a .zip or a folder on the
// console or the panel, picked after Ctrl+O with the console in front, or given at the start.
// The windows keep their layout; this only listens to them.
class FeedOpening : public QObject
{
    Q_OBJECT

public:
    // routeImported gets the route number once its files are written; the window marks doubtful
    // readings with readingDoubts. All given outlive this.
    FeedOpening(QWidget &console, QWidget &panel, const ProgramOptions &options, MessageBox &messages,
                Pickers &pickers, std::function<void(const QString &routeNumber)> routeImported,
                GtfsImportWindow::ReadingDoubts readingDoubts = {});

    // The import window for the feed at path, in place of one open before.
    void open(const QString &path);
    // The file picker for a zip, then the window.
    void pickAndOpen();
    // The fare folder of the options as a folder the files can go into: relative to the one the
    // simulator works in, as the console reads it.
    QString targetFolder() const;
    GtfsImportWindow *window() const { return m_window; }

    // The one local .zip file or folder dropped, else empty.
    static QString droppedFeedPath(const QMimeData &data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_console;
    const ProgramOptions &m_options;
    MessageBox &m_messages;
    Pickers &m_pickers;
    std::function<void(const QString &routeNumber)> m_routeImported;
    GtfsImportWindow::ReadingDoubts m_readingDoubts;
    QPointer<GtfsImportWindow> m_window;
};
