#pragma once

// The steps of the main window's start-up that belong to the other windows.
class StartUpHost
{
public:
    virtual ~StartUpHost() = default;
    // The panel's defaults and their first application; creates the options dialog and the
    // console on their first use.
    virtual void InitPanelDefaults() = 0;
    virtual void showOperationPanel() = 0;
    virtual void moveOperationPanelToScreenBottomRight() = 0;
    virtual void LoadIni() = 0;

protected:
    StartUpHost() = default;
    StartUpHost(const StartUpHost &) = default;
    StartUpHost &operator=(const StartUpHost &) = default;
};
