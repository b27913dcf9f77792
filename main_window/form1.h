#pragma once

#include "resource_library/modal_digit_settings_dialog.h"
#include "settings/form_info.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class ChimeiCtl_B;
class StartUpHost;
class M_Degit;
class QLabel;
class QTimer;

// The borderless main window that shows the fare panel. Its load starts the whole panel.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize ClientSize{690, 307};

    explicit Form1(QWidget *parent = nullptr);

    // Runs the start-up in its order; the window is shown when it ends. Without a host the
    // steps of the other windows are left out.
    void Form_Load(StartUpHost *host = nullptr);
    // The built-in picture for all three backlight states, shown at once.
    void useBuiltInPanelPictures();

    void GetFormInfo(FormInfo &info) const;
    void SetFormInfo(const FormInfo &info);
    // The region set at start-up belongs to the window and goes with it: nothing to release.
    void DeleteRgn();

    // The panel picture, drawn from the top-left corner at its own size.
    const QPixmap &Picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    // The built-in pictures of the three backlight states.
    const QPixmap &imgRes(int index) const { return m_imgRes.at(static_cast<size_t>(index)); }

    // Fare cells 0..60; 0 is a hidden spare.
    M_Degit *Degit(int index) const { return m_degit.at(static_cast<size_t>(index)); }
    // The clock's hours (0) and minutes (1); hidden on this panel.
    M_Degit *TimeDegit(int index) const { return m_timeDegit.at(static_cast<size_t>(index)); }
    QTimer *Timer1() const { return m_timer1; }
    ChimeiCtl_B *ChimeiCtl() const { return m_chimeiCtl; }
    // The digit-settings dialog the cells open; the default is the program's own.
    void setDigitSettingsDialog(DigitSettingsDialog *dialog);
    // The console, disabled while the digit settings of a cell are open.
    void setOperationPanel(QWidget *panel) { m_operationPanel = panel; }

    // Ticket-number labels 0..60; 0 is hidden and never used.
    QLabel *lblSeiriNum(int index) const { return m_lblSeiriNum.at(static_cast<size_t>(index)); }
    // Writes the ticket-number captions of a numbering style (the options' list index).
    void SeirikenNumSet(int style, bool zeroFill);

protected:
    void paintEvent(QPaintEvent *event) override;
    // The program ends only through the console; the panel itself cannot be closed.
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Hands the move to the window system, as dragging a caption bar would.
    virtual void beginWindowMove();

private:
    void InitDigitCells();
    void moveToScreenTopLeft();
    void setRoundedRegion();
    void createTicketNumberLabels();
    void writeTicketNumberCaptions(int style, bool zeroFill);
    void showPanelModuleError(int code, const QString &description);
    void createDigitCells();
    void onCellDoubleClicked(int index);
    void onClockTick();

    QPixmap m_picture;
    std::array<QPixmap, 3> m_imgRes;
    std::array<QLabel *, 61> m_lblSeiriNum{};
    std::array<M_Degit *, 61> m_degit{};
    std::array<M_Degit *, 2> m_timeDegit{};
    QTimer *m_timer1 = nullptr;
    ChimeiCtl_B *m_chimeiCtl = nullptr;
    ModalDigitSettingsDialog m_ownDigitSettings;
    QWidget *m_operationPanel = nullptr;
};
