#pragma once

#include "platform/object_names.h"

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

// A control of a window found by the name the window gives it, as a user finds it by sight.
template <typename Widget>
Widget *child(const QObject &window, const QString &name)
{
    auto *found = window.findChild<Widget *>(name);
    if (!found)
        ADD_FAILURE() << "no control named " << name.toStdString();
    return found;
}

// Member `index` of the indexed control group `name`: "Check3(2)".
template <typename Widget>
Widget *indexedChild(const QObject &window, QStringView name, int index)
{
    return child<Widget>(window, indexedName(name, index));
}
