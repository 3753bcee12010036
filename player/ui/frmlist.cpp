/*
 * Runs the playlist window over two parallel lists: a row in List1 is the text the user sees, and
 * the same row in List2 is the entry that is played. The constructor builds the controls and then
 * runs loadSequence(), which fills both lists from "load1.lst" and applies the saved skin. Adding,
 * removing and clearing change both lists together, so that the rows keep matching. The selection
 * is made in List1 and copied to List2, and playSelected() hands the selected pair to the player
 * window. unload() writes the lists back, unless the first read failed.
 */
#include "frmlist.h"

#include "core/autolists.h"
#include "core/docking.h"
#include "core/backgrounds.h"
#include "core/folderfiles.h"
#include "core/runtime.h"
#include "core/textdata.h"
#include "core/userlists.h"
#include "form1.h"
#include "frmmain.h"
#include "mp3info.h"
#include "media/mediaplayer.h"
#include "menus.h"
#include "module1.h"
#include "skinning.h"
#include "ui/commondialog.h"
#include "ui/dialogs.h"
#include "widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace mp3 {

namespace {

constexpr uint32_t LightGrey = 0xE0E0E0;
// Colours are written blue, green, red, so the lowest byte is the red one: 0x0000FF is pure red
// and 0x0080FF is orange.
constexpr uint32_t Red = 0x0000FF;

QFont terminal(double points, bool bold)
{
    QFont f(QStringLiteral("Terminal"));
    f.setStyleHint(QFont::TypeWriter);
    // The bitmap font's smallest sizes stay legible here only at a few pixels more.
    f.setPixelSize(std::max(8, int(points * 4 / 3 + 1)));
    f.setBold(bold);
    return f;
}

QStringList listTexts(const QListWidget *list)
{
    QStringList out;
    out.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// build() has to come first: loadSequence() adds to both lists and writes through m_menus, and
// these pointers are null until build() has run.
frmList::frmList(frmMain &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmList"));
    setMouseTracking(true);
    build();
    loadSequence();
}

// Saves nothing. The lists reach the disk through saveAutoLists(), so that has to run before the
// window is deleted directly.
frmList::~frmList() = default;

void frmList::build()
{
    setBackColour(this, 0x000000);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twips(120, 120, 4095, 2940));
    List1->setFrameShape(QFrame::NoFrame);
    QFont lf(QStringLiteral("Trebuchet MS"));
    lf.setPointSizeF(8.25);
    List1->setFont(lf);
    setBackColour(List1, 0x000000);
    setForeColour(List1, 0x0080FF);
    // Without tracking, Qt sends moves only while a button is held, and the hover colours would
    // not go back when the pointer crosses the list.
    List1->setMouseTracking(true);
    List1->viewport()->setMouseTracking(true);
    // A list widget gets its mouse events on its viewport, so the filter sits there and
    // eventFilter() compares against the viewport, not against List1.
    List1->viewport()->installEventFilter(this);

    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->hide();

    // Makes one button of the bar (sub false) or one of the pop-up sub-buttons (sub true). The
    // sub-buttons start hidden and track the mouse, so that eventFilter() can colour them on
    // hover.
    auto button = [&](QPushButton *&b, const char *name, const QString &caption, int left,
                      int top, bool sub, bool bold) {
        const QString objName = QLatin1String(name);
        if (objName == QLatin1String("addDirSub"))
            b = new PictureButton(caption, folderPicture(QSize(50, 34)), this);
        else if (objName == QLatin1String("addFileSub"))
            b = new PictureButton(caption, notePicture(QSize(50, 34)), this);
        else
            b = new QPushButton(caption, this);
        b->setObjectName(objName);
        b->setGeometry(twips(left, top, 375, 255));
        b->setFont(terminal(sub && bold ? 6 : 4.5, bold));
        // A click leaves the keyboard focus where it was, for example in the list.
        b->setFocusPolicy(Qt::NoFocus);
        setForeColour(b, 0x000000);
        if (!sub)
            setBackColour(b, 0xC0C0C0);
        if (sub) {
            b->setFlat(false);
            setBackColour(b, LightGrey);
            b->hide();
            b->setMouseTracking(true);
        }
        b->installEventFilter(this);
    };
    button(Command5, "Command5", QStringLiteral("Add"), 120, 3120, false, false);
    button(cmdRem, "cmdRem", QStringLiteral("REM"), 600, 3120, false, false);
    button(Command2, "Command2", QStringLiteral("List"), 1080, 3120, false, false);
    button(Command3, "Command3", QStringLiteral("Sel"), 1560, 3120, false, false);
    // The sub-buttons have their tops at 2640 and 2880, above the bar at 3120 and over the lower
    // end of List1, which reaches down to 120 + 2940 = 3060. They are created after List1, so they
    // are drawn on top of it.
    button(addDirSub, "addDirSub", QStringLiteral("Dir"), 120, 2640, true, true);
    button(addFileSub, "addFileSub", QStringLiteral("File"), 120, 2880, true, false);
    button(remTwo, "remTwo", QStringLiteral("All"), 600, 2640, true, true);
    button(remOne, "remOne", QStringLiteral("Sel"), 600, 2880, true, true);
    button(Command8, "Command8", QStringLiteral("Save"), 1080, 2640, true, false);
    button(Command7, "Command7", QStringLiteral("Load"), 1080, 2880, true, false);
    button(Command6, "Command6", QStringLiteral("Inv"), 1560, 2640, true, false);
    button(Command4, "Command4", QStringLiteral("All"), 1560, 2880, true, false);
    // These two bar buttons also track the mouse, since passing over them puts their sub-buttons
    // back to grey.
    Command5->setMouseTracking(true);
    cmdRem->setMouseTracking(true);

    CommonDialog2 = new kit::CommonDialog(this);
    CommonDialog2->setObjectName(QStringLiteral("CommonDialog2"));
    txtLoad = new QLineEdit(this);
    txtLoad->setObjectName(QStringLiteral("txtLoad"));
    txtLoad->hide();
    m_menus = new PlaylistMenus(m_main, *this);

    // One selected index for both lists and every command: the entry the list highlights. A
    // click below the rows, or a focus that only moves the cursor, leaves none highlighted,
    // and then none is selected.
    auto dropHidden = [this] {
        const int row = List1->currentRow();
        if (row >= 0 && !List1->item(row)->isSelected())
            setListIndex(-1);
    };
    connect(List1, &QListWidget::currentRowChanged, this, [this, dropHidden](int row) {
        // A lost selection is not passed on from here; setListIndex(-1) clears List2 itself.
        if (row < 0)
            return;
        // List2 follows List1 and not the other way round: its own row changes are not connected
        // here, so this cannot loop.
        List2->setCurrentRow(row);
        // A press moves the cursor before it selects: look once the event is through.
        if (!List1->item(row)->isSelected())
            QTimer::singleShot(0, this, dropHidden);
    });
    connect(List1, &QListWidget::itemSelectionChanged, this, dropHidden);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmList::playSelected);
    connect(List2, &QListWidget::itemDoubleClicked, this, &frmList::playSelected);
    connect(Command5, &QPushButton::clicked, this, [this] {
        showPair(addDirSub, addFileSub);
        setBackColour(addFileSub, LightGrey);
    });
    connect(cmdRem, &QPushButton::clicked, this, [this] { showPair(remTwo, remOne); });
    connect(Command2, &QPushButton::clicked, this, [this] { showPair(Command8, Command7); });
    connect(addFileSub, &QPushButton::clicked, this, [this] { addOneFile(true); });
    connect(addDirSub, &QPushButton::clicked, this, &frmList::showAddDir);
    connect(remOne, &QPushButton::clicked, this, [this] { removeSelected(true); });
    connect(remTwo, &QPushButton::clicked, this, [this] {
        remOne->hide();
        remTwo->hide();
        clearLists();
    });
    connect(Command7, &QPushButton::clicked, this, &frmList::loadUserPlaylist);
    connect(Command8, &QPushButton::clicked, this, &frmList::saveUserPlaylist);
}

// Both lists are filled from the same file, the one saveAutoLists() writes from List2, so after a
// start a row shows its stored path as its text.
void frmList::loadSequence()
{
    QString why;
    const QStringList entries = listLoad(autoFile("load1.lst"), &why);
    // An empty reason means success. After a failure the flag stays false for the life of the
    // window, and saveAutoLists() then writes nothing.
    m_autoListsReadable = why.isEmpty();
    for (const QString &line : entries) {
        List_Add(List1, line);
        List_Add(List2, line);
    }
    if (!m_autoListsReadable)
        m_autoListProblem = QStringLiteral("The playlist file \"load1.lst\" cannot be read (%1). It is left "
                                           "as it is: the playlist will not be saved over it.")
                                .arg(why);
    m_menus->PlaylistMenuCount = 1;
    m_menus->EqualizerMenuCount = 1;
    // The result decides who owns the background: while m_skinned is false, resizeEvent() draws
    // the built-in picture anew for each size.
    m_skinned = ApplySavedSkin(this, m_main.paths(), BackgroundOf::Playlist, IniKey, IniValue,
                               txtLoad, m_background);
    // The flag is -1 while the window is loaded and 0 after unload(), so test it against zero, not
    // against 1.
    m_main.values().PlaylistShown = -1;
    // Size and left edge are set first; the move below then sets the whole position, if
    // playlistDock() has one to give.
    keepDocked();
    if (const auto at = playlistDock(m_main.dockFrame(), m_main.values().EqualizerOpen))
        move(*at);
}

// Holds the window to the docked size and to the player's left edge, and leaves its top alone. It
// resizes only when the size differs, so the call from resizeEvent() comes to rest once the size
// fits.
void frmList::keepDocked()
{
    const QSize docked = playlistDockSize(m_main.dockFrame());
    if (size() != docked)
        resize(docked);
    if (x() != m_main.x())
        move(m_main.x(), y());
}

void frmList::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (!m_skinned)
        m_background = builtinBackground(BackgroundOf::Playlist, size());
    keepDocked();
}

// Counts as a skin from now on, so a later resize keeps this picture and does not put the built-in
// one back.
void frmList::setBackgroundPicture(const QImage &picture)
{
    m_background = picture;
    m_skinned = true;
    update();
}

void frmList::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The picture is drawn unscaled from the top left corner; where it is smaller than the window,
    // this black remains.
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, m_background);
}

// The limit is the largest 16-bit signed number: a list of 32,766 takes one more entry, and a list
// of 32,767 drops the text without a word. Callers that keep the lists in step add to both, so
// both stop at the same entry.
void frmList::List_Add(QListWidget *list, const QString &text)
{
    if (list->count() >= std::numeric_limits<int16_t>::max())
        return;
    list->addItem(text);
}

// An index outside the list counts as -1: with three entries, 0 to 2 select and 3 clears. A Qt
// list keeps its current row and its highlight apart, so clearing resets both, in both lists.
void frmList::setListIndex(int index)
{
    if (index < 0 || index >= List1->count()) {
        List1->setCurrentRow(-1);
        List1->clearSelection();
        List2->setCurrentRow(-1);
        List2->clearSelection();
        return;
    }
    List1->setCurrentRow(index);
    List2->setCurrentRow(index);
}

int frmList::listIndex() const
{
    return List1->currentRow();
}

QString frmList::autoFile(const char *name) const
{
    return m_main.paths().programFile(QLatin1String(name));
}

void frmList::List_Save(QListWidget *list, const QString &fileName)
{
    listSave(listTexts(list), fileName, nullptr);
}

void frmList::List_Load(QListWidget *list, const QString &fileName)
{
    for (const QString &line : listLoad(fileName))
        List_Add(list, line);
}

// Writes List1 to "load2.lst" first and List2 to "load1.lst" second. If the first write fails the
// second is not tried, and "load1.lst", which the next start reads, stays as it was.
void frmList::saveAutoLists()
{
    // Never over a file that could not be read: it may hold a playlist we did not get.
    if (!m_autoListsReadable)
        return;
    QString why;
    const char *failed = nullptr;
    if (!listSave(listTexts(List1), autoFile("load2.lst"), &why))
        failed = "load2.lst";
    else if (!listSave(listTexts(List2), autoFile("load1.lst"), &why))
        failed = "load1.lst";
    // The first problem is kept; a later failure does not replace its message.
    if (failed && m_autoListProblem.isEmpty())
        m_autoListProblem = QStringLiteral("The playlist could not be saved to \"%1\": %2")
                                .arg(QLatin1String(failed), why);
}

// Runs once; m_unloaded turns further calls into nothing. The lists are saved while they still
// exist, and deleteLater() leaves the object alive until control is back in the event loop, so a
// handler of this window may call it.
void frmList::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_main.values().PlaylistShown = 0;
    saveAutoLists();
    hide();
    deleteLater();
}

void frmList::endTheList()
{
    saveAutoLists();
    unload();
}

// Adds the file's entries behind the present ones; it does not clear first. The same text goes
// into both lists, so a loaded row shows exactly what the file holds.
void frmList::loadUserPlaylist()
{
    Command7->hide();
    Command8->hide();
    kit::CommonDialog *cd = CommonDialog2;
    cd->DialogTitle = QStringLiteral("Load PlayList.");
    cd->MaxFileSize = 16384;
    cd->FileName.clear();
    cd->Filter = QStringLiteral("list Files|*.lis");
    cd->CancelError = false;
    cd->AcceptMissingFile = true;   // a typed name that names no file gets the message below
    if (cd->ShowOpen() != kit::CommonDialog::Result::Ok || cd->FileName.isEmpty())
        return;
    const auto entries = loadUserList(cd->FileName);
    // No value means the file could not be had and brings the message; a file that yields no
    // entries simply adds nothing.
    if (!entries) {
        kit::msgBox(this, QStringLiteral("File Not Found"), QMessageBox::Ok, kit::MsgIcon::None,
                    QStringLiteral("Error"));
        return;
    }
    for (const QString &e : *entries) {
        List_Add(List1, e);
        List_Add(List2, e);
    }
}

// Saves List2, the texts that can be played, and not what List1 shows. Loading such a file
// therefore shows those texts in both lists.
void frmList::saveUserPlaylist()
{
    Command7->hide();
    Command8->hide();
    kit::CommonDialog *cd = CommonDialog2;
    // The dialog's title stays whatever "Load" last gave it.
    cd->FileName = QStringLiteral("mylist.lis");
    cd->Filter = QStringLiteral("lis Files (*.lis)|*.lis");
    cd->Flags = 0;
    if (cd->ShowSave() != kit::CommonDialog::Result::Ok)
        return;
    QString why;
    if (!saveUserList(listTexts(List2), cd->FileName, &why))
        kit::errorBox(this, QStringLiteral("The playlist could not be saved as \"%1\": %2").arg(cd->FileName, why));
}

// Fills the player's boxes from the selected row of each list, gives the path to the player and
// starts it. The path goes by way of Text1, which is also what is tested below.
void frmList::playSelected()
{
    m_main.fileInfo()->getTheInfo();
    const int i = List1->currentRow();
    m_main.Text6->setText(i >= 0 ? List1->item(i)->text() : QString());
    const int j = List2->currentRow();
    m_main.Text1->setText(j >= 0 ? List2->item(j)->text() : QString());
    m_main.setPlayerFile(m_main.Text1->text());
    // With nothing selected the player has now been given an empty path, and the method ends
    // before play().
    if (m_main.Text1->text().isEmpty())
        return;
    m_main.MediaPlayer1->play();
    const double d = m_main.MediaPlayer1->duration();
    // The bound keeps the conversion to int in range, whose largest value is 2,147,483,647. A
    // negative or undefined duration fails the test, and the slider keeps its old maximum.
    // Rounding takes halves to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    if (d >= 0 && d < 2e9)
        m_main.Slider1->setMaximum(int(kit::roundHalfEven(d)));
    // With no bit rate the box is emptied, so it does not go on showing the figure of the track
    // before.
    const std::optional<double> kbps = m_main.values().CurrentKbps;
    setBoxText(m_main.Text5, kbps ? kit::numberText(*kbps) : QString());
    setBoxText(m_main.Text2, m_main.values().CurrentMpegText);
}

void frmList::addOneFile(bool fromSubButton)
{
    if (fromSubButton) {
        addFileSub->hide();
        addDirSub->hide();
    }
    // This dialog belongs to the player window and other code can change its settings, so the ones
    // needed here are set again on each use.
    kit::CommonDialog *cd = m_main.CommonDialog1;
    cd->CancelError = true;
    cd->FileName.clear();
    cd->Filter = QStringLiteral("MP3 Files|*.mp3");
    cd->Flags = 0;
    cd->MaxFileSize = 32000;
    if (cd->ShowOpen() != kit::CommonDialog::Result::Ok)
        return;
    // The title is for the eye and the full name for playing; both are added, in this order, to
    // keep the rows matched.
    List_Add(List1, cd->FileTitle);
    List_Add(List2, cd->FileName);
    show();
}

void frmList::showAddDir()
{
    Form1 *f = m_main.addDirWindow();
    f->show();
    f->raise();
    addFileSub->hide();
    addDirSub->hide();
}

// When the folder gives no names, the lists are untouched and the caller learns it from false.
// Otherwise each name goes to List1, and the same name joined to the folder goes to List2 at the
// same row.
bool frmList::addFolder(const QString &folder)
{
    const QStringList names = mp3FilesIn(folder);
    if (names.isEmpty())
        return false;
    for (const QString &n : names) {
        List_Add(List1, n);
        List_Add(List2, joinFolderFile(folder, n));
    }
    return true;
}

void frmList::removeSelected(bool withMessage)
{
    if (withMessage) {
        remOne->hide();
        remTwo->hide();
    }
    // The row is read once and kept, because taking an item out of List1 can move its current row,
    // and List2 follows that move.
    const int i = List1->currentRow();
    if (i < 0) {
        if (withMessage)
            kit::msgBox(this, QStringLiteral("     No file selected    "), QMessageBox::Ok,
                        kit::MsgIcon::None, QStringLiteral("Ostro Mp3 Player -No file Selected"));
        return;
    }
    // takeItem() only detaches the item and hands it to the caller, so it has to be deleted here.
    delete List1->takeItem(i);
    if (i < List2->count())
        delete List2->takeItem(i);
    // Without this the neighbouring row could stay selected, and a second "Sel" would remove an
    // entry nobody chose.
    setListIndex(-1);
}

// Only the lists in memory are emptied; the automatic files keep their entries until the next
// save.
void frmList::clearLists()
{
    List1->clear();
    List2->clear();
}

// Hides the other pairs first, so at most one pair stands open over the list.
void frmList::showPair(QPushButton *upper, QPushButton *lower)
{
    hideSubButtons();
    upper->show();
    lower->show();
}

void frmList::hideSubButtons()
{
    for (QPushButton *b : {addFileSub, addDirSub, remOne, remTwo, Command7, Command8})
        b->hide();
}

// Puts the grey back on the four sub-buttons that eventFilter() can turn red.
void frmList::hoverReset()
{
    for (QPushButton *b : {addFileSub, addDirSub, remOne, remTwo})
        setBackColour(b, LightGrey);
}

void frmList::mousePressEvent(QMouseEvent *e)
{
    Module1::DragForm(this, this, e, [this] { hideSubButtons(); });
}

// A move can reach the window from a child that did not take it. Over a child the colours are left
// to eventFilter(), or the red just set there would be lost at once.
void frmList::mouseMoveEvent(QMouseEvent *e)
{
    if (Module1::isDragging() || childAt(e->position().toPoint()))
        return;
    hoverReset();
}

// Watches the list's viewport and the buttons. Apart from a right press on the list it returns
// false, so the widgets still handle their own events.
bool frmList::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == List1->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto *me = static_cast<QMouseEvent *>(e);
            const bool right = me->button() == Qt::RightButton;
            if (right)
                m_menus->mnuFile->popup(me->globalPosition().toPoint());
            hideSubButtons();
            // Returning true keeps the right press from the list, which would otherwise move the
            // selection to the row under the pointer. Other presses go on and select as usual.
            return right;   // the menu acts on the entry selected before
        } else if (e->type() == QEvent::MouseMove)
            hoverReset();
        return false;
    }
    if (e->type() != QEvent::MouseMove)
        return false;
    // Colouring one sub-button red greys its partner in the same step, since no event is handled
    // here for the pointer leaving a button.
    if (watched == Command5) {
        setBackColour(addFileSub, LightGrey);
        setBackColour(addDirSub, LightGrey);
    } else if (watched == cmdRem) {
        setBackColour(remOne, LightGrey);
    } else if (watched == addFileSub) {
        setBackColour(addFileSub, Red);
        setBackColour(addDirSub, LightGrey);
    } else if (watched == addDirSub) {
        setBackColour(addDirSub, Red);
        setBackColour(addFileSub, LightGrey);
    } else if (watched == remOne) {
        setBackColour(remOne, Red);
        setBackColour(remTwo, LightGrey);
    } else if (watched == remTwo) {
        setBackColour(remTwo, Red);
        setBackColour(remOne, LightGrey);
    }
    return false;
}

} // namespace mp3
