#pragma once

#include "settings/options_dialog.h"
#include "support/child_widget.h"
#include "tests/settings/fake_pickers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The dialog shown on the offscreen screen, its pickers answered by the test.
class OptionsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    template <typename Widget = QWidget>
    Widget *control(const QString &name) const
    {
        return child<Widget>(dialog, name);
    }

    // A click near the left edge, where the box of a check box or option button is; it does
    // nothing on a disabled control.
    static void click(QAbstractButton *button)
    {
        const QPoint at(qMin(8, button->width() / 2), button->height() / 2);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    }

    FakePickers pickers;
    CurrentSettings current;
    OptionsDialog dialog{pickers, current};
};
