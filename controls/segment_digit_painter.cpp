#include "controls/segment_digit_painter.h"

#include "controls/digit_fonts.h"
#include "controls/digit_size_class.h"
#include "controls/segment_digit_text.h"
#include "platform/windows_color.h"

#include <QFontMetricsF>
#include <QPainter>

QString segmentDigitDrawnText(const QString &text)
{
    QString drawn = text;
    drawn.replace(u' ', u'!');
    return drawn;
}

QImage paintSegmentDigit(const SegmentDigitValues &values, QSize size, qreal devicePixelRatio,
                         DigitDrawingVariant variant)
{
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    // A cell laid out to nothing has nothing to draw.
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(fromWindowsColor(values.BackColor));

    const DigitFonts::Face face = DigitFonts::face(values.faceStyle, variant.DigitBold,
                                                   DigitSizeClass::of(values.sizeClass));
    QFont font = face.font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() + variant.CharExtra);
    const QString text = segmentDigitDrawnText(SegmentDigitText::format(
        values.Value, values.ZeroMode, values.FillZero, values.Shift, values.Keta));
    const int width = qRound(QFontMetricsF(font, &image).horizontalAdvance(text));
    // The text box's top is one pixel above the cell.
    const qreal baseline = face.ascent - 1;

    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(fromWindowsColor(values.unlitColor));
    painter.drawText(QPointF(0, baseline), QString(qMax<qsizetype>(0, values.Keta), u'8'));
    painter.setPen(fromWindowsColor(values.litColor));
    painter.drawText(QPointF(size.width() - width, baseline), text);
    return image;
}
