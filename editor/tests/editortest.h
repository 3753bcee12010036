#pragma once

// Helpers shared by the main window's tests: a window on a temporary kit tree and the
// controls found by their object names.
#include "ui/frmmain.h"
#include "ui/mapcanvas.h"
#include "ui/paletteslot.h"

#include "core/tiles.h"

#include <QCursor>
#include <QDir>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tarrow::test {

struct Editor
{
    QTemporaryDir kit;
    std::unique_ptr<frmMain> w;

    Editor()
    {
        // The sound module is where the build lays the program down.
        QCoreApplication::addLibraryPath(QStringLiteral(KIT_BUILD_KIT "/Tarrow"));
        QDir(kit.path()).mkpath(QStringLiteral("Tarrow"));
        QDir(kit.path()).mkpath(QStringLiteral("Maps"));
        QDir(kit.path()).mkpath(QStringLiteral("Images"));
        w = std::make_unique<frmMain>(kit::KitPaths(kit.path() + QStringLiteral("/Tarrow")));
        w->resize(1280, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    template<class T = QWidget>
    T *find(const QString &name) const
    {
        T *child = w->findChild<T *>(name);
        if (!child)
            qWarning("no control named %s", qPrintable(name));
        return child;
    }

    MapCanvas *canvas() const { return find<MapCanvas>(QStringLiteral("Picture1")); }
    // Slots past the floor tiles are made when first asked for; each is then the window's child
    // by its name, as the first ones are.
    PaletteSlot *slot(int i) const
    {
        w->paletteSlot(i);
        return find<PaletteSlot>(QStringLiteral("Image1(%1)").arg(i));
    }
    QWidget *marker(int page) const { return find<QWidget>(QStringLiteral("Shape1(%1)").arg(page)); }
    QTabWidget *palette() const { return find<QTabWidget>(QStringLiteral("SSTab1")); }

    // The pixel at the middle of a 0-based cell.
    static QPoint cellCentre(int column, int row) { return QPoint(column * 32 + 16, row * 32 + 16); }

    void moveTo(const QPoint &p) const
    {
        // QTest moves the cursor; a move onto the cursor's own place would send nothing.
        if (QCursor::pos() == canvas()->mapToGlobal(p))
            QTest::mouseMove(canvas(), p + QPoint(p.x() > 0 ? -1 : 1, 0));
        QTest::mouseMove(canvas(), p);
    }
    void moveToCell(int column, int row) const { moveTo(cellCentre(column, row)); }
    void press(Qt::MouseButton b, const QPoint &p) const { QTest::mousePress(canvas(), b, {}, p); }
    void release(Qt::MouseButton b, const QPoint &p) const { QTest::mouseRelease(canvas(), b, {}, p); }
    // Pointer onto the cell, press and release there.
    void clickCell(Qt::MouseButton b, int column, int row) const
    {
        moveToCell(column, row);
        press(b, cellCentre(column, row));
        release(b, cellCentre(column, row));
    }
    void chooseSlot(int i) const { QTest::mouseClick(slot(i), Qt::LeftButton); }
    void showPage(int page) const { palette()->setCurrentIndex(page); }
    void selectTool(const char *option) const
    {
        find<QRadioButton>(QString::fromLatin1(option))->setChecked(true);
    }

    QString code(int column, int row) const { return w->txtBoxes.text(column, row); }
    // The canvas shows tile `code` at the cell.
    bool showsTile(int column, int row, int code) const
    {
        return canvas()->picture().copy(column * 32, row * 32, 32, 32) == floorTile(code);
    }
    int paintedCells() const
    {
        int n = 0;
        for (int i = 0; i < CellCount; ++i)
            n += !w->txtBoxes.isEmpty(i);
        return n;
    }
};

} // namespace tarrow::test
