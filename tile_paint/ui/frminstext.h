#pragma once

#include "core/modmisc.h"
#include "formdialog.h"

#include <QFontDatabase>
#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillon {

class CanvasView;
class ModMisc;

// The text window of the text tool: text, font, size, weight, styles and an angle dial;
// draws a preview or writes the text into the canvas at (LastX, LastY) in ForeCol.
class frmInsText : public FormDialog
{
    Q_OBJECT
public:
    // `fonts` are the families to offer, the system's by default.
    frmInsText(ModMisc &misc, QWidget *owner, const QStringList &fonts = QFontDatabase::families());

    QLabel *lblAngle = nullptr;
    CanvasView *picAngle = nullptr;
    QLabel *lblPreview = nullptr;
    CanvasView *picTest = nullptr;
    QPushButton *cmdDrawPrev = nullptr;
    QPushButton *cmdDrawPic = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *lblText = nullptr;
    QLineEdit *txtText = nullptr;
    QCheckBox *chbItalic = nullptr;
    QCheckBox *chbUnderlined = nullptr;
    QCheckBox *chbStrikeout = nullptr;
    QLabel *lblWeight = nullptr;
    QComboBox *cboBold = nullptr;
    QLabel *lblH = nullptr;
    QComboBox *cboHeight = nullptr;
    QLabel *lblWidth = nullptr;
    QComboBox *cboWidth = nullptr;
    QLabel *lblFonts = nullptr;
    QComboBox *cboFonts = nullptr;

    bool DialLocked = false;
    double AngleX = 0, AngleY = 0;

    PictureBox &dialBox() { return m_picAngle; }
    PictureBox &previewBox() { return m_picTest; }
    // The angle the dial gives now.
    int angle() const;

    // What the draw buttons write with, read from the controls.
    struct Settings
    {
        QString text;
        bool underline = false, italic = false, strikeout = false;
        int16_t height = 0, width = 0;
        int32_t weight = 0;
        QString fontName;
    };
    // Nothing, after a message, when the height or width is not a whole 16-bit number.
    std::optional<Settings> readSettings();

private:
    void formLoad(const QStringList &families);
    void dialMove(int x, int y);
    void dialPress(int x, int y);
    void drawPreview();
    void drawInPic();
    void drawDialTo(double x, double y);

    ModMisc &m;
    PictureBox m_picAngle{White, 0};
    PictureBox m_picBackBuffer{White, 0};
    PictureBox m_picTest{White, 0};
};

} // namespace quillon
