/*
 * Derives the kit's paths from the program folder by string work alone, without looking at the
 * disk: with "/opt/kit/Editor", dataDir("Maps") gives "/opt/kit/Maps/".
 */
#include "kitpaths.h"

#include <QCoreApplication>
#include <QDir>

namespace kit {

KitPaths::KitPaths(const QString &programDir)
    : m_programDir(QDir::cleanPath(programDir))
{
}

// Needs an existing QCoreApplication, which supplies the folder.
KitPaths KitPaths::forApplication()
{
    return KitPaths(QCoreApplication::applicationDirPath());
}

QString KitPaths::kitRoot() const
{
    return QDir::cleanPath(m_programDir + QStringLiteral("/.."));
}

QString KitPaths::dataDir(const QString &name) const
{
    return kitRoot() + u'/' + name + u'/';
}

QString KitPaths::programFile(const QString &name) const
{
    return m_programDir + u'/' + name;
}

} // namespace kit
