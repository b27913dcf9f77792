#pragma once

#include "gtfs_window/gtfs_feed_loader.h"
#include "gtfs_window/route_import_choice.h"
#include "gtfs_window/stop_list_model.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class MessageBox;
class PatternFilterModel;
class PatternTableModel;
class QAbstractItemModel;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

// "GTFS-JPから路線を読み込む": reads a feed beside the window thread, lets the user pick a stop
// pattern, its numbering and route number, shows what the panel will show, and writes the
// route's three files into the fare folder. Its choices live in a RouteImportChoice.
class GtfsImportWindow : public QDialog
{
    Q_OBJECT

public:
    // The characters of a stop name the stop list shows whole at the least.
    static constexpr int CommonNameLength = 12;

    // Why the voice's reading of each stop name is doubtful (Engines::readingDoubts); it runs
    // beside the window thread.
    using ReadingDoubts =
        std::function<QStringList(const QStringList &names, const std::vector<std::pair<QString, QString>> &readings)>;

    // The reading starts at once; messages asks before a route is replaced. Without
    // readingDoubts the stop list marks no doubts.
    GtfsImportWindow(const QString &feedPath, const QString &targetFolder, MessageBox &messages,
                     QWidget *parent = nullptr, ReadingDoubts readingDoubts = {});
    ~GtfsImportWindow() override;

    // The choice, once the feed is read.
    const RouteImportChoice *choice() const { return m_choice ? &*m_choice : nullptr; }

    // Cancels a reading; refused while the files are being written, which is not to be left
    // half done.
    void reject() override;

Q_SIGNALS:
    // The three files are written for this route number.
    void imported(const QString &routeNumber);

private:
    void buildControls();
    void onLoaded(std::shared_ptr<const LoadedFeed> feed);
    void onFailed(const QString &error);
    void onFilterEdited(const QString &text);
    void onPatternSelected();
    void onNumberingToggled();
    void onRouteNumberEdited(const QString &text);
    void showNumberings();
    void showRouteState();
    void showPreview();
    void setModel(QTableView *view, QAbstractItemModel *model);
    void startWriting();
    void onWritten();

    QString m_feedPath;
    QString m_targetFolder;
    MessageBox &m_messages;
    GtfsFeedLoader m_loader;
    // What the writing failed of, empty when it wrote the files of m_writtenRoute.
    QFutureWatcher<QString> m_writing;
    QString m_writtenRoute;
    ReadingDoubts m_readingDoubts;
    // The doubts of the stop list shown when they were asked for; a later list drops them.
    QFutureWatcher<QStringList> m_doubting;
    QPointer<StopListModel> m_doubtedList;
    std::optional<RouteImportChoice> m_choice;

    QLabel *m_agency = nullptr;
    QLabel *m_validity = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
    QLineEdit *m_filter = nullptr;
    QTableView *m_patterns = nullptr;
    PatternTableModel *m_patternModel = nullptr;
    PatternFilterModel *m_patternFilter = nullptr;
    QGroupBox *m_numberingGroup = nullptr;
    std::array<QRadioButton *, 3> m_numberingButtons{};
    QLabel *m_numberingNote = nullptr;
    QLineEdit *m_routeNumber = nullptr;
    QLabel *m_target = nullptr;
    QLabel *m_replacement = nullptr;
    QTabWidget *m_preview = nullptr;
    QTableView *m_fareMatrix = nullptr;
    QTableView *m_stopList = nullptr;
    QListWidget *m_warnings = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_importButton = nullptr;
};
