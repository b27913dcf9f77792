#pragma once

#include <QString>
#include <QStringView>

// Controls keep the names the panel's documentation gives them, so tests and tools can find
// them; an indexed group names each member "Text2(0)", "Text2(1)", ...
inline QString indexedName(QStringView name, int index)
{
    return name + u'(' + QString::number(index) + u')';
}

template <typename Object>
Object *named(Object *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}
