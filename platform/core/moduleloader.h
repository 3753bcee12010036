#pragma once

#include <QObject>
#include <QString>

namespace kit {

// Loads an optional part of a program: a Qt plugin offering the interface `iid`. One linked
// into the program (a static plugin) is taken first; otherwise the module file `name` is
// looked for in the application's library paths, the program's own folder among them (a path
// with a folder names the file itself). Null when there is none: the console then says what
// is missing, what the program does without it (`without`) and why.
QObject *loadModule(const QString &name, const char *iid, const char *without);

template<class Interface>
Interface *loadModule(const QString &name, const char *without)
{
    return qobject_cast<Interface *>(loadModule(name, qobject_interface_iid<Interface *>(), without));
}

} // namespace kit
