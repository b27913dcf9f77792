/*
 * Asks the user for a folder, file, colour or date in modal Qt dialogs that live only for the
 * call. The three path pickers differ just in how they set up a QFileDialog; all end in
 * pickedPath, which runs it and screens the result. The colour and date pickers return 0 on cancel
 * and otherwise write the choice through their reference.
 */
#include "resource_library/qt_pickers.h"

#include "platform/windows_color.h"
#include "resource_library/japanese_file_list.h"
#include "resource_library/name_filters.h"
#include "resource_library/storable_path.h"

#include <QCalendarWidget>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A refused path comes back empty, just like a cancel, so the caller cannot tell the two apart;
// the user has already seen the reason.
QString keepableOrEmpty(QWidget *owner, const QString &path)
{
    if (path.isEmpty())
        return {};
    if (const std::optional<QString> message = unstorablePathMessage(path)) {
        QMessageBox::warning(owner, QStringLiteral("ユナリオ"), *message);
        return {};
    }
    return path;
}

QString pickedPath(QWidget *owner, QFileDialog &dialog)
{
    // The dialog owns the proxy and deletes it. Only Qt's own dialog uses a proxy model, so each
    // caller turns the native one off.
    dialog.setProxyModel(new JapaneseFileList(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, which then passes through as no choice.
    return keepableOrEmpty(owner, dialog.selectedFiles().value(0));
}

} // namespace

QString QtPickers::pickFolder(QWidget *owner, const QString &title)
{
    QFileDialog dialog(owner, title);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    return pickedPath(owner, dialog);
}

// The flags parameter is left unnamed because it has no effect here.
QString QtPickers::pickFile(QWidget *owner, int, const QString &filter,
                              const QString &initialName, const QString &title)
{
    QFileDialog dialog(owner, title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Without a usable filter the dialog keeps its default and shows all files.
    if (const QStringList filters = toQtNameFilters(filter); !filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);
    return pickedPath(owner, dialog);
}

QString QtPickers::pickNewFile(QWidget *owner, const QString &filter, const QString &initialName,
                               const QString &title)
{
    QFileDialog dialog(owner, title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    // Save mode makes Qt ask before an existing file is chosen for replacement, and AnyFile below
    // allows a name that does not exist yet.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (const QStringList filters = toQtNameFilters(filter); !filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);
    return pickedPath(owner, dialog);
}

qint32 QtPickers::pickColor(QWidget *owner, quint32 &colour, CustomColors &block)
{
    // Qt keeps one set of custom colours for the whole process, so the caller's are loaded before
    // the dialog opens and read back after it closes.
    const std::array<QColor, CustomColors::ColorCount> before = block.qColors();
    for (int i = 0; i < CustomColors::ColorCount; ++i)
        QColorDialog::setCustomColor(i, before[static_cast<size_t>(i)]);

    QColorDialog dialog(fromWindowsColor(colour), owner);
    dialog.setWindowTitle(QStringLiteral("色の設定"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool chosen = dialog.exec() == QDialog::Accepted;

    std::array<QColor, CustomColors::ColorCount> after;
    for (int i = 0; i < CustomColors::ColorCount; ++i)
        after[static_cast<size_t>(i)] = QColorDialog::customColor(i);
    // Done before the result is checked, so custom colours edited in the dialog are kept even on
    // cancel, while colour stays as it was.
    block.setQColors(after);
    if (!chosen)
        return 0;
    colour = toWindowsColor(dialog.selectedColor());
    return 1;
}

qint32 QtPickers::pickDate(QWidget *owner, SystemTime &date)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("日付の選択"));
    auto *calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName(QStringLiteral("calendar"));
    // A record that names no date, such as an all-zero one, opens the calendar on today.
    calendar->setSelectedDate(date.date().isValid() ? date.date() : QDate::currentDate());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double click or Enter on a day confirms it just as the OK button does.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // Replaces the whole record, so a time of day it held is reset to midnight. On cancel the
    // record is left alone.
    date = SystemTime::fromDate(calendar->selectedDate());
    return 1;
}
