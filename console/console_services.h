#pragma once

#include "console/ticket_drawing.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class Clipboard;
class MessageBox;
class MessageDialog;
class Pickers;
class SpeechEngine;

// What the console asks of the program around it. Whatever is left empty the console does its
// own way, or leaves out where the program gives no such service (speech, the settings file,
// ticket drawing).
struct ConsoleServices
{
    MessageBox *messageBox = nullptr;        // QMessageBox
    Clipboard *clipboard = nullptr;          // the application's clipboard
    MessageDialog *messageDialog = nullptr;  // the library's message dialog
    Pickers *pickers = nullptr;              // the library's pickers on Qt's dialogs
    // The recorder helper "録画..." runs: RideRecording::installedRecorder.
    QString recorder;
    // The lamp test's hold, with nothing responding: BlockingWait.
    std::function<void(int milliseconds)> lampTestWait;
    // The speech engine, made once at the panel's start; none when speech cannot be had here.
    std::function<std::unique_ptr<SpeechEngine>()> createSpeechEngine;
    // Whether the engine made can speak yet: one set up beside the window is not at first, and
    // OperationPanel::showSpeechState tells once it is. None: it can from the start.
    std::function<bool()> speechReady;
    std::function<void()> saveSettings;
    // What a recording is drawn with: the settings file once saved (empty without one), and
    // the LCD window's own, once the window has written it. Without them the recorder takes
    // its defaults.
    std::function<QString()> savedSettingsFile;
    QString lcdSettingsFile;
    // The ticket plug-in's drawing into the preview picture.
    std::function<void(const TicketDrawing &ticket, QImage &picture)> drawTicket;
    // The system's date and time, which the ticket carries: QDateTime::currentDateTime.
    std::function<QDateTime()> now;
    // The end of the program once the quit's steps have run: QCoreApplication::exit.
    std::function<void()> endProgram;
};
