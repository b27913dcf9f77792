/*
 * Builds the ticket page and handles its controls. The preview check box governs the two frames
 * below it: its toggled signal shows and enables them, and they start hidden. Picking a file
 * empties the company list in m_current, then showPlugin() reads the file and, if it describes a
 * plug-in, fills the two boxes and hands the companies and preview size to m_current. Errors go
 * through m_showError, which buildTicketPage() sets to a message box, so setErrorBox() has a
 * lasting effect only when called after it.
 */
#include "settings/options_dialog.h"

#include "resource_library/pickers.h"
#include "settings/fixed_date_text.h"
#include "settings/option_page_parts.h"
#include "settings/ticket_plugin_description.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace OptionPageParts;

namespace {

const QColor Surface{0xC0, 0xC0, 0xC0};
const QString PluginErrorTitle = QStringLiteral("プラグインロードエラー");

// The thin cross of a window's close box, drawn here since no symbol font is at hand.
QIcon crossIcon()
{
    QPixmap cross(9, 9);
    // A new QPixmap has undefined content, so it must be filled before anything is painted on it.
    cross.fill(Qt::transparent);
    QPainter painter(&cross);
    painter.setPen(QPen(Qt::black, 1.6));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLine(QPointF(1, 1), QPointF(8, 8));
    painter.drawLine(QPointF(8, 1), QPointF(1, 8));
    return QIcon(cross);
}

} // namespace

void OptionsDialog::buildTicketPage(QGroupBox *page)
{
    QVBoxLayout *layout = pageLayout(page, 3);
    m_ticketPreviewCheck = named(new QCheckBox(QStringLiteral("整理券プレビュー機能を使用する"), page),
                              QStringLiteral("chkUseSeiriPrev"));
    layout->addWidget(m_ticketPreviewCheck);

    m_pluginFrame = named(new QGroupBox(QStringLiteral("整理券プラグイン設定"), page),
                      QStringLiteral("Frame10"));
    // Rows 0 and 1 span both columns; rows 2 and 3 pair each caption with the box under it.
    auto *plugin = new QGridLayout(m_pluginFrame);
    plugin->setContentsMargins(6, 2, 6, 4);
    plugin->setHorizontalSpacing(6);
    plugin->setVerticalSpacing(2);
    plugin->addWidget(label(QStringLiteral("整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）："),
                            m_pluginFrame, QStringLiteral("Label2")),
                      0, 0, 1, 2);
    m_pluginPathEdit = named(new QLineEdit(m_pluginFrame), QStringLiteral("txtSeiriPlgDir"));
    QPushButton *pick = browseButton(QStringLiteral("Command1"), m_pluginFrame);
    connect(pick, &QPushButton::clicked, this, &OptionsDialog::pickPlugin);
    auto *clear = named(new QPushButton(m_pluginFrame), QStringLiteral("Command11"));
    clear->setIcon(crossIcon());
    clear->setToolTip(QStringLiteral("プラグインの指定を解除します"));
    // Inside a QDialog Qt makes push buttons auto-default, and Enter could then press this one and
    // clear the plug-in.
    clear->setAutoDefault(false);
    clear->setFixedWidth(26);
    connect(clear, &QPushButton::clicked, this, &OptionsDialog::clearPlugin);
    plugin->addLayout(pathRow(m_pluginPathEdit, {pick, clear}), 1, 0, 1, 2);
    plugin->addWidget(label(QStringLiteral("上記プラグインのプロパティ："), m_pluginFrame,
                            QStringLiteral("Label11")),
                      2, 0);
    plugin->addWidget(label(QStringLiteral("上記プラグインの特記事項："), m_pluginFrame,
                            QStringLiteral("Label13")),
                      2, 1);
    m_pluginPropertiesList = named(new QListWidget(m_pluginFrame), QStringLiteral("List1"));
    m_pluginRemarksEdit = named(new QPlainTextEdit(m_pluginFrame), QStringLiteral("txtPlginComment"));
    m_pluginRemarksEdit->setReadOnly(true);
    m_pluginRemarksEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The palette is changed in a copy and set back, which greys this box and leaves the list
    // beside it alone.
    QPalette grey = m_pluginRemarksEdit->palette();
    grey.setColor(QPalette::Base, Surface);
    m_pluginRemarksEdit->setPalette(grey);
    // The casts give both pointers one type, without which the braced list would have no element
    // type to deduce.
    for (QWidget *box : {static_cast<QWidget *>(m_pluginPropertiesList), static_cast<QWidget *>(m_pluginRemarksEdit)})
        box->setFixedHeight(72);
    plugin->addWidget(m_pluginPropertiesList, 3, 0);
    plugin->addWidget(m_pluginRemarksEdit, 3, 1);
    layout->addWidget(m_pluginFrame);

    m_ticketDateFrame = named(new QGroupBox(QStringLiteral("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"), page),
                     QStringLiteral("Frame7"));
    auto *date = new QVBoxLayout(m_ticketDateFrame);
    date->setContentsMargins(6, 2, 6, 4);
    date->setSpacing(2);
    // The order is that of ProgramSettings::TicketDate: 0 for AtPrint, 1 for AtRouteSet, 2 for
    // Fixed.
    const std::array<QString, 3> dateCaptions{
        QStringLiteral("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"),
        QStringLiteral("システムの日付を使用（系統設定した時点の日付を保持）"),
        QStringLiteral("右記の日付に固定"),
    };
    for (int i = 0; i < 3; ++i)
        m_ticketDateOptions[at(i)] = named(new QRadioButton(dateCaptions.at(at(i)), m_ticketDateFrame),
                                 indexedName(u"Option4", i));
    optionGroup(this, {m_ticketDateOptions[0], m_ticketDateOptions[1], m_ticketDateOptions[2]});
    m_ticketDateOptions[0]->setChecked(true);
    date->addWidget(m_ticketDateOptions[0]);
    date->addWidget(m_ticketDateOptions[1]);
    QLabel *kept = note(QStringLiteral("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで整理券の日付変更を行いません。"),
                        m_ticketDateFrame, QStringLiteral("Label14"));
    kept->setContentsMargins(20, 0, 0, 0);
    date->addWidget(kept);
    m_fixedDateLabel = named(new QLabel(m_ticketDateFrame), QStringLiteral("Label10"));
    m_fixedDateLabel->setFrameShape(QFrame::Panel);
    m_fixedDateLabel->setFrameShadow(QFrame::Sunken);
    m_fixedDateLabel->setAlignment(Qt::AlignCenter);
    m_fixedDateLabel->setMinimumWidth(90);
    auto *pickDate = named(new QPushButton(QStringLiteral("日付選択..."), m_ticketDateFrame),
                           QStringLiteral("Command7"));
    pickDate->setAutoDefault(false);
    connect(pickDate, &QPushButton::clicked, this, &OptionsDialog::pickFixedDate);
    QHBoxLayout *fixed = row(6);
    fixed->addWidget(m_ticketDateOptions[2]);
    fixed->addWidget(m_fixedDateLabel);
    fixed->addWidget(pickDate);
    fixed->addStretch();
    date->addLayout(fixed);
    layout->addWidget(m_ticketDateFrame);
    layout->addStretch();

    // The frames start in the state that belongs to an unchecked box. toggled is emitted only on a
    // change, so nothing else would hide them at the start.
    for (QGroupBox *frame : {m_pluginFrame, m_ticketDateFrame}) {
        keepPlaceWhenHidden(frame);
        frame->setEnabled(false);
        frame->hide();
    }
    connect(m_ticketPreviewCheck, &QCheckBox::toggled, this, &OptionsDialog::showPluginFrames);
    // m_showError takes the text before the title, while QMessageBox::critical() takes the title
    // first, so the two are swapped here.
    m_showError = [](QWidget *owner, const QString &text, const QString &title) {
        QMessageBox::critical(owner, title, text, QMessageBox::Ok);
    };
}

void OptionsDialog::setErrorBox(std::function<void(QWidget *, const QString &, const QString &)> show)
{
    m_showError = std::move(show);
}

// Returns false before touching anything when the file yields no description, so the boxes and
// m_current keep what they had. Otherwise the boxes are replaced, while the companies are added to
// those already in m_current.
bool OptionsDialog::showPlugin(const QString &path)
{
    const std::optional<TicketPluginDescription> plugin = describeTicketPlugin(path);
    if (!plugin)
        return false;
    m_pluginRemarksEdit->setPlainText(plugin->remarks);
    m_pluginPropertiesList->clear();
    m_pluginPropertiesList->addItems(plugin->propertyLines);
    // The companies come on top of those shown; a new choice empties them first.
    m_current.setTicketPlugin(m_current.ticketCompanies() + plugin->companies, plugin->previewSize);
    return true;
}

// Fills the two boxes without changing m_current and without reporting a file that yields no
// description. The property lines are added after those already in the list.
void OptionsDialog::showPluginDescription(const QString &path)
{
    if (const std::optional<TicketPluginDescription> plugin = describeTicketPlugin(path)) {
        m_pluginRemarksEdit->setPlainText(plugin->remarks);
        m_pluginPropertiesList->addItems(plugin->propertyLines);
    }
}

void OptionsDialog::pickPlugin()
{
    const QString path = m_pickers.pickFile(this, 0, pickerFilter({u"整理券プラグイン(*.4SP)", u"*.4SP"}),
                                            QString(), QStringLiteral("プラグインの選択"));
    // An empty path means no file was chosen, and the current plug-in stays as it is.
    if (path.isEmpty())
        return;
    // Only the companies are emptied; the preview size is passed back unchanged. With A listed and
    // a new plug-in offering B, showPlugin() then leaves B, where without this step it would leave
    // A and B.
    m_current.setTicketPlugin({}, m_current.ticketPreviewSize());
    if (showPlugin(path))
        m_pluginPathEdit->setText(path);
    else
        m_showError(this, QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"), PluginErrorTitle);
}

void OptionsDialog::showPluginFrames()
{
    const bool used = m_ticketPreviewCheck->isChecked();
    for (QGroupBox *frame : {m_pluginFrame, m_ticketDateFrame}) {
        frame->setEnabled(used);
        frame->setVisible(used);
    }
}

// A result of 0 from the picker leaves the label as it was. Otherwise the label gets the date as
// text first, and writeBack() runs with the new text in place. The choice among the three date
// buttons is not touched here.
void OptionsDialog::pickFixedDate()
{
    SystemTime date;
    if (m_pickers.pickDate(this, date) == 0)
        return;
    m_fixedDateLabel->setText(fixedDateText(date));
    writeBack();
}

void OptionsDialog::clearPlugin()
{
    m_pluginPathEdit->clear();
    m_pluginPropertiesList->clear();
    m_pluginRemarksEdit->clear();
}
