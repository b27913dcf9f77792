#pragma once

// The steps of the main window's start-up that belong to the other windows.
class StartUpHost
{
public:
    virtual ~StartUpHost() = default;
    // The panel's defaults and their first application; creates the options dialog and the
    // console on their first use.
    virtual void initPanelDefaults() = 0;
    virtual void showOperationPanel() = 0;
    virtual void moveOperationPanelToScreenBottomRight() = 0;
    virtual void loadSettings() = 0;

protected:
    StartUpHost() = default;
    StartUpHost(const StartUpHost &) = default;
    StartUpHost &operator=(const StartUpHost &) = default;
};
