#pragma once

#include "fare/route_data.h"
#include "main_window/form1.h"
#include "main_window/start_up_host.h"
#include "resource_library/qt_pickers.h"

class frmOption;

// The whole program: the route, the windows and the services they share. The options dialog
// is made at its first use during the main window's start-up and lives as long as this.
class Simulator : public StartUpHost
{
public:
    Simulator() = default;

    void start();

    Form1 &mainWindow() { return m_form1; }
    frmOption &options();
    RouteData &route() { return m_route; }

    void InitPanelDefaults() override;
    void showOperationPanel() override;
    void moveOperationPanelToScreenBottomRight() override;
    void LoadIni() override;

private:
    RouteData m_route;
    QtPickers m_pickers;
    Form1 m_form1;
    frmOption *m_options = nullptr; // owned by the main window
};
