/*
 * Formats a value to text and paints it in two passes over the background: a row of unlit 8s from
 * the left edge, then the lit text ending at the right edge. Spaces are replaced before painting,
 * so paintSegmentDigitText expects a text that has already been through segmentDigitDrawnText.
 */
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

QString segmentDigitShownText(const SegmentDigitValues &values)
{
    return segmentDigitDrawnText(SegmentDigitText::format(values.Value, values.ZeroMode,
                                                          values.FillZero, values.Shift,
                                                          values.Keta));
}

QImage paintSegmentDigit(const SegmentDigitValues &values, QSize size, qreal devicePixelRatio,
                         DigitDrawingVariant variant)
{
    return paintSegmentDigitText(SegmentDigitLook::of(values, size, devicePixelRatio, variant),
                                 segmentDigitShownText(values));
}

QImage paintSegmentDigitText(const SegmentDigitLook &look, const QString &drawnText)
{
    QImage image(look.size * look.devicePixelRatio, QImage::Format_RGB32);
    // A cell laid out to nothing has nothing to draw.
    if (image.isNull())
        return image;
    // From here the painter works in logical pixels: 20 of them at ratio 2 cover 40 of the image.
    image.setDevicePixelRatio(look.devicePixelRatio);
    image.fill(fromWindowsColor(look.backColor));

    const DigitFonts::Face face = DigitFonts::face(look.faceStyle, look.variant.DigitBold,
                                                   DigitSizeClass::of(look.sizeClass));
    QFont font = face.font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() + look.variant.CharExtra);
    // Measured after the spacing is set, so the advance matches what is drawn. In a cell 60 wide,
    // a text of 24 starts at 36; a text wider than the cell starts left of 0 and loses its left
    // end.
    const int width = qRound(QFontMetricsF(font, &image).horizontalAdvance(drawnText));
    // The text box's top is one pixel above the cell.
    const qreal baseline = face.ascent - 1;

    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(fromWindowsColor(look.unlitColor));
    // A negative digit count gives an empty row. The lit text must come second to cover these
    // segments.
    painter.drawText(QPointF(0, baseline), QString(qMax<qsizetype>(0, look.keta), u'8'));
    painter.setPen(fromWindowsColor(look.litColor));
    painter.drawText(QPointF(look.size.width() - width, baseline), drawnText);
    return image;
}
