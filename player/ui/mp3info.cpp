/*
 * Shows what the frame header of the selected playlist entry says, and hands the bit rate and MPEG
 * text to other windows through the shared values of frmMain. getTheInfo takes the entry's path
 * and lets only .mp3 names on to Getmp3data, which either stores a new result or clears the last
 * one. A read is started by showForSelectedEntry, by a resize or by the Go button.
 */
#include "mp3info.h"

#include "core/runtime.h"
#include "frmlist.h"
#include "frmmain.h"
#include "widgets.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mp3 {

namespace {

QLabel *infoLabel(QWidget *parent, const char *name, const QString &text, QRect geometry,
                  const QFont &font, uint32_t fore, Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    l->setAutoFillBackground(true);
    setForeColour(l, fore);
    return l;
}

} // namespace

// bitrateTable is built once here and used by each later read. With WA_DeleteOnClose, close()
// deletes the window, so a pointer to it must not be used past that.
mp3Info::mp3Info(frmMain &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , bitrateTable(buildBitrateTable())
    , m_main(main)
{
    setObjectName(QStringLiteral("mp3Info"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setBackColour(this, 0x000000);
    setFixedSize(kit::twipsToPixels(3045), kit::twipsToPixels(2550));

    Label1 = infoLabel(this, "Label1", QStringLiteral("x"), twips(0, 0, 3015, 255),
                       kitFont(QStringLiteral("Sans"), 9, true), 0xFFFF80,
                       Qt::AlignRight | Qt::AlignVCenter);
    // The close glyph the symbol font would draw for "x".
    Label1->setText(QStringLiteral("\u2715 "));
    setBackColour(Label1, 0x404040);
    QFont title = kitFont(QStringLiteral("Trebuchet MS"), 8.25, true, true);
    Label3 = infoLabel(this, "Label3", QStringLiteral("File Info"), twips(60, 0, 1500, 255),
                       title, 0xFFFFFF, Qt::AlignLeft | Qt::AlignVCenter);
    setBackColour(Label3, 0x404040);
    Label2 = infoLabel(this, "Label2", QString(), twips(0, 315, 3045, 255),
                       kitFont(QStringLiteral("Times New Roman"), 8.25), 0x0080FF, Qt::AlignCenter);
    setBackColour(Label2, 0x000000);
    QFont impact = kitFont(QStringLiteral("Impact"), 18, false, true);
    impact.setStrikeOut(true);
    // Where the family is missing, a plain sans face rather than whatever symbol font matches.
    impact.setStyleHint(QFont::SansSerif);
    Label4 = infoLabel(this, "Label4", QStringLiteral("INFO"), twips(0, 600, 3045, 555), impact,
                       0xFF0000, Qt::AlignCenter);
    // infoLabel turned the background fill on; it is off here so that the window's black shows
    // behind the text. A later setBackColour would turn it on again.
    Label4->setAutoFillBackground(false);
    lblInfo = infoLabel(this, "lblInfo", QStringLiteral("1"), twips(0, 1200, 3045, 1290),
                        kitFont(QStringLiteral("MS Sans Serif"), 8.25), 0x0080FF, Qt::AlignCenter);
    setBackColour(lblInfo, 0x000000);
    cmdGo = new QPushButton(QStringLiteral("Go"), this);
    cmdGo->setObjectName(QStringLiteral("cmdGo"));
    cmdGo->hide();
    connect(cmdGo, &QPushButton::clicked, this, &mp3Info::getTheInfo);
    // QLabel has no click signal, so the window watches the two labels' events itself.
    Label1->installEventFilter(this);
    lblInfo->installEventFilter(this);

    const frmList *list = m_main.playlist();
    move(list->pos());
}

void mp3Info::getTheInfo()
{
    // The entry's own path: its display text may be a bare name of a file elsewhere.
    const QString path = m_main.selectedPath();
    // The last four characters decide, in upper or lower case: "Song.Mp3" passes, "song.mpeg" does
    // not, and an empty path cannot match, so it clears the results too.
    if (path.right(4).toUpper() == QLatin1String(".MP3")) {
        Getmp3data(path);
        return;
    }
    lblInfo->setText(QStringLiteral(" "));
    clearResults();
}

void mp3Info::showForSelectedEntry()
{
    QListWidget *names = m_main.playlist()->List1;
    const int i = names->currentRow();
    Label2->setText(i >= 0 ? names->item(i)->text() : QString());
    show();
    raise();
    // Needed although resizeEvent also reads: a window already on screen gets no resize event from
    // show().
    getTheInfo();
}

void mp3Info::Getmp3data(const QString &MP3File)
{
    const MpegHeaderInfo info = readMpegHeader(readHeaderBytes(MP3File), bitrateTable);
    // Nothing is stored before this test, so a failed read cannot mix new and old values.
    if (!info.ok) {
        lblInfo->setText(QString());
        clearResults();
        return;
    }
    actual_bitrate = info.actual_bitrate;
    m_main.values().CurrentKbps = info.kbps;
    m_main.values().CurrentMpegText = info.mpegText;
    setBoxText(m_main.Text4, info.sampleRate);
    lblInfo->setText(info.infoText);
}

// No header: nothing of an earlier file stays on show as if it were this one's.
void mp3Info::clearResults()
{
    actual_bitrate = 0;
    // An empty optional, unlike 0, tells readers that there is no bit rate.
    m_main.values().CurrentKbps.reset();
    m_main.values().CurrentMpegText.clear();
    m_main.Text4->clear();
    m_main.Text5->clear();
    m_main.Text2->clear();
}

void mp3Info::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    getTheInfo();
}

bool mp3Info::eventFilter(QObject *watched, QEvent *e)
{
    if ((watched == Label1 || watched == lblInfo) && e->type() == QEvent::MouseButtonRelease) {
        // Any mouse button's release closes the window. The deletion waits for the event loop, so
        // the labels still exist while this filter returns.
        close();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace mp3
