#pragma once

#include <QWidget>

class PictureBox;
class QComboBox;
class QMenu;

// The preview beside the console, seen while the window is widened: the caption, the ticket's
// picture with its menu "コピー", and the list of the plug-in's companies.
class PreviewArea : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewArea(QWidget *parent = nullptr);

    // Fills the company list, the first chosen, without telling it.
    void showCompanies(const QStringList &companies);
    int companyIndex() const;
    void resizeTicket(const QSize &size);

    const QImage &ticket() const;
    // The white ticket to draw into; showTicket() then shows the drawing.
    QImage &clearedTicket();
    void showTicket();

Q_SIGNALS:
    void companyChanged();
    void copyRequested();

private:
    void onTicketPressed(Qt::MouseButton button, const QPoint &globalPosition);

    PictureBox *m_ticket = nullptr;
    QComboBox *m_companyList = nullptr;
    QMenu *m_menu = nullptr;
};
