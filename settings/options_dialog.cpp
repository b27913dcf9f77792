#include "settings/options_dialog.h"

#include "resource_library/pickers.h"
#include "controls/segment_digit.h"
#include "settings/color_button.h"
#include "settings/fixed_date_text.h"
#include "settings/option_list_texts.h"
#include "settings/option_page_parts.h"
#include "settings/page_button.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace OptionPageParts;

namespace {

// 9570 × 5610 twips at 15 twips to the pixel.
constexpr QSize DialogSize{638, 374};
const QColor Surface{0xC0, 0xC0, 0xC0};
const QColor DisabledText{0x80, 0x80, 0x80};

struct PageCaption
{
    const char16_t *button;
    const char16_t *frame;
};

// The blanks in the first and last button captions are ideographic spaces: they place the
// line breaks.
constexpr std::array<PageCaption, OptionsDialog::PageCount> PageCaptions{{
    {u"運賃データと\u3000放送用データ", u"運賃データと放送用データ"},
    {u"パネルと整理券番号表示", u"パネルと整理券番号表示"},
    {u"デジタル部品と情報用数字", u"デジタル部品と情報用数字"},
    {u"停名の設定", u"停名の設定"},
    {u"サウンド", u"サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"},
    {u"\u3000\u3000整理券\u3000\u3000\u3000プレビュー", u"整理券プレビュー"},
}};

} // namespace

OptionsDialog::OptionsDialog(Pickers &pickers, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_pickers(pickers)
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("オプション"));
    setFixedSize(DialogSize);
    // The system's face, through the substitution for it where one is set up, else its stand-in
    // directly: the pages are laid out for its narrow kana.
    QFont face;
    face.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    face.setPointSize(9);
    setFont(face);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, Surface);
    surface.setColor(QPalette::Button, Surface);
    // The style's own grey for disabled text would vanish into this background.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        surface.setColor(QPalette::Disabled, role, DisabledText);
    setPalette(surface);
    setAutoFillBackground(true);

    buildFrame();
    fillLists();
}

void OptionsDialog::buildFrame()
{
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    m_pages = new QStackedWidget(this);
    auto *pageButtons = new QButtonGroup(this);
    for (int i = 0; i < PageCount; ++i) {
        const PageCaption &caption = PageCaptions.at(at(i));
        auto *button = named(new PageButton(QString::fromUtf16(caption.button), this),
                             indexed(u"Option1", i));
        buttons->addWidget(button);
        pageButtons->addButton(button);
        m_Option1[at(i)] = button;
        connect(button, &QPushButton::toggled, this, [this, i](bool checked) {
            if (checked)
                m_pages->setCurrentIndex(i);
        });

        auto *frame = named(new QGroupBox(QString::fromUtf16(caption.frame), m_pages),
                            indexed(u"Frame1", i));
        m_pages->addWidget(frame);
        m_Frame1[at(i)] = frame;
    }
    buttons->addStretch();
    buildFoldersPage(m_Frame1[0]);
    buildPanelPage(m_Frame1[1]);
    buildDigitsPage(m_Frame1[2]);
    buildStripPage(m_Frame1[3]);
    buildSoundsPage(m_Frame1[4]);
    buildTicketPage(m_Frame1[5]);
    m_Option1[0]->setChecked(true);

    m_Command4 = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("Command4"));
    m_Command4->setAutoDefault(false);
    m_Command4->setMinimumWidth(88);
    connect(m_Command4, &QPushButton::clicked, this, &OptionsDialog::Command4_Click);
    QHBoxLayout *bottom = row();
    bottom->addStretch();
    bottom->addWidget(m_Command4);

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(m_pages, 1);
    right->addLayout(bottom);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(buttons);
    layout->addLayout(right, 1);
}

void OptionsDialog::fillLists()
{
    m_M_Degit1->setSizeClass(0);
    for (int i = 0; i <= 3; ++i) {
        m_Combo4[at(i)]->addItems(numberEntries(60));
        m_Combo4[at(i)]->setCurrentIndex(0);
    }
    for (QComboBox *columns : {m_Combo1, m_Combo4[4]}) {
        columns->addItems(numberEntries(150));
        columns->setCurrentIndex(0);
    }
    fillNumberingStyles();
    m_Label10->setText(fixedDateText(SystemTime::fromDate(QDate::currentDate())));
}

void OptionsDialog::fillNumberingStyles()
{
    m_Combo2->addItems(numberingStyleEntries());
    m_Combo2->setCurrentIndex(0);
}

QLineEdit *OptionsDialog::txtSelectSound(int index) const
{
    Q_ASSERT(index != 2);
    return m_txtSelectSound.at(at(index));
}

QString OptionsDialog::pickFolder(const QString &)
{
    return m_pickers.pickFolder(this, QStringLiteral("フォルダーを選択してください"));
}

void OptionsDialog::pickColor(ColorButton *objBtn)
{
    quint32 colour = objBtn->backColor();
    if (m_pickers.pickColor(this, colour, m_customColors) != 0)
        objBtn->setBackColor(colour);
}

void OptionsDialog::pickFile(QLineEdit *target, const QString &filter, const QString &title)
{
    const QString path = m_pickers.pickFile(this, 0, filter, QString(), title);
    if (!path.isEmpty())
        target->setText(path);
}

void OptionsDialog::reject()
{
}

void OptionsDialog::Command4_Click()
{
    applyToPanel();
    accept();
}
