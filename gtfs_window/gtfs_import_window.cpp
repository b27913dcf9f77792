/*
 * Leads the user from a feed to written route files. The constructor builds the controls and
 * starts the loader; onLoaded() then creates m_choice, which holds the chosen pattern, numbering
 * and route number for all the later steps. Selecting a pattern refreshes the numbering buttons,
 * the route state and the preview, while a change of numbering or route number refreshes only what
 * depends on it. Loading, checking readings and writing run on other threads and come back through
 * watchers, so the widgets are touched on the window thread alone.
 */
#include "gtfs_window/gtfs_import_window.h"

#include "console/message_box.h"
#include "gtfs/gtfs_route_writer.h"
#include "gtfs_window/fare_preview_model.h"
#include "gtfs_window/loaded_feed.h"
#include "gtfs_window/pattern_filter_model.h"
#include "gtfs_window/pattern_table_model.h"
#include "gtfs_window/stop_list_model.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>
#include <QStyle>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

// Rows get one fixed height from the font, so no cell has to be measured for it.
QTableView *tableView(const QString &name, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    return view;
}

// Column widths from the headers and the widest value, not from every cell: measuring a few
// thousand cells of Japanese text would hold the window thread for frames.
void fitColumnsToHeaders(QTableView *view, const QString &widestValue)
{
    const QFontMetrics metrics(view->horizontalHeader()->font());
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view) + 8;
    const QAbstractItemModel *model = view->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        // A column headed "12" is still as wide as widestValue, and a longer header widens its own
        // column. The view must have its model by now, as the headers come from it.
        view->setColumnWidth(column, std::max(metrics.horizontalAdvance(header), metrics.horizontalAdvance(widestValue)) + margin);
    }
}

// A route has a few hundred stops at most, so every name is measured; a short route's column
// still has room for a common name, so that a longer one in the next pattern does not jump.
void fitStopColumns(QTableView *view)
{
    view->resizeColumnsToContents();
    const int commonName = view->fontMetrics().horizontalAdvance(QString(GtfsImportWindow::CommonNameLength, u'停'))
                           + 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view) + 8;
    // Only ever widens: a column with a name longer than the common length keeps its measured
    // width.
    view->setColumnWidth(StopListModel::Name, std::max(view->columnWidth(StopListModel::Name), commonName));
}

// Always there with room for its lines, so that a warning coming or going moves nothing else.
QLabel *warningLabel(const QString &name, int lines, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet(u"color: #b00000;"_s);
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * lines);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

GtfsImportWindow::GtfsImportWindow(const QString &feedPath, const QString &targetFolder,
                                   MessageBox &messages, QWidget *parent, ReadingDoubts readingDoubts)
    : QDialog(parent)
    , m_feedPath(feedPath)
    , m_targetFolder(targetFolder)
    , m_messages(messages)
    , m_readingDoubts(std::move(readingDoubts))
{
    setWindowTitle(u"GTFS-JPから路線を読み込む"_s);
    // The connections below use widgets made here, and the loader starts last, when everything
    // that hears it is in place.
    buildControls();
    connect(&m_loader, &GtfsFeedLoader::progressed, m_progress, &QProgressBar::setValue);
    connect(&m_loader, &GtfsFeedLoader::loaded, this, &GtfsImportWindow::onLoaded);
    connect(&m_loader, &GtfsFeedLoader::failed, this, &GtfsImportWindow::onFailed);
    connect(&m_writing, &QFutureWatcherBase::finished, this, &GtfsImportWindow::onWritten);
    connect(&m_doubting, &QFutureWatcherBase::finished, this, [this] {
        // A check that ended without a result has nothing to hand over, and result() may not be
        // called on it.
        if (m_doubtedList && m_doubting.future().resultCount() > 0)
            m_doubtedList->setDoubts(m_doubting.result());
    });
    m_loader.start(feedPath);
}

GtfsImportWindow::~GtfsImportWindow() = default;

void GtfsImportWindow::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *about = new QFormLayout;
    m_agency = new QLabel(this);
    m_agency->setObjectName(u"agency"_s);
    m_validity = new QLabel(this);
    m_validity->setObjectName(u"validity"_s);
    auto *feed = new QLabel(m_feedPath, this);
    feed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    about->addRow(u"フィード:"_s, feed);
    about->addRow(u"事業者:"_s, m_agency);
    about->addRow(u"有効期間:"_s, m_validity);
    layout->addLayout(about);

    auto *progressRow = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"loadProgress"_s);
    // The loader tells its progress in thousandths, so its value goes to the bar unchanged.
    m_progress->setRange(0, 1000);
    m_progress->setFormat(u"読み込み中… %p%"_s);
    // Drawn with its text from the window's first paint, not at the first piece read.
    m_progress->setValue(0);
    progressRow->addWidget(m_progress);
    layout->addLayout(progressRow);
    m_status = warningLabel(u"status"_s, 1, this);
    layout->addWidget(m_status);

    auto *filterRow = new QHBoxLayout;
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(u"patternFilter"_s);
    m_filter->setPlaceholderText(u"系統・路線名・行先などで絞り込み"_s);
    m_filter->setClearButtonEnabled(true);
    auto *filterLabel = new QLabel(u"絞り込み(&F):"_s, this);
    filterLabel->setBuddy(m_filter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter);
    layout->addLayout(filterRow);
    // textEdited reports the user's typing, not a setText() from the program.
    connect(m_filter, &QLineEdit::textEdited, this, &GtfsImportWindow::onFilterEdited);

    m_patterns = tableView(u"patternTable"_s, this);
    m_patterns->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_patterns->setSelectionMode(QAbstractItemView::SingleSelection);
    m_patterns->horizontalHeader()->setStretchLastSection(true);
    m_patterns->verticalHeader()->hide();
    layout->addWidget(m_patterns, 2);

    m_numberingGroup = new QGroupBox(u"整理券番号の付け方"_s, this);
    auto *numberingLayout = new QHBoxLayout(m_numberingGroup);
    // Button i stands for TicketNumberingChoice::Numberings[i] here, in onNumberingToggled() and
    // in showNumberings(), so the two arrays must keep the same order and length.
    for (size_t i = 0; i < m_numberingButtons.size(); ++i) {
        auto *button = new QRadioButton(m_numberingGroup);
        button->setObjectName(u"numbering"_s + QString::number(i + 1));
        numberingLayout->addWidget(button);
        connect(button, &QRadioButton::toggled, this, &GtfsImportWindow::onNumberingToggled);
        m_numberingButtons[i] = button;
    }
    numberingLayout->addStretch();
    layout->addWidget(m_numberingGroup);
    m_numberingNote = warningLabel(u"numberingNote"_s, 2, this);
    layout->addWidget(m_numberingNote);

    auto *routeRow = new QHBoxLayout;
    m_routeNumber = new QLineEdit(this);
    m_routeNumber->setObjectName(u"routeNumber"_s);
    // Digits only, five at most; an empty field passes the validator too, so it is
    // whyNotWritable() that decides whether the import may go ahead.
    m_routeNumber->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,5}"_s), m_routeNumber));
    m_routeNumber->setMaximumWidth(m_routeNumber->fontMetrics().horizontalAdvance(u"000000000"_s));
    auto *routeLabel = new QLabel(u"書き込む系統番号(&N):"_s, this);
    routeLabel->setBuddy(m_routeNumber);
    m_target = new QLabel(u"書き込み先: "_s + m_targetFolder, this);
    m_target->setObjectName(u"targetFolder"_s);
    m_target->setTextInteractionFlags(Qt::TextSelectableByMouse);
    routeRow->addWidget(routeLabel);
    routeRow->addWidget(m_routeNumber);
    routeRow->addSpacing(16);
    routeRow->addWidget(m_target, 1);
    layout->addLayout(routeRow);
    // With textEdited, the number that onPatternSelected() fills in does not come back as an edit.
    connect(m_routeNumber, &QLineEdit::textEdited, this, &GtfsImportWindow::onRouteNumberEdited);
    m_replacement = warningLabel(u"replacementWarning"_s, 1, this);
    layout->addWidget(m_replacement);

    m_preview = new QTabWidget(this);
    m_preview->setObjectName(u"preview"_s);
    m_fareMatrix = tableView(u"fareMatrix"_s, m_preview);
    m_stopList = tableView(u"stopList"_s, m_preview);
    m_stopList->horizontalHeader()->setStretchLastSection(true);
    m_warnings = new QListWidget(m_preview);
    m_warnings->setObjectName(u"warningList"_s);
    m_warnings->setWordWrap(true);
    m_preview->addTab(m_fareMatrix, u"運賃表"_s);
    m_preview->addTab(m_stopList, u"停留所とよみ"_s);
    // showPreview() writes its count on the tab at index 2, so this must stay the third one added.
    m_preview->addTab(m_warnings, u"注意"_s);
    layout->addWidget(m_preview, 3);

    m_buttons = new QDialogButtonBox(this);
    m_importButton = m_buttons->addButton(u"読み込む"_s, QDialogButtonBox::AcceptRole);
    m_importButton->setObjectName(u"importButton"_s);
    m_importButton->setDefault(true);
    QPushButton *cancel = m_buttons->addButton(u"キャンセル"_s, QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"cancelButton"_s);
    layout->addWidget(m_buttons);
    // Accepting the button box only starts the writing; the dialog itself is accepted in
    // onWritten(), once the files are there.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &GtfsImportWindow::startWriting);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &GtfsImportWindow::reject);

    // These wait for a feed with patterns, and some of them for a chosen pattern. Cancel is left
    // out, so that a loading can be ended.
    for (QWidget *control : std::initializer_list<QWidget *>{m_filter, m_patterns, m_numberingGroup,
                                                             m_routeNumber, m_preview, m_importButton})
        control->setEnabled(false);
    resize(920, 700);
}

void GtfsImportWindow::reject()
{
    // The files are renamed together once written; a half-done write is not to be left.
    if (!m_buttons->isEnabled())
        return;
    // Without this the loader would go on reading for a window that has been dismissed.
    m_loader.cancel();
    QDialog::reject();
}

void GtfsImportWindow::onLoaded(std::shared_ptr<const LoadedFeed> feed)
{
    m_progress->setValue(m_progress->maximum());
    m_progress->hide();
    m_agency->setText(feed->summary.agencyText());
    m_validity->setText(feed->summary.validityText());
    // The choice comes first because the pattern model takes its feed from it.
    m_choice.emplace(feed, m_targetFolder);

    m_patternModel = new PatternTableModel(m_choice->feed(), this);
    m_patternFilter = new PatternFilterModel(this);
    m_patternFilter->setSourceModel(m_patternModel);
    m_patterns->setModel(m_patternFilter);
    // In the order of `unario-tool gtfs list` until a header is clicked.
    m_patterns->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Turning sorting on sorts at once by the header's indicator, so the indicator has to be
    // cleared before.
    m_patterns->setSortingEnabled(true);
    m_patterns->resizeColumnsToContents();
    // setModel() gives the view a new selection model, so the connection can only be made after
    // it.
    connect(m_patterns->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GtfsImportWindow::onPatternSelected);
    // A feed that was read but offers nothing to import ends like a failed one: the message is
    // shown and the controls stay disabled.
    if (feed->patterns.empty()) {
        onFailed(u"the feed has no trip with stops"_s);
        return;
    }
    m_filter->setEnabled(true);
    m_patterns->setEnabled(true);
    m_filter->setFocus();
    // This selection runs onPatternSelected(), which fills the rest of the window; it therefore
    // comes after the connection and after the table is enabled.
    m_patterns->selectRow(0);
}

void GtfsImportWindow::onFailed(const QString &error)
{
    m_progress->hide();
    m_status->setText(u"フィードを読み込めません: "_s + error);
}

void GtfsImportWindow::onFilterEdited(const QString &text)
{
    // Filtering out the selected row clears the selection; onPatternSelected() ignores that, so
    // the old pattern stays chosen until a row is selected again.
    m_patternFilter->setFilterText(text);
    // The row the user sees first is the one chosen, unless the chosen one is still shown.
    if (!m_patterns->selectionModel()->hasSelection() && m_patternFilter->rowCount() > 0)
        m_patterns->selectRow(0);
}

void GtfsImportWindow::onPatternSelected()
{
    const QModelIndexList rows = m_patterns->selectionModel()->selectedRows();
    // A selection emptied by the filter leaves the choice and its preview as they were.
    if (rows.isEmpty())
        return;
    // The view's row counts only what is shown, in the sorted order. If the filter leaves source
    // rows 4 and 7 in that order, view row 1 maps to 7, and 7 is what choosePattern() needs.
    m_choice->choosePattern(static_cast<size_t>(m_patternFilter->mapToSource(rows.front()).row()));
    m_routeNumber->setText(m_choice->routeNumber());
    m_numberingGroup->setEnabled(true);
    m_routeNumber->setEnabled(true);
    m_preview->setEnabled(true);
    // The numbering buttons, the warnings and the preview all read m_choice, so they are refreshed
    // only after the pattern is chosen.
    showNumberings();
    showRouteState();
    showPreview();
}

void GtfsImportWindow::onNumberingToggled()
{
    // Nothing can be chosen before a feed is loaded and a pattern picked.
    if (!m_choice || !m_choice->hasPattern())
        return;
    for (size_t i = 0; i < m_numberingButtons.size(); ++i) {
        // One click toggles two buttons, the one going off and the one going on, and both signals
        // arrive here. Comparing with the current choice makes the files and preview be redone
        // once, not twice.
        if (m_numberingButtons[i]->isChecked() && TicketNumberingChoice::Numberings[i] != m_choice->numbering()) {
            m_choice->chooseNumbering(TicketNumberingChoice::Numberings[i]);
            showRouteState();
            showPreview();
        }
    }
}

void GtfsImportWindow::onRouteNumberEdited(const QString &text)
{
    // The field is enabled only once a pattern is selected, so m_choice exists here. The preview
    // is left alone; only the warning and the import button follow the number.
    m_choice->setRouteNumber(text);
    showRouteState();
}

void GtfsImportWindow::showNumberings()
{
    const TicketNumberingChoice &numberings = m_choice->numberings();
    QStringList notes;
    for (size_t i = 0; i < m_numberingButtons.size(); ++i) {
        const auto numbering = TicketNumberingChoice::Numberings[i];
        QRadioButton *button = m_numberingButtons[i];
        // Setting the check mark from the program would otherwise signal like a click. A button
        // that goes off because another goes on can still signal, but by then the checked one
        // equals the choice and onNumberingToggled() does nothing.
        const QSignalBlocker quiet(button);
        // The first button with 12 tickets reads its name followed by "(&1)（12枚）", and the
        // ampersand makes Alt+1 select it.
        button->setText(TicketNumberingChoice::name(numbering) + u"(&" + QString::number(i + 1) + u")（"
                        + QString::number(numberings.ticketCount(numbering)) + u"枚）");
        // A numbering that does not fit cannot be picked, and its label goes into the note below
        // the buttons.
        button->setEnabled(numberings.fits(numbering));
        button->setChecked(numbering == m_choice->numbering());
        if (!numberings.fits(numbering))
            notes.append(numberings.label(numbering));
    }
    m_numberingNote->setText(notes.join(u'\n'));
}

void GtfsImportWindow::showRouteState()
{
    const QString replacement = m_choice->replacementWarning();
    const QString blocker = m_choice->whyNotWritable();
    // One label serves both messages, and a reason that prevents writing goes before the warning
    // about a route being replaced.
    m_replacement->setText(blocker.isEmpty() ? replacement : blocker);
    m_importButton->setEnabled(blocker.isEmpty());
}

void GtfsImportWindow::setModel(QTableView *view, QAbstractItemModel *model)
{
    QAbstractItemModel *old = view->model();
    // The view does not own its model, and the window as parent would keep each old one until it
    // closes. The view lets go of the old model before it is deleted; on the first call there is
    // none, and deleting null does nothing.
    view->setModel(model);
    delete old;
}

void GtfsImportWindow::showPreview()
{
    const GtfsRouteImport::Files &files = m_choice->files();
    setModel(m_fareMatrix, new FarePreviewModel(files.fareFile, files.ticketCount, files.missingFares, this));
    fitColumnsToHeaders(m_fareMatrix, u"00000"_s);
    auto *stops = new StopListModel(files.fareFile, files.readings, this);
    setModel(m_stopList, stops);
    fitStopColumns(m_stopList);
    // Set before the check starts, so that its answer goes to the list now shown.
    m_doubtedList = stops;
    if (m_readingDoubts)
        m_doubting.setFuture(QtConcurrent::run(m_readingDoubts, stops->names(), files.readings));
    m_warnings->clear();
    if (!files.error.isEmpty())
        m_warnings->addItem(u"読み込めません: "_s + files.error);
    m_warnings->addItems(files.warnings);
    // The error line counts too: an error and two warnings show as 3.
    const int count = m_warnings->count();
    m_preview->setTabText(2, count == 0 ? u"注意"_s : u"注意（"_s + QString::number(count) + u"）");
}

void GtfsImportWindow::startWriting()
{
    // Asked again at this point, so that the writing does not rest on the button's state alone.
    if (!m_choice || !m_choice->whyNotWritable().isEmpty())
        return;
    // The question appears only when a route would be replaced, and any answer but Yes leaves
    // everything as it was.
    if (m_choice->replacesRoute()
        && m_messages.ask(this, m_choice->replacementWarning() + u"\nよろしいですか？",
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, windowTitle())
            != QMessageBox::Yes)
        return;
    // reject() looks at this state, so from here until onWritten() the window cannot be dismissed.
    // It has to come before the writing starts.
    m_buttons->setEnabled(false);
    m_status->clear();
    // The number field stays editable during the writing, so the number written is kept for
    // onWritten() to report.
    m_writtenRoute = m_choice->routeNumber();
    // The arguments are copied for the other thread, so a pattern chosen meanwhile does not change
    // what is written.
    m_writing.setFuture(QtConcurrent::run(&GtfsRouteWriter::write, m_choice->files(), m_targetFolder, m_writtenRoute));
}

void GtfsImportWindow::onWritten()
{
    m_buttons->setEnabled(true);
    // The writer's result is the reason it failed, and empty means success. After a failure the
    // buttons are enabled again, so the user can retry or cancel.
    if (const QString failure = m_writing.result(); !failure.isEmpty()) {
        m_status->setText(u"書き込めませんでした。フォルダーの中は元のままです: "_s + failure);
        return;
    }
    // Told before accept(), which closes the window and may lead to its deletion.
    Q_EMIT imported(m_writtenRoute);
    accept();
}
