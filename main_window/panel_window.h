#pragma once

#include "controls/scroll_clock.h"
#include "main_window/panel_display.h"
#include "main_window/panel_look.h"
#include "resource_library/modal_digit_settings_dialog.h"
#include "settings_file/digit_cell_setting.h"
#include "settings_file/form_info.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <future>
#include <vector>

class StopNameStrip;
class StartUpHost;
class SegmentDigit;
class QLabel;
class QTimer;

// The borderless main window that shows the fare panel. Its load starts the whole panel.
class PanelWindow : public QWidget, public PanelDisplay
{
    Q_OBJECT

public:
    static constexpr QSize ClientSize{690, 307};

    // The strip's scroll runs on stripClock, the frame timer without one.
    explicit PanelWindow(QWidget *parent = nullptr, std::unique_ptr<ScrollClock> stripClock = nullptr);

    // Runs the start-up in its order; the window is shown when it ends. Without a host the
    // steps of the other windows are left out.
    void start(StartUpHost *host = nullptr);
    // The built-in picture for all three backlight states, shown at once.
    void useBuiltInPanelPictures();

    void getFormInfo(FormInfo &info) const;
    void setFormInfo(const FormInfo &info);

    // The panel picture, drawn from the top-left corner at its own size.
    const QPixmap &picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    // The built-in pictures of the three backlight states.
    const QPixmap &builtInPicture(int index) const { return m_builtInPictures.at(static_cast<size_t>(index)); }

    void showStopCells(const std::vector<CellWrite> &writes) override;
    void showStopName(const QString &name) override;
    void blank() override;
    void unblank() override;
    void lightAllCells() override;
    void zeroAllCells() override;
    // What the fare cells show, as their lit segments read, positions 1..60 in order.
    QStringList litCellTexts() const;
    // The ticket-number captions above the fare cells, positions 1..60 in order.
    QStringList ticketNumberTexts() const;

    // The look the options give the panel. A new strip background erases the name; the same
    // one leaves it standing.
    void applyLook(const PanelLook &look);
    void setTicketNumbersShown(bool shown);
    void setCellColors(const CellColors &colors);

    // The digit settings of fare cells 1..60.
    std::array<DigitCellSetting, 60> cellSettings() const;
    // Each cell takes its settings and shows a blank.
    void restoreCellSettings(const std::array<DigitCellSetting, 60> &settings);

    StopNameStrip *stopNameStrip() const { return m_stopNameStrip; }
    // The digit-settings dialog the cells open; the default is the program's own.
    void setDigitSettingsDialog(DigitSettingsDialog *dialog);
    // The console, disabled while the digit settings of a cell are open.
    void setOperationPanel(QWidget *panel) { m_operationPanel = panel; }

    // Writes the ticket-number captions of a numbering style (the options' list index).
    void numberTicketLabels(int style, bool zeroFill);
    // The text colour of the 60 ticket-number labels, lit by the backlight.
    void setTicketNumberColor(const QColor &color);

Q_SIGNALS:
    // A fare cell's digit settings changed, through its dialog or by code: all 60 as they are now.
    void cellSettingsChanged(const std::array<DigitCellSetting, 60> &settings);
    // The window moved or was given its place, as getFormInfo gives it.
    void placeChanged(const FormInfo &place);

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // The program ends only through the console; the panel itself cannot be closed.
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Hands the move to the window system, as dragging a caption bar would.
    virtual void beginWindowMove();

private:
    friend class PanelWindowProbe;

    // Fare cells 0..60; 0 is a hidden spare.
    SegmentDigit *fareCell(int index) const { return m_fareCells.at(static_cast<size_t>(index)); }
    // The clock's hours (0) and minutes (1); hidden on this panel.
    SegmentDigit *clockCell(int index) const { return m_clockCells.at(static_cast<size_t>(index)); }
    // Ticket-number labels 0..60; 0 is hidden and never used.
    QLabel *ticketNumberLabel(int index) const { return m_ticketNumberLabels.at(static_cast<size_t>(index)); }
    QTimer *clockTimer() const { return m_clockTimer; }

    void blankFareCells();
    void moveToScreenTopLeft();
    void setRoundedRegion();
    void createTicketNumberLabels();
    void writeTicketNumberCaptions(int style, bool zeroFill);
    void showPanelModuleError(int code, const QString &description);
    void createDigitCells();
    void onCellDoubleClicked(int index);
    void onClockTick();

    QPixmap m_picture;
    std::array<QPixmap, 3> m_builtInPictures;
    // Drawn beside the window thread from the window's making until the start-up asks for it.
    std::future<QImage> m_builtInPictureDrawing;
    std::array<QLabel *, 61> m_ticketNumberLabels{};
    std::array<SegmentDigit *, 61> m_fareCells{};
    std::array<SegmentDigit *, 2> m_clockCells{};
    QTimer *m_clockTimer = nullptr;
    StopNameStrip *m_stopNameStrip = nullptr;
    ModalDigitSettingsDialog m_ownDigitSettings;
    QWidget *m_operationPanel = nullptr;
    // Cells restored together tell their change once.
    bool m_restoringCellSettings = false;
};
