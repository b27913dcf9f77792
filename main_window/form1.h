#pragma once

#include "settings/form_info.h"

#include <QWidget>

// The borderless main window that shows the fare panel. Its load starts the whole panel.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize ClientSize{690, 307};

    explicit Form1(QWidget *parent = nullptr);

    // Runs the start-up in its order; the window is shown when it ends.
    void Form_Load();

    void GetFormInfo(FormInfo &info) const;
    void SetFormInfo(const FormInfo &info);
    // The region set at start-up belongs to the window and goes with it: nothing to release.
    void DeleteRgn();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Hands the move to the window system, as dragging a caption bar would.
    virtual void beginWindowMove();

private:
    void InitDigitCells();
    void InitPanelDefaults();
    void loadOptionsDialog();
    void showOperationPanel();
    void moveToScreenTopLeft();
    void moveOperationPanelToScreenBottomRight();
    void setRoundedRegion();
    void LoadIni();
};
