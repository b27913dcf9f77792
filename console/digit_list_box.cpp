/*
 * Fills a list with the digits 0 to 9 and narrows its style and size until one row shows beside
 * the scroll bar. The rows start at 0, so a row's index is its digit, and chosenDigit relies on
 * that. Clicks and keys that move the current row emit chosen; a row set from code does not.
 */
#include "console/digit_list_box.h"

#include <QProxyStyle>
#include <QScrollBar>

namespace {

constexpr int ScrollControlWidth = 10;
constexpr int ItemHeight = 22;

// The application's style with a scroll bar and margins thin enough for a list one digit wide.
class NarrowScrollBarStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return ScrollControlWidth;
        // The digit needs all of the little room beside the scroll control.
        if (metric == PM_FocusFrameHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

DigitListBox::DigitListBox(QWidget *parent)
    : QListWidget(parent)
{
    for (int digit = 0; digit <= 9; ++digit) {
        // Given the list as parent, the item adds itself to it and is owned by it.
        auto *item = new QListWidgetItem(QString::number(digit), this);
        item->setSizeHint(QSize(0, ItemHeight));
        item->setTextAlignment(Qt::AlignCenter);
    }
    QFont digits = font();
    digits.setPointSize(11);
    setFont(digits);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *narrow = new NarrowScrollBarStyle;
    // setStyle does not take ownership, so the list is made the style's parent to have it deleted.
    narrow->setParent(this);
    setStyle(narrow);
    // A style set on a widget is not passed on to its children.
    verticalScrollBar()->setStyle(narrow);
    // Leaves no digit selected, so chosenDigit starts at -1.
    setCurrentRow(-1, QItemSelectionModel::Clear);
    setFixedSize(ListWidth, ItemHeight + 2 * frameWidth());
    connect(this, &QListWidget::clicked, this, &DigitListBox::chosen);
}

void DigitListBox::keyPressEvent(QKeyEvent *event)
{
    // The base class decides what a key does; only a changed row counts as a choice, so Up on the
    // first digit emits nothing.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        Q_EMIT chosen();
}

int DigitListBox::chosenDigit() const
{
    const QList<QListWidgetItem *> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.first());
}
