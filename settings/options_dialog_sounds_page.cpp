/*
 * Builds the sounds page: two rows for fixed sounds, then two groups in a stacked widget, shown
 * one at a time by toggle buttons. SoundGroups supplies captions and numbers, and
 * buildSoundGroup() turns one entry into a frame. soundRow() makes each path edit and files it
 * under its sound index in m_soundEdits, where soundPath() and the settings code look it up. Group
 * index 0 is announcements and 1 is stepping.
 */
#include "settings/options_dialog.h"

#include "settings/option_page_parts.h"
#include "settings/wrapped_radio_button.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace OptionPageParts;

namespace {

// What each sound group holds, Frame2(0) before announcements and Frame2(1) for stepping.
struct SoundGroup
{
    const char16_t *caption;
    const char16_t *toggle;
    // Synchronous becomes play option 0 and asynchronous option 1; the sound rules read option 0
    // as waiting for the end.
    const char16_t *syncOption;
    const char16_t *asyncOption;
    int always;          // Option2 index of "always this sound"
    int alwaysSound;     // its txtSelectSound index
    const char16_t *byData;
    int firstDataSound;  // txtSelectSound index for "1"; "2" and "3" follow
};

// Sound indexes must not overlap, since each names a place in m_soundEdits. The fixed rows take 0
// and 1, announcements 3 and 4 to 6, stepping 7 and 8 to 10. Likewise Option2 takes 2 and 3 for
// announcements, 0 and 1 for stepping.
constexpr std::array<SoundGroup, 2> SoundGroups{{
    {u"放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。",
     u"放送前のサウンド...", u"同期再生(サウンドが完全に再生された後で放送開始)",
     u"非同期再生(サウンドを再生しながら放送開始)", 2, 3,
     u"放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす（フラグの内容が1～3以外の場合はサウンドは鳴りません）",
     4},
    {u"送り・戻し時のサウンド", u"送り・戻し時のサウンド...",
     u"同期再生(サウンドが完全に再生された後で運賃切り替え)",
     u"非同期再生(サウンドを再生しながら運賃切り替え)", 0, 7,
     u"運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）",
     8},
}};

constexpr int DataIndent = 20;

} // namespace

void OptionsDialog::buildSoundsPage(QGroupBox *page)
{
    QVBoxLayout *layout = pageLayout(page, 3);

    auto *fixed = new QGridLayout;
    fixed->setHorizontalSpacing(4);
    fixed->setVerticalSpacing(3);
    const std::array<QString, 2> fixedCaptions{QStringLiteral("系統設定時のサウンド："),
                                               QStringLiteral("リセット時のサウンド：")};
    for (int i = 0; i < 2; ++i) {
        fixed->addWidget(label(fixedCaptions.at(at(i)), page), i, 0);
        fixed->addLayout(soundRow(i, page), i, 1);
    }
    layout->addLayout(fixed);

    // The stack must exist first because buildSoundGroup() makes its frames children of it. Frames
    // are added in index order, so the stack's page number equals the group index the toggles use.
    m_soundGroups = new QStackedWidget(page);
    for (int i = 0; i < 2; ++i) {
        m_soundGroupFrames[at(i)] = buildSoundGroup(i);
        m_soundGroups->addWidget(m_soundGroupFrames[at(i)]);
    }

    QHBoxLayout *toggles = row(2);
    // Stepping comes first on screen, but each button keeps its group index.
    for (int i : {1, 0}) {
        auto *toggle = named(new QPushButton(QString::fromUtf16(SoundGroups.at(at(i)).toggle), page),
                             indexedName(u"Option5", i));
        toggle->setCheckable(true);
        toggle->setAutoDefault(false);
        m_soundGroupButtons[at(i)] = toggle;
        connect(toggle, &QPushButton::toggled, this, [this, i](bool checked) {
            // The button going up signals too; acting on that could bring back the group just
            // left.
            if (checked)
                m_soundGroups->setCurrentIndex(i);
        });
        toggles->addWidget(toggle);
    }
    optionGroup(this, {m_soundGroupButtons[0], m_soundGroupButtons[1]});
    toggles->addStretch();
    // Checked after the connections, so this also moves the stack from page 0 to stepping.
    m_soundGroupButtons[1]->setChecked(true);
    layout->addSpacing(3);
    layout->addLayout(toggles);
    layout->addWidget(m_soundGroups, 1);
}

QHBoxLayout *OptionsDialog::soundRow(int index, QWidget *parent)
{
    auto *path = named(new QLineEdit(parent), indexedName(u"txtSelectSound", index));
    // A second row with the same index would replace this pointer, and the earlier edit would no
    // longer be read.
    m_soundEdits[at(index)] = path;
    QPushButton *browse =
        fileButton(indexedName(u"cmdSelectSound", index), path,
                   pickerFilter({u"Waveサウンド(*.wav)", u"*.wav", u"MP3サウンド(*.mp3)", u"*.mp3",
                                 u"MIDIシーケンス(*.mid)", u"*.mid"}),
                   QStringLiteral("サウンドの選択"));
    return pathRow(path, {browse});
}

QGroupBox *OptionsDialog::buildSoundGroup(int index)
{
    const SoundGroup &group = SoundGroups.at(at(index));
    auto *frame = named(new QGroupBox(QString::fromUtf16(group.caption), m_soundGroups),
                        indexedName(u"Frame2", index));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);

    auto *how = new QGroupBox(QStringLiteral("再生方法"), frame);
    auto *howLayout = new QVBoxLayout(how);
    howLayout->setContentsMargins(6, 0, 6, 2);
    howLayout->setSpacing(0);
    // A reference, so the buttons go straight into the member array of this group.
    std::array<QRadioButton *, 2> &playing = index == 0 ? m_announcementPlayOptions : m_steppingPlayOptions;
    const QString playingName = index == 0 ? QStringLiteral("Option7") : QStringLiteral("Option6");
    playing[0] = named(new QRadioButton(QString::fromUtf16(group.syncOption), how),
                       indexedName(playingName, 0));
    playing[1] = named(new QRadioButton(QString::fromUtf16(group.asyncOption), how),
                       indexedName(playingName, 1));
    optionGroup(this, {playing[0], playing[1]});
    // Stepping plays on while the fares change; announcements wait for their sound.
    playing[index == 0 ? 0 : 1]->setChecked(true);
    howLayout->addWidget(playing[0]);
    howLayout->addWidget(playing[1]);
    layout->addWidget(how);

    auto *always = named(new QRadioButton(QStringLiteral("常に右記のサウンドを鳴らす"), frame),
                         indexedName(u"Option2", group.always));
    // Place 0 is the fixed sound and place 1 the choice by data; the sound rules and the settings
    // code depend on this order.
    m_soundChoiceOptions[at(index)][0] = always;
    QHBoxLayout *alwaysLine = row();
    alwaysLine->addWidget(always);
    alwaysLine->addLayout(soundRow(group.alwaysSound, frame), 1);
    layout->addLayout(alwaysLine);

    // The caption is long, and a plain QRadioButton does not wrap its text. The option number is
    // the one after the fixed option, for example 3 after 2.
    auto *byData = named(new WrappedRadioButton(QString::fromUtf16(group.byData), frame),
                         indexedName(u"Option2", group.always + 1));
    m_soundChoiceOptions[at(index)][1] = byData;
    layout->addWidget(byData);
    optionGroup(this, {always, byData});
    always->setChecked(true);

    auto *data = new QGridLayout;
    data->setContentsMargins(DataIndent, 0, 0, 0);
    data->setHorizontalSpacing(4);
    data->setVerticalSpacing(2);
    // The next free grid row. Stepping uses row 0 for the column list, so its values land in rows
    // 1 to 3; for announcements they take rows 0 to 2.
    int line = 0;
    if (index == 1) {
        m_steppingColumnList = named(new QComboBox(frame), QStringLiteral("Combo1"));
        m_steppingColumnList->setMinimumWidth(58);
        QHBoxLayout *column = row(4);
        column->addWidget(label(QStringLiteral("運賃データの"), frame));
        column->addWidget(m_steppingColumnList);
        column->addWidget(label(QStringLiteral("列目"), frame));
        column->addWidget(label(QStringLiteral("のデータが、"), frame));
        column->addStretch();
        data->addLayout(column, line++, 0, 1, 2);
    }
    for (int value = 1; value <= 3; ++value) {
        data->addWidget(label(u"「" + QString::number(value) + u"」の場合", frame), line, 0);
        // The index counts on from the first: for announcements value 3 gives 4 + 3 - 1 = 6. The
        // row number moves on here, after the label has used it, so both share a row.
        data->addLayout(soundRow(group.firstDataSound + value - 1, frame), line++, 1);
    }
    data->setColumnStretch(1, 1);
    layout->addLayout(data);

    if (index == 0)
        layout->addWidget(note(QStringLiteral("「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、あらかじめご了承ください。"),
                               frame, QStringLiteral("Label1(7)")));
    layout->addStretch();
    return frame;
}
