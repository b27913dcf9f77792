/*
 * Shows the voice's values as sliders and reads them back on request. The constructor builds one
 * form row per value through addSlider(), and voice() gathers what the sliders hold at that
 * moment. The dialog stores and speaks nothing itself: the test button hands the current values
 * out through testRequested(), and after acceptance the caller asks voice() for the result.
 */
#include "announce/voice_settings_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

VoiceSettingsDialog::VoiceSettingsDialog(const VoiceSettings &voice, QWidget *parent)
    : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    // Must exist before the first addSlider(), which adds its row to it.
    m_form = new QFormLayout;
    layout->addLayout(m_form);
    m_rate = addSlider(QStringLiteral("rateSlider"), QStringLiteral("速さ"), VoiceSettings::MinimumRate,
                       VoiceSettings::MaximumRate, voice.rate);
    m_pitch = addSlider(QStringLiteral("pitchSlider"), QStringLiteral("高さ"), VoiceSettings::MinimumPitch,
                        VoiceSettings::MaximumPitch, voice.pitch);
    m_volume = addSlider(QStringLiteral("volumeSlider"), QStringLiteral("音量"),
                         VoiceSettings::MinimumVolume, VoiceSettings::MaximumVolume, voice.volume);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *test = buttons->addButton(QStringLiteral("試聴"), QDialogButtonBox::ActionRole);
    test->setObjectName(QStringLiteral("testButton"));
    // The button has ActionRole, so a click neither accepts nor rejects and the dialog stays open
    // for another try.
    connect(test, &QPushButton::clicked, this, [this] { Q_EMIT testRequested(this->voice()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QSlider *VoiceSettingsDialog::addSlider(const QString &objectName, const QString &caption, int minimum,
                                        int maximum, int value)
{
    auto *row = new QHBoxLayout;
    auto *slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(objectName);
    // The range comes before the value: a new QSlider ends at 99, so a rate of 175 set first would
    // be cut to 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setMinimumWidth(200);
    auto *shown = new QLabel(QString::number(slider->value()), this);
    shown->setObjectName(objectName + u"Value");
    // Room for four digits keeps the slider from changing its width when the value goes from 99 to
    // 100.
    shown->setMinimumWidth(shown->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    connect(slider, &QSlider::valueChanged, shown, [shown](int now) { shown->setNum(now); });
    row->addWidget(slider);
    row->addWidget(shown);
    m_form->addRow(caption, row);
    return slider;
}

VoiceSettings VoiceSettingsDialog::voice() const
{
    VoiceSettings voice;
    voice.rate = m_rate->value();
    voice.pitch = m_pitch->value();
    voice.volume = m_volume->value();
    return voice;
}

QString VoiceSettingsDialog::sampleSentence()
{
    return QStringLiteral("次は、駅前です。お降りの方はお知らせください。");
}
