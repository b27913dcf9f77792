/*
 * Builds the options dialog's frame and keeps its controls in step with the current settings. The
 * constructor makes the pages, fills their lists, starts watching the controls and then shows the
 * settings; later changes to the settings come back through the changed signal. The page buttons
 * drive the page stack, so code that wants a page in front checks its button. edit runs the dialog
 * modally, and reject is turned into accept, so it ends the same way however the user closes it.
 */
#include "settings/options_dialog.h"

#include "controls/segment_digit.h"
#include "resource_library/pickers.h"
#include "resource_library/system_faces.h"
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

OptionsDialog::OptionsDialog(Pickers &pickers, CurrentSettings &current, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_pickers(pickers)
    , m_current(current)
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("オプション"));
    setFixedSize(DialogSize);
    // The pages are laid out for this face's narrow kana.
    QFont face(systemFace(QStringLiteral("ＭＳ Ｐゴシック")));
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

    // The order matters: the lists need the widgets that buildFrame makes, and showSettings needs
    // entries to select from. Filling the lists before watchControls keeps their starting
    // selections from being written into the settings.
    buildFrame();
    fillLists();
    watchControls();
    showSettings(m_current.value());
    showPluginDescription(m_current.value().ticketPreview.pluginPath);
    // A change signalled while the controls are being filled is not answered with another
    // showSettings, which would start over inside the first.
    connect(&m_current, &CurrentSettings::changed, this, [this] {
        if (!m_showingSettings)
            showSettings(m_current.value());
    });
}

// Each pass of the loop makes a button and a frame under the same number, which is also the
// frame's index in m_pages. That is why the button's handler can switch pages by i.
void OptionsDialog::buildFrame()
{
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    m_pages = new QStackedWidget(this);
    auto *pageButtons = new QButtonGroup(this);
    for (int i = 0; i < PageCount; ++i) {
        const PageCaption &caption = PageCaptions.at(at(i));
        auto *button = named(new PageButton(QString::fromUtf16(caption.button), this),
                             indexedName(u"Option1", i));
        buttons->addWidget(button);
        pageButtons->addButton(button);
        m_pageButtons[at(i)] = button;
        // toggled also fires for the button that is released, so only the one going down switches
        // the page.
        connect(button, &QPushButton::toggled, this, [this, i](bool checked) {
            if (checked)
                m_pages->setCurrentIndex(i);
        });

        auto *frame = named(new QGroupBox(QString::fromUtf16(caption.frame), m_pages),
                            indexedName(u"Frame1", i));
        m_pages->addWidget(frame);
        m_pageFrames[at(i)] = frame;
    }
    buttons->addStretch();
    // All six pages are built at once, because the constructor goes on to fill and read controls
    // on pages that have not been in front yet.
    buildFoldersPage(m_pageFrames[0]);
    buildPanelPage(m_pageFrames[1]);
    buildDigitsPage(m_pageFrames[2]);
    buildStripPage(m_pageFrames[3]);
    buildSoundsPage(m_pageFrames[4]);
    buildTicketPage(m_pageFrames[5]);
    m_pageButtons[0]->setChecked(true);

    m_okButton = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("Command4"));
    // Push buttons in a QDialog are auto-default, so Enter in a text box could otherwise press OK
    // and close the dialog.
    m_okButton->setAutoDefault(false);
    m_okButton->setMinimumWidth(88);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    QHBoxLayout *bottom = row();
    bottom->addStretch();
    bottom->addWidget(m_okButton);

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
    m_previewCell->setSizeClass(0);
    // The first four lists choose a cell, 1 to 60. The fifth chooses a column and is filled below
    // with 1 to 150, like the stepping column list.
    for (int i = 0; i <= 3; ++i) {
        m_infoDigitLists[at(i)]->addItems(numberEntries(60));
        m_infoDigitLists[at(i)]->setCurrentIndex(0);
    }
    for (QComboBox *columns : {m_steppingColumnList, m_infoDigitLists[4]}) {
        columns->addItems(numberEntries(150));
        columns->setCurrentIndex(0);
    }
    fillNumberingStyles();
    m_fixedDateLabel->setText(fixedDateText(SystemTime::fromDate(QDate::currentDate())));
}

void OptionsDialog::fillNumberingStyles()
{
    m_numberingStyleList->addItems(numberingStyleEntries());
    m_numberingStyleList->setCurrentIndex(0);
}

QString OptionsDialog::pickFolder()
{
    return m_pickers.pickFolder(this, QStringLiteral("フォルダーを選択してください"));
}

ColorButton *OptionsDialog::colorButton(const QString &name, quint32 initial, QWidget *parent)
{
    auto *button = named(new ColorButton(parent), name);
    button->setBackColor(initial);
    connect(button, &QPushButton::clicked, this, [this, button] { pickColor(button); });
    return button;
}

void OptionsDialog::pickColor(ColorButton *button)
{
    // The picker works on a copy, so a result of 0 leaves the button's colour as it was.
    quint32 colour = button->backColor();
    if (m_pickers.pickColor(this, colour, m_current.customColors()) != 0)
        button->setBackColor(colour);
}

// The button shares target's parent, so target must already have one. The handler copies filter
// and title but holds only a pointer to target, which must live as long as the button can be
// clicked.
QPushButton *OptionsDialog::fileButton(const QString &name, QLineEdit *target,
                                       const QString &filter, const QString &title)
{
    QPushButton *button = browseButton(name, target->parentWidget());
    connect(button, &QPushButton::clicked, this, [this, target, filter, title] {
        const QString path = m_pickers.pickFile(this, 0, filter, QString(), title);
        // An empty path keeps the text that was there.
        if (!path.isEmpty())
            target->setText(path);
    });
    return button;
}

// Only checks the button; its toggled handler brings the page forward. A page outside 0 to 5
// throws std::out_of_range: -1, for instance, becomes a huge index.
void OptionsDialog::showPage(int page)
{
    m_pageButtons.at(at(page))->setChecked(true);
}

void OptionsDialog::edit()
{
    // Shown again, Qt would place it anew from window frames it knows only now, a title bar
    // lower than the last time; it opens where it was.
    if (m_lastPlace)
        move(*m_lastPlace);
    showSettings(m_current.value());
    exec();
    // exec returns once the dialog is closed. pos and move both count the window frame, so the
    // saved place can be given back as it is.
    m_lastPlace = pos();
}

// accepted() is therefore emitted on these ways out too, which whoever applies the look to the
// panel depends on.
void OptionsDialog::reject()
{
    accept();
}
