/*
 * Finds a plugin by interface id, first among the static plugins and then as a file, and returns
 * its root object, or null after one console warning.
 */
#include "moduleloader.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPluginLoader>

namespace kit {

QObject *loadModule(const QString &name, const char *iid, const char *without)
{
    const QString wanted = QString::fromLatin1(iid);
    const QList<QStaticPlugin> linkedIn = QPluginLoader::staticPlugins();
    for (const QStaticPlugin &plugin : linkedIn)
        if (plugin.metaData().value(QLatin1String("IID")).toString() == wanted)
            if (QObject *module = plugin.instance())
                return module;

    QPluginLoader loader(name);
    // The loader is a local, but its destructor does not unload the library, so the returned
    // object stays valid.
    QObject *module = loader.instance();
    QString why;
    // An empty file name means the search found no file, as opposed to a file that was found but
    // failed to load.
    if (loader.fileName().isEmpty())
        why = QStringLiteral("not found in %1").arg(name.contains(QLatin1Char('/'))
                                                        ? name.left(name.lastIndexOf(QLatin1Char('/')))
                                                        : QCoreApplication::libraryPaths().join(QStringLiteral(", ")));
    else if (!module)
        why = loader.errorString();
    else if (!module->qt_metacast(iid))
        why = QStringLiteral("%1 does not offer %2").arg(loader.fileName(), wanted);
    else
        return module;
    qWarning("%s: no module %s, %s: %s", qPrintable(QCoreApplication::applicationName()), qPrintable(name), without,
             qPrintable(why));
    return nullptr;
}

} // namespace kit
