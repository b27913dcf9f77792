#pragma once

#include "settings/current_settings.h"
#include "settings/program_settings.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class ColorButton;
class SegmentDigit;
class Pickers;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The options dialog: six pages of options that edit the current settings, each change as the
// user makes it. It is made at its first opening and from then on only ever hidden.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int PageCount = 6;
    static constexpr int SoundCount = 11;

    // The pickers and the settings must outlive the dialog, which shows the settings at once.
    OptionsDialog(Pickers &pickers, CurrentSettings &current, QWidget *parent = nullptr);

    // Page 0..PageCount-1 in front, as its button shows it.
    void showPage(int page);
    // Shows the plug-in at path on the page (its properties and remarks) and gives the console
    // its preview size and companies. False, with nothing changed, when the path is empty or
    // the file is no valid plug-in.
    bool showPlugin(const QString &path);
    // How a refused plug-in is reported; a critical QMessageBox until given.
    void setErrorBox(std::function<void(QWidget *owner, const QString &text, const QString &title)> show);

    // The options as the controls hold them, and put into the controls.
    ProgramSettings settings() const;
    void showSettings(const ProgramSettings &settings);

    // Lets the user change the options and returns once they are closed; the look they give
    // the panel is applied by whoever takes accepted(), before this returns.
    void edit();

public Q_SLOTS:
    // There is no cancel, and what was changed stays changed: Escape and the window's close
    // end the dialog as "OK" does.
    void reject() override;

private:
    static size_t at(int index) { return static_cast<size_t>(index); }

    void buildFrame();
    void fillLists();
    void fillNumberingStyles();
    void buildFoldersPage(QGroupBox *page);
    void buildPanelPage(QGroupBox *page);
    void buildDigitsPage(QGroupBox *page);
    void buildStripPage(QGroupBox *page);
    void buildSoundsPage(QGroupBox *page);
    QGroupBox *buildSoundGroup(int index);
    QHBoxLayout *soundRow(int index, QWidget *parent);
    void buildTicketPage(QGroupBox *page);

    void showPanelPictureFrames();
    // The cell colours of the digits page on its preview cell.
    void showPreviewCellColors() const;
    void showPluginFrames();
    void showPluginDescription(const QString &path);
    QString pickFolder();
    // A colour button that opens the colour picker for itself.
    ColorButton *colorButton(const QString &name, quint32 initial, QWidget *parent);
    void pickColor(ColorButton *button);
    // A "..." button beside target that fills it with the file picked under filter and title.
    QPushButton *fileButton(const QString &name, QLineEdit *target, const QString &filter,
                            const QString &title);
    void pickFixedDate();
    void clearPlugin();
    void pickPlugin();
    // Every control's change goes into the current settings.
    void watchControls();
    void writeBack();

    Pickers &m_pickers;
    CurrentSettings &m_current;
    // While the controls show the current settings, their changes are not written back.
    bool m_showingSettings = false;

    QStackedWidget *m_pages = nullptr;
    std::array<QPushButton *, PageCount> m_pageButtons{};
    std::array<QGroupBox *, PageCount> m_pageFrames{};
    QPushButton *m_okButton = nullptr;

    std::array<QLineEdit *, 2> m_folderEdits{};

    QCheckBox *m_ticketNumbersCheck = nullptr;
    QGroupBox *m_ticketNumbersFrame = nullptr;
    std::array<ColorButton *, 3> m_ticketNumberColorButtons{};
    QComboBox *m_numberingStyleList = nullptr;
    QCheckBox *m_zeroFillCheck = nullptr;
    std::array<QRadioButton *, 2> m_pictureAssignmentOptions{};  // built in for all, or each
    std::array<QRadioButton *, 3> m_builtInPictureOptions{};
    std::array<QRadioButton *, 3> m_userPictureOptions{};
    std::array<QGroupBox *, 3> m_panelPictureFrames{};
    std::array<QLineEdit *, 3> m_panelPictureEdits{};

    std::array<ColorButton *, 3> m_cellColorButtons{};
    SegmentDigit *m_previewCell = nullptr;
    std::array<QCheckBox *, 5> m_infoDigitChecks{};
    std::array<QComboBox *, 5> m_infoDigitLists{};

    std::array<ColorButton *, 2> m_stripColorButtons{};
    QComboBox *m_stripFontList = nullptr;
    QCheckBox *m_stripBoldCheck = nullptr;

    std::array<QLineEdit *, SoundCount> m_soundEdits{};
    std::array<QPushButton *, 2> m_soundGroupButtons{};
    QStackedWidget *m_soundGroups = nullptr;
    std::array<QGroupBox *, 2> m_soundGroupFrames{};
    std::array<QRadioButton *, 2> m_steppingPlayOptions{};
    // By sound group, as m_soundGroupFrames: always its one sound (0), or by the data (1).
    std::array<std::array<QRadioButton *, 2>, 2> m_soundChoiceOptions{};
    std::array<QRadioButton *, 2> m_announcementPlayOptions{};
    QComboBox *m_steppingColumnList = nullptr;

    QCheckBox *m_ticketPreviewCheck = nullptr;
    QGroupBox *m_pluginFrame = nullptr;
    QGroupBox *m_ticketDateFrame = nullptr;
    QLineEdit *m_pluginPathEdit = nullptr;
    QListWidget *m_pluginPropertiesList = nullptr;
    QPlainTextEdit *m_pluginRemarksEdit = nullptr;
    std::array<QRadioButton *, 3> m_ticketDateOptions{};
    QLabel *m_fixedDateLabel = nullptr;
    std::function<void(QWidget *, const QString &, const QString &)> m_showError;
    // Where its frame was when it last closed; none before its first opening.
    std::optional<QPoint> m_lastPlace;
};
