#pragma once

#include "resource_library/custom_colors.h"

#include <QDialog>

#include <array>
#include <functional>

class ColorButton;
class PanelWindow;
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

// The options dialog. Its controls are the live store of every option: the other windows read
// them whenever they need an option. It is made once and only ever hidden.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int PageCount = 6;
    static constexpr int SoundCount = 11;

    // The pickers must outlive the dialog.
    explicit OptionsDialog(Pickers &pickers, QWidget *parent = nullptr);

    // The panel the options are applied to; it must outlive the dialog.
    void setPanel(PanelWindow *panel) { m_panel = panel; }
    // The console's backlight: which state is chosen (-1 for none) and how a state is applied.
    // Until it is given, the panel is taken to be in state 0 and no picture is changed.
    void setBacklight(std::function<int()> selectedState, std::function<void(int)> apply);
    // Applies the display options to the panel.
    void applyToPanel();
    // Fills the numbering-style list.
    void fillNumberingStyles();
    // The folder picker; strDefPath is not used. Empty on cancel.
    QString pickFolder(const QString &strDefPath);
    // The colour picker for a colour button of this dialog.
    void pickColor(ColorButton *objBtn);

    // The colour picker's custom colours, which the settings file keeps.
    CustomColors &customColors() { return m_customColors; }
    const CustomColors &customColors() const { return m_customColors; }

    QPushButton *Option1(int index) const { return m_Option1.at(at(index)); }
    QGroupBox *Frame1(int index) const { return m_Frame1.at(at(index)); }
    QPushButton *Command4() const { return m_Command4; }

    // Page 0: folders.
    QLineEdit *Text2(int index) const { return m_Text2.at(at(index)); }

    // Page 1: ticket-number labels and panel pictures.
    QCheckBox *Check1() const { return m_Check1; }
    QGroupBox *Frame3() const { return m_Frame3; }
    ColorButton *Command5(int index) const { return m_Command5.at(at(index)); }
    QComboBox *Combo2() const { return m_Combo2; }
    QCheckBox *Check2() const { return m_Check2; }
    QRadioButton *Option3(int index) const { return m_Option3.at(at(index)); }
    QGroupBox *Frame6(int index) const { return m_Frame6.at(at(index)); }
    QLineEdit *txtSelectPanel(int index) const { return m_txtSelectPanel.at(at(index)); }

    // Page 2: digit cells and information digits.
    ColorButton *Command8(int index) const { return m_Command8.at(at(index)); }
    SegmentDigit *M_Degit1() const { return m_M_Degit1; }
    QCheckBox *Check3(int index) const { return m_Check3.at(at(index)); }
    QComboBox *Combo4(int index) const { return m_Combo4.at(at(index)); }

    // Page 3: the stop-name strip.
    ColorButton *Command9(int index) const { return m_Command9.at(at(index)); }
    QComboBox *Combo3() const { return m_Combo3; }
    QCheckBox *Check4() const { return m_Check4; }

    // Page 4: sounds. There is no txtSelectSound(2).
    QLineEdit *txtSelectSound(int index) const;
    QPushButton *Option5(int index) const { return m_Option5.at(at(index)); }
    QGroupBox *Frame2(int index) const { return m_Frame2.at(at(index)); }
    QRadioButton *Option6(int index) const { return m_Option6.at(at(index)); }
    QRadioButton *Option2(int index) const { return m_Option2.at(at(index)); }
    QRadioButton *Option7(int index) const { return m_Option7.at(at(index)); }
    QComboBox *Combo1() const { return m_Combo1; }

    // Page 5: the ticket preview.
    QCheckBox *chkUseSeiriPrev() const { return m_chkUseSeiriPrev; }
    QGroupBox *Frame10() const { return m_Frame10; }
    QGroupBox *Frame7() const { return m_Frame7; }
    QLineEdit *txtSeiriPlgDir() const { return m_txtSeiriPlgDir; }
    QListWidget *List1() const { return m_List1; }
    QPlainTextEdit *txtPlginComment() const { return m_txtPlginComment; }
    QRadioButton *Option4(int index) const { return m_Option4.at(at(index)); }
    QLabel *Label10() const { return m_Label10; }

public Q_SLOTS:
    // There is no cancel: Escape and the window's close do nothing, only "OK" closes.
    void reject() override;

private:
    static size_t at(int index) { return static_cast<size_t>(index); }

    void buildFrame();
    void buildFoldersPage(QGroupBox *page);
    void buildPanelPage(QGroupBox *page);
    void buildDigitsPage(QGroupBox *page);
    void buildStripPage(QGroupBox *page);
    void buildSoundsPage(QGroupBox *page);
    QGroupBox *buildSoundGroup(int index);
    QHBoxLayout *soundRow(int index, QWidget *parent);
    void buildTicketPage(QGroupBox *page);
    void fillLists();

    void showPanelPictureFrames();
    void recolorPreview();
    void showPluginFrames();
    void pickFile(QLineEdit *target, const QString &filter, const QString &title);
    void Command7_Click();
    void Command11_Click();
    void Command4_Click();

    Pickers &m_pickers;
    CustomColors m_customColors;
    PanelWindow *m_panel = nullptr;
    std::function<int()> m_backlightState;
    std::function<void(int)> m_applyBacklight;

    QStackedWidget *m_pages = nullptr;
    std::array<QPushButton *, PageCount> m_Option1{};
    std::array<QGroupBox *, PageCount> m_Frame1{};
    QPushButton *m_Command4 = nullptr;

    std::array<QLineEdit *, 2> m_Text2{};

    QCheckBox *m_Check1 = nullptr;
    QGroupBox *m_Frame3 = nullptr;
    std::array<ColorButton *, 3> m_Command5{};
    QComboBox *m_Combo2 = nullptr;
    QCheckBox *m_Check2 = nullptr;
    std::array<QRadioButton *, 8> m_Option3{};
    std::array<QGroupBox *, 3> m_Frame6{};
    std::array<QLineEdit *, 3> m_txtSelectPanel{};

    std::array<ColorButton *, 3> m_Command8{};
    SegmentDigit *m_M_Degit1 = nullptr;
    std::array<QCheckBox *, 5> m_Check3{};
    std::array<QComboBox *, 5> m_Combo4{};

    std::array<ColorButton *, 2> m_Command9{};
    QComboBox *m_Combo3 = nullptr;
    QCheckBox *m_Check4 = nullptr;

    std::array<QLineEdit *, SoundCount> m_txtSelectSound{};
    std::array<QPushButton *, 2> m_Option5{};
    QStackedWidget *m_soundGroups = nullptr;
    std::array<QGroupBox *, 2> m_Frame2{};
    std::array<QRadioButton *, 2> m_Option6{};
    std::array<QRadioButton *, 4> m_Option2{};
    std::array<QRadioButton *, 2> m_Option7{};
    QComboBox *m_Combo1 = nullptr;

    QCheckBox *m_chkUseSeiriPrev = nullptr;
    QGroupBox *m_Frame10 = nullptr;
    QGroupBox *m_Frame7 = nullptr;
    QLineEdit *m_txtSeiriPlgDir = nullptr;
    QListWidget *m_List1 = nullptr;
    QPlainTextEdit *m_txtPlginComment = nullptr;
    std::array<QRadioButton *, 3> m_Option4{};
    QLabel *m_Label10 = nullptr;
};
