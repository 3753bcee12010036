// Warps: the warp rectangle on the canvas, the warp editor, screen-mirror strips and the
// warp list's commands.
#include "frmmain.h"

#include "frmwarp.h"
#include "listclick.h"
#include "mapcanvas.h"

#include "core/runtime.h"
#include "ui/dialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tarrow {

namespace {

// Why a field of a list line is no 16-bit whole number; empty when it is one.
QString whyNotInt16(const char *name, const QString &field)
{
    if (kit::toInt16(field))
        return {};
    const QString what = kit::isNumeric(field) ? QStringLiteral("is not a number from -32768 to 32767")
                                               : QStringLiteral("is not a number");
    return QStringLiteral("its %1 \"%2\" %3").arg(QLatin1String(name), field.left(40), what);
}

// The cell (1-based column and row) named by a warp or sign line's first two fields; when
// there is none, *why says which field is wrong.
std::optional<QPoint> lineCell(const QString &line, QString *why = nullptr)
{
    const QStringList f = line.split(u',');
    QString wrong = f.size() < 2 ? QStringLiteral("it has no comma after its column") : whyNotInt16("column", f.at(0));
    if (wrong.isEmpty())
        wrong = whyNotInt16("row", f.at(1));
    if (!wrong.isEmpty()) {
        if (why)
            *why = wrong;
        return std::nullopt;
    }
    return QPoint(*kit::toInt16(f.at(0)), *kit::toInt16(f.at(1)));
}

} // namespace

std::optional<QPoint> frmMain::listLineCell(const QString &line, QString *why)
{
    return lineCell(line, why);
}

// The two warp buttons only arm a mode. The canvas handlers then do the work: a press calls
// warpAnchor, moves call warpResize and the release calls warpRelease. MSW makes that release
// write strip lines instead of opening editors.
void frmMain::setupWarps()
{
    connect(Command3, &QPushButton::clicked, this, [this] { MW = -1; });
    connect(Command12, &QPushButton::clicked, this, [this] {
        MW = -1;
        MSW = -1;
    });
    connect(Command1, &QPushButton::clicked, this, &frmMain::deleteSelectedWarp);
    connect(Command13, &QPushButton::clicked, this, &frmMain::clearAllWarps);
    // The handler also runs when code changes the selection, which deleteSelectedWarp relies on to
    // move the highlight.
    onListClick(List1, this, [this] { warpHighlight(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmMain::warpEdit);
}

// Starts the rectangle as a single tile at the working cell. X1 and Y1 are 1-based, hence the
// subtraction before scaling to pixels. Setting MD is what lets warpResize act on later moves.
void frmMain::warpAnchor()
{
    if (X1 < 1 || Y1 < 1 || X1 - 1 >= MapColumns + 1 || Y1 - 1 >= MapRows + 1)
        return;
    Shape3->setGeometry(QRect((X1 - 1) * TileSize, (Y1 - 1) * TileSize, TileSize, TileSize));
    Shape3->show();
    MD = -1;
}

// canvasMouseMove must call this before it stores the new cell: X1 and Y1 still hold the previous
// cell, while column and row are the new one, 0-based.
void frmMain::warpResize(int column, int row)
{
    if (!MD)
        return;
    Shape3->show();
    if (X1 < 0 || X1 > MapColumns || Y1 < 0 || Y1 > MapRows)
        return;
    // One cell per move and axis, compared with the previous move's cell; the top-left
    // corner never moves.
    const int pc = X1 - 1, pr = Y1 - 1;
    // With 32-pixel tiles, a box 64 wide becomes 96 when the pointer goes from column 4 to 5, and
    // 64 again when it goes back.
    int w = Shape3->width(), h = Shape3->height();
    // Moving left from a width of one tile gives 0. From there only a move to the right that does
    // not also go up widens the box again.
    if (w >= TileSize) {
        if (pc > column)
            w -= TileSize;
        else if (pc < column)
            w += TileSize;
    } else if (pc < column && row >= pr) {
        w += TileSize;
    }
    // The height follows the same rule with the axes swapped: from 0 it grows only on a downward
    // move that does not also go left.
    if (h >= TileSize) {
        if (pr > row)
            h -= TileSize;
        else if (pr < row)
            h += TileSize;
    } else if (pr < row && column >= pc) {
        h += TileSize;
    }
    Shape3->setGeometry(QRect(Shape3->left(), Shape3->top(), w, h));
}

void frmMain::warpRelease()
{
    frmWarp::Editing = 0;
    const int L = Shape3->left() / TileSize, T = Shape3->top() / TileSize;
    const int W = Shape3->width() / TileSize, H = Shape3->height() / TileSize;

    if (MSW) {
        const bool vertical = Shape3->height() > TileSize && Shape3->width() == TileSize;
        const bool horizontal = Shape3->width() > TileSize && Shape3->height() == TileSize;
        if (vertical || horizontal) {
            const QString map = kit::inputBox(this, QStringLiteral("Please enter the destination map:"),
                                              QStringLiteral("Destination Map?"));
            if (!kit::isBlankOnly(map)) {
                // A strip on one edge leads to the opposite edge of the destination map.
                if (vertical) {
                    const int c = L + 1;
                    const int m = c == MapColumns ? 1 : c == 1 ? MapColumns : c;
                    for (int i = 1; i <= H; ++i)
                        List1->addItem(QStringLiteral("%1,%2,%3,%4,%2")
                                           .arg(QString::number(c), QString::number(T + i), map, QString::number(m)));
                } else {
                    const int r = T + 1;
                    const int m = r == MapRows ? 1 : r == 1 ? MapRows : r;
                    for (int i = 1; i <= W; ++i)
                        List1->addItem(QStringLiteral("%1,%2,%3,%1,%4")
                                           .arg(QString::number(L + i), QString::number(r), map, QString::number(m)));
                }
            }
        }
        MW = 0;
        MSW = 0;
        MD = 0;
        Shape3->hide();
        return;
    }

    if (Shape3->width() < TileSize || Shape3->height() < TileSize)
        Shape3->hide();
    MW = 0;
    if (Shape3->isVisible()) {
        // Column by column from the left, each from the top.
        for (int c = 0; c < W; ++c)
            for (int r = 0; r < H; ++r) {
                Shape4->setGeometry(QRect((L + c) * TileSize, (T + r) * TileSize, TileSize, TileSize));
                Shape4->show();
                frmWarp editor(this);
                editor.exec();
                Shape4->hide();
            }
    }
    Shape2->show();
}

bool frmMain::warpHighlight()
{
    const int row = selectedRow(List1);
    if (row < 0)
        return false;
    QString why;
    const auto cell = lineCell(List1->item(row)->text(), &why);
    if (!cell) {
        kit::errorBox(this, QStringLiteral("The warp line \"%1\" cannot be highlighted: %2.")
                                .arg(List1->item(row)->text(), why));
        return false;
    }
    Shape3->setGeometry(QRect((cell->x() - 1) * TileSize, (cell->y() - 1) * TileSize, TileSize, TileSize));
    Shape3->show();
    return true;
}

void frmMain::warpEdit()
{
    const int row = selectedRow(List1);
    if (row < 0)
        return;
    const QString line = List1->item(row)->text();
    // Map, destination column and destination row: the fields after the first two commas;
    // the row is all that follows the fourth.
    const QStringList f = line.split(u',');
    QString why;
    if (f.size() < 5)
        why = QStringLiteral("it needs a column, a row, a map, a destination column and a destination row");
    else if (lineCell(line, &why))
        why = whyNotInt16("destination row", f.mid(4).join(u','));
    if (!why.isEmpty()) {
        kit::errorBox(this, QStringLiteral("The warp line \"%1\" cannot be edited: %2.").arg(line, why));
        return;
    }
    const int dy = *kit::toInt16(f.mid(4).join(u','));
    warpHighlight();
    Shape4->setGeometry(Shape3->geometry());

    frmWarp::Editing = -1;
    frmWarp editor(this);
    editor.txtMap->setText(f.at(2));
    editor.txtDX->setText(f.at(3));
    editor.txtDY->setText(QString::number(dy));
    editor.exec();
}

void frmMain::deleteSelectedWarp()
{
    const int row = selectedRow(List1);
    if (row < 0)
        return;
    {
        // takeItem may itself move the selection. With signals blocked and the current row
        // cleared, the later setCurrentRow is a real change and runs the highlight once. takeItem
        // also hands over the item, hence the delete.
        const QSignalBlocker block(List1);
        delete List1->takeItem(row);
        List1->setCurrentRow(-1);
    }
    // The entry before becomes the selected one, and the highlight follows it.
    if (row > 0)
        List1->setCurrentRow(row - 1);
}

void frmMain::clearAllWarps()
{
    if (kit::msgBox(this, QStringLiteral("Are you sure you want to delete all warps in this level?"),
                    QMessageBox::Yes | QMessageBox::No, kit::MsgIcon::Exclamation,
                    QStringLiteral("Clear All Warps?"))
        == QMessageBox::Yes)
        List1->clear();
}

} // namespace tarrow
