/*
 * Draws a name cell by cell into a picture kept in memory, moves that picture through the view and
 * reports each change by signal. showName ends a running scroll, lays the text out, hands the
 * pieces to drawDot16 and, for a long name, sets up a StripScroll that the clock's ticks advance.
 * The scroll calls back into moveNamePicture and storeSpeed. Text colour and font affect just the
 * cells drawn afterwards, while a new background wipes the name.
 */
#include "controls/strip_engine.h"

#include "controls/dot_copy.h"
#include "controls/strip_cell_rule.h"
#include "controls/strip_font_choice.h"
#include "controls/strip_layout.h"
#include "platform/windows_color.h"


namespace {

// The lowest byte is red: 48895 is 0x00BEFF, which gives red 255, green 190 and blue 0.
QRgb rgbOf(quint32 bgr)
{
    return fromWindowsColor(bgr).rgb();
}

// The keys and defaults of the stored form.
const QString BackColorKey = QStringLiteral("BackColor");
const QString ForeColorKey = QStringLiteral("ForeColor");
const QString SpeedKey = QStringLiteral("Speed");
const QString ScrollStartWaitKey = QStringLiteral("ScrollStartWait");
const QString ModeKey = QStringLiteral("Mode");
const QString AppearanceKey = QStringLiteral("Appearance");
const QString FontModeKey = QStringLiteral("FontMode");
const QString FontBoldKey = QStringLiteral("FontBold");
// A key missing from a bag means these values, so changing one changes how stored windows load.
// Both colours differ from those of a new engine: the background is 8421504 here against 4210752,
// the dots 48895 against 8438015.
constexpr quint32 StoredBackColor = 8421504;
constexpr quint32 StoredForeColor = 48895;
constexpr qint16 StoredSpeed = 5;
constexpr qint32 StoredScrollStartWait = 1500;
constexpr qint16 StoredMode = 2;
constexpr qint16 StoredAppearance = 1;
constexpr qint16 StoredFontMode = 0;
constexpr bool StoredFontBold = false;

template<typename T>
T readProperty(const QVariantMap &bag, const QString &key, T storedDefault)
{
    const auto value = bag.constFind(key);
    return value == bag.constEnd() ? storedDefault : value->value<T>();
}

template<typename T>
void writeProperty(QVariantMap &bag, const QString &key, T value, T storedDefault)
{
    // The bag may still hold the value of an earlier save, which would come back at the next load
    // if it stayed.
    if (value == storedDefault)
        bag.remove(key);
    else
        bag.insert(key, QVariant::fromValue(value));
}

} // namespace

StripEngine::StripEngine(std::unique_ptr<ScrollClock> clock, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(clock))
{
    eraseNamePicture(StripHeight);
}

QRgb StripEngine::backRgb() const
{
    return rgbOf(m_backColor);
}

QRgb StripEngine::dotRgb() const
{
    return rgbOf(m_foreColor);
}

void StripEngine::eraseNamePicture(int height)
{
    // A new image has undefined pixels and a kept one still shows the old name, so the fill is
    // needed either way.
    if (m_namePicture.height() != height)
        m_namePicture = QImage(NamePictureWidth, height, QImage::Format_RGB32);
    m_namePicture.fill(backRgb());
    Q_EMIT namePictureChanged();
}

void StripEngine::moveNamePicture(int top)
{
    // At speed 5 a step is 0.025 pixel, so about 40 steps share one top and just the first of them
    // emits.
    if (top == m_namePictureTop)
        return;
    m_namePictureTop = top;
    Q_EMIT namePictureMoved(top);
}

void StripEngine::stopScroll()
{
    // The clock's callback dereferences m_scroll, so the clock stops before the scroll is
    // destroyed.
    m_clock->stop();
    m_scroll.reset();
}

void StripEngine::setBackColor(quint32 value)
{
    m_backColor = value;
    eraseNamePicture(m_namePicture.height());
    Q_EMIT viewChanged();
    Q_EMIT propertyChanged(BackColorKey);
}

void StripEngine::setForeColor(quint32 value)
{
    m_foreColor = value;
    Q_EMIT propertyChanged(ForeColorKey);
}

void StripEngine::setSpeed(qint16 value)
{
    // The steps due so far go at the speed of their time; the clock then waits for the new one.
    catchUpScroll();
    storeSpeed(value);
    catchUpScroll();
}

// Kept apart from setSpeed because StripScroll::advance calls it during a tick, when speed 0
// becomes 1; setSpeed would ask for another tick from inside that one.
void StripEngine::storeSpeed(qint16 value)
{
    m_speed = value;
    Q_EMIT propertyChanged(SpeedKey);
}

void StripEngine::catchUpScroll()
{
    if (m_scroll)
        m_clock->tickNow();
}

void StripEngine::setScrollStartWait(qint32 value)
{
    m_scrollStartWait = value;
    Q_EMIT propertyChanged(ScrollStartWaitKey);
}

void StripEngine::setMode(qint16 value)
{
    m_mode = value;
    Q_EMIT propertyChanged(ModeKey);
}

void StripEngine::setAppearance(qint16 value)
{
    // The frame's height decides where a pass ends.
    catchUpScroll();
    m_appearance = value;
    eraseNamePicture(m_namePicture.height());
    m_viewSize = value != 0 ? QSize(37, 195) : QSize(35, 185);
    Q_EMIT viewChanged();
    // The clock's present wait was worked out with the old frame height.
    catchUpScroll();
    Q_EMIT propertyChanged(AppearanceKey);
}

void StripEngine::setFontMode(qint16 value)
{
    m_fontMode = value;
    Q_EMIT propertyChanged(FontModeKey);
}

void StripEngine::setFontBold(bool value)
{
    m_fontBold = value;
    Q_EMIT propertyChanged(FontBoldKey);
}

void StripEngine::drawDot16(qint32 x, qint32 y, const QString &text)
{
    if (text.isEmpty()) {
        m_cellScratch.erase();
        return;
    }
    const StripCellRule rule = stripCellRule(text, m_fontMode);
    // The face follows the text the rule gives, which can differ from the argument, as for the
    // long-vowel mark.
    const StripFont face = stripFontFor(firstCharacterCode(m_codec, rule.text), m_fontMode);
    const GlyphBitmap glyph = m_drawnCells.draw(m_cellScratch, rule.text, face, m_fontBold,
                                                rule.offset);
    copyGlyphDots(glyph, m_namePicture, QPoint(x, y), rule.transposed, dotRgb());
    Q_EMIT namePictureChanged();
}

void StripEngine::showName(const QString &text)
{
    stopScroll();
    if (text.isEmpty()) {
        eraseNamePicture(m_namePicture.height());
        moveNamePicture(0);
        return;
    }
    const StripLayout layout = layOutStripName(text, m_mode);
    // Seven cells need 7 * 32 = 224 pixels, with tops from 0 to 192, and start at the view height,
    // just below the frame. Two cells in mode 2 stand at 48 and 112 in a picture of 192.
    eraseNamePicture(layout.namePictureHeight);
    moveNamePicture(layout.scrolls ? viewHeight() : 0);
    for (const StripPiece &piece : layout.pieces)
        drawDot16(2, piece.top, piece.text);
    if (!layout.scrolls)
        return;
    // StripScroll counts its position from the view height, so the strip must already lie there.
    // During a hold the scroll exists, but resumeScroll starts its clock.
    m_scroll.emplace(*this);
    if (m_holds == 0)
        startClock();
}

void StripEngine::startClock()
{
    m_clock->start(
        [this](std::chrono::microseconds elapsed) { return m_scroll->advance(elapsed); });
}

void StripEngine::holdScroll()
{
    if (m_holds++ == 0 && m_scroll)
        m_clock->stop();
}

void StripEngine::resumeScroll()
{
    // A resume without a hold is ignored: a count of -1 would make the next hold leave the clock
    // running.
    if (m_holds == 0)
        return;
    // The clock counts from now, so the time held does not move the strip.
    if (--m_holds == 0 && m_scroll)
        startClock();
}

void StripEngine::readProperties(const QVariantMap &bag)
{
    // The fields are set directly, so loading does not report the properties as changed.
    m_backColor = readProperty(bag, BackColorKey, StoredBackColor);
    m_foreColor = readProperty(bag, ForeColorKey, StoredForeColor);
    m_speed = readProperty(bag, SpeedKey, StoredSpeed);
    m_scrollStartWait = readProperty(bag, ScrollStartWaitKey, StoredScrollStartWait);
    m_mode = readProperty(bag, ModeKey, StoredMode);
    m_appearance = readProperty(bag, AppearanceKey, StoredAppearance);
    m_fontMode = readProperty(bag, FontModeKey, StoredFontMode);
    m_fontBold = readProperty(bag, FontBoldKey, StoredFontBold);
    // A new background colour clears a picture box; no name is drawn.
    eraseNamePicture(m_namePicture.height());
    Q_EMIT viewChanged();
}

void StripEngine::writeProperties(QVariantMap &bag) const
{
    writeProperty(bag, BackColorKey, m_backColor, StoredBackColor);
    writeProperty(bag, ForeColorKey, m_foreColor, StoredForeColor);
    writeProperty(bag, SpeedKey, m_speed, StoredSpeed);
    writeProperty(bag, ScrollStartWaitKey, m_scrollStartWait, StoredScrollStartWait);
    writeProperty(bag, ModeKey, m_mode, StoredMode);
    writeProperty(bag, AppearanceKey, m_appearance, StoredAppearance);
    writeProperty(bag, FontModeKey, m_fontMode, StoredFontMode);
    writeProperty(bag, FontBoldKey, m_fontBold, StoredFontBold);
}

QVariantMap StripEngine::mainWindowProperties()
{
    return {{ForeColorKey, QVariant::fromValue(quint32{8438015})},
            {AppearanceKey, QVariant::fromValue(qint16{0})}};
}
