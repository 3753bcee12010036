#pragma once

#include <QString>

namespace kit {

// Where a program finds its own folder and the kit's data folders. Passed into windows so
// tests can run a program on a temporary kit tree.
class KitPaths
{
public:
    KitPaths() = default;
    explicit KitPaths(const QString &programDir);

    // The folder of the running executable.
    static KitPaths forApplication();

    QString programDir() const { return m_programDir; }
    QString kitRoot() const;
    // A data folder beside the program's folder ("Maps", "Images", ...), with a trailing "/".
    QString dataDir(const QString &name) const;
    // A file in the program's own folder.
    QString programFile(const QString &name) const;

private:
    QString m_programDir;
};

} // namespace kit
