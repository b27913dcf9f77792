/*
 * Builds the page for the two data folders, each with a path edit, a browse button and a button
 * that opens the folder in the file manager. Index 0 is the fare data and index 1 the announcement
 * data, the order in which the folder queries and the settings code read the edits.
 */
#include "settings/options_dialog.h"

#include "settings/option_page_parts.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

using namespace OptionPageParts;

void OptionsDialog::buildFoldersPage(QGroupBox *page)
{
    const std::array<QString, 2> captions{
        QStringLiteral("運賃データ(*.hy3)のあるフォルダー："),
        QStringLiteral("放送用データ(*****Tp.csv)のあるフォルダー："),
    };
    const std::array<QString, 2> openCaptions{
        QStringLiteral("上記運賃データの場所をエクスプローラで開く"),
        QStringLiteral("上記放送用データの場所をエクスプローラで開く"),
    };
    QVBoxLayout *layout = pageLayout(page, 4);
    for (int i = 0; i < 2; ++i) {
        layout->addWidget(label(captions.at(at(i)), page, indexedName(u"Label3", i)));

        auto *folder = named(new QLineEdit(page), indexedName(u"Text2", i));
        m_folderEdits[at(i)] = folder;
        QPushButton *browse = browseButton(indexedName(u"Command3", i), page);
        connect(browse, &QPushButton::clicked, this, [this, folder] {
            // An empty result leaves the edit as it was.
            const QString path = pickFolder();
            if (!path.isEmpty())
                folder->setText(path);
        });
        layout->addLayout(pathRow(folder, {browse}, 4));

        auto *open = named(new QPushButton(openCaptions.at(at(i)), page), indexedName(u"Command10", i));
        // In a dialog a push button is auto-default unless told otherwise, and Enter in a path
        // edit could then press it.
        open->setAutoDefault(false);
        // Whether a file manager came up is not ours to check.
        connect(open, &QPushButton::clicked, this,
                [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder->text())); });
        QHBoxLayout *openLine = row();
        openLine->addStretch();
        openLine->addWidget(open);
        layout->addLayout(openLine);
        layout->addSpacing(14);
    }
    layout->addStretch();
}
