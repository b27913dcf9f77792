#include "settings/options_dialog.h"

#include "resource_library/pickers.h"
#include "settings/fixed_date_text.h"
#include "settings/option_page_parts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace OptionPageParts;

namespace {

const QColor Surface{0xC0, 0xC0, 0xC0};

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

void OptionsDialog::buildTicketPage(QGroupBox *page)
{
    QVBoxLayout *layout = pageLayout(page, 3);
    m_chkUseSeiriPrev = named(new QCheckBox(QStringLiteral("整理券プレビュー機能を使用する"), page),
                              QStringLiteral("chkUseSeiriPrev"));
    layout->addWidget(m_chkUseSeiriPrev);

    m_Frame10 = named(new QGroupBox(QStringLiteral("整理券プラグイン設定"), page),
                      QStringLiteral("Frame10"));
    auto *plugin = new QGridLayout(m_Frame10);
    plugin->setContentsMargins(6, 2, 6, 4);
    plugin->setHorizontalSpacing(6);
    plugin->setVerticalSpacing(2);
    plugin->addWidget(label(QStringLiteral("整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）："),
                            m_Frame10, QStringLiteral("Label2")),
                      0, 0, 1, 2);
    m_txtSeiriPlgDir = named(new QLineEdit(m_Frame10), QStringLiteral("txtSeiriPlgDir"));
    QPushButton *pick = browseButton(QStringLiteral("Command1"), m_Frame10);
    // Marlett's "r", the cross of a close box.
    auto *clear = named(new QPushButton(QStringLiteral("×"), m_Frame10), QStringLiteral("Command11"));
    clear->setAutoDefault(false);
    clear->setFixedWidth(26);
    connect(clear, &QPushButton::clicked, this, &OptionsDialog::Command11_Click);
    QHBoxLayout *path = row(2);
    path->addWidget(m_txtSeiriPlgDir, 1);
    path->addWidget(pick);
    path->addWidget(clear);
    plugin->addLayout(path, 1, 0, 1, 2);
    plugin->addWidget(label(QStringLiteral("上記プラグインのプロパティ："), m_Frame10,
                            QStringLiteral("Label11")),
                      2, 0);
    plugin->addWidget(label(QStringLiteral("上記プラグインの特記事項："), m_Frame10,
                            QStringLiteral("Label13")),
                      2, 1);
    m_List1 = named(new QListWidget(m_Frame10), QStringLiteral("List1"));
    m_txtPlginComment = named(new QPlainTextEdit(m_Frame10), QStringLiteral("txtPlginComment"));
    m_txtPlginComment->setReadOnly(true);
    m_txtPlginComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette grey = m_txtPlginComment->palette();
    grey.setColor(QPalette::Base, Surface);
    m_txtPlginComment->setPalette(grey);
    for (QWidget *box : {static_cast<QWidget *>(m_List1), static_cast<QWidget *>(m_txtPlginComment)})
        box->setFixedHeight(72);
    plugin->addWidget(m_List1, 3, 0);
    plugin->addWidget(m_txtPlginComment, 3, 1);
    layout->addWidget(m_Frame10);

    m_Frame7 = named(new QGroupBox(QStringLiteral("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"), page),
                     QStringLiteral("Frame7"));
    auto *date = new QVBoxLayout(m_Frame7);
    date->setContentsMargins(6, 2, 6, 4);
    date->setSpacing(2);
    const std::array<QString, 3> dateCaptions{
        QStringLiteral("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"),
        QStringLiteral("システムの日付を使用（系統設定した時点の日付を保持）"),
        QStringLiteral("右記の日付に固定"),
    };
    for (int i = 0; i < 3; ++i)
        m_Option4[at(i)] = named(new QRadioButton(dateCaptions.at(at(i)), m_Frame7),
                                 indexed(u"Option4", i));
    optionGroup(this, {m_Option4[0], m_Option4[1], m_Option4[2]});
    m_Option4[0]->setChecked(true);
    date->addWidget(m_Option4[0]);
    date->addWidget(m_Option4[1]);
    QLabel *kept = note(QStringLiteral("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで整理券の日付変更を行いません。"),
                        m_Frame7, QStringLiteral("Label14"));
    kept->setContentsMargins(20, 0, 0, 0);
    date->addWidget(kept);
    m_Label10 = named(new QLabel(m_Frame7), QStringLiteral("Label10"));
    m_Label10->setFrameShape(QFrame::Panel);
    m_Label10->setFrameShadow(QFrame::Sunken);
    m_Label10->setAlignment(Qt::AlignCenter);
    m_Label10->setMinimumWidth(90);
    auto *pickDate = named(new QPushButton(QStringLiteral("日付選択..."), m_Frame7),
                           QStringLiteral("Command7"));
    pickDate->setAutoDefault(false);
    connect(pickDate, &QPushButton::clicked, this, &OptionsDialog::Command7_Click);
    QHBoxLayout *fixed = row(6);
    fixed->addWidget(m_Option4[2]);
    fixed->addWidget(m_Label10);
    fixed->addWidget(pickDate);
    fixed->addStretch();
    date->addLayout(fixed);
    layout->addWidget(m_Frame7);
    layout->addStretch();

    for (QGroupBox *frame : {m_Frame10, m_Frame7}) {
        keepPlaceWhenHidden(frame);
        frame->setEnabled(false);
        frame->hide();
    }
    connect(m_chkUseSeiriPrev, &QCheckBox::toggled, this, &OptionsDialog::showPluginFrames);
}

void OptionsDialog::showPluginFrames()
{
    const bool used = m_chkUseSeiriPrev->isChecked();
    for (QGroupBox *frame : {m_Frame10, m_Frame7}) {
        frame->setEnabled(used);
        frame->setVisible(used);
    }
}

void OptionsDialog::Command7_Click()
{
    SystemTime date;
    if (m_pickers.pickDate(this, date) != 0)
        m_Label10->setText(fixedDateText(date));
}

void OptionsDialog::Command11_Click()
{
    m_txtSeiriPlgDir->clear();
    m_List1->clear();
    m_txtPlginComment->clear();
}
