#pragma once

#include "core/mpegheader.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace mp3 {

class frmMain;

// The file-info window: the MPEG frame header of the playlist's selected entry. Made hidden
// by every play of an entry, which then shows its bit rate and MPEG text; shown over the
// playlist window's top-left corner by "File Info". Closed (unloaded) by a click on its "x"
// bar or its info label.
class mp3Info : public QWidget
{
    Q_OBJECT
public:
    explicit mp3Info(frmMain &main);

    // Reads the selected entry's header (the Go command).
    void getTheInfo();
    // Shows the window for the selected entry: its display text in Label2, then the header.
    void showForSelectedEntry();
    // Reads the header of MP3File and sets the results, the sample rate box and the info label.
    void Getmp3data(const QString &MP3File);

    BitrateTable bitrateTable;
    int32_t actual_bitrate = 0;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *lblInfo = nullptr;
    QPushButton *cmdGo = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void clearResults();

    frmMain &m_main;
};

} // namespace mp3
