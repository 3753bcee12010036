#include "frminstext.h"

#include "canvasview.h"
#include "core/angledial.h"
#include "core/modmisc.h"
#include "core/rotatedtext.h"
#include "core/runtime.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace quillon {

namespace {

struct Weight
{
    const char *text;
    int32_t value;
};
const Weight Weights[] = {
    {"Heavy", 900}, {"Extrabold", 800}, {"Bold", 700}, {"Semibold", 600}, {"Medium", 500},
    {"Normal", 400}, {"Light", 300}, {"Extralight", 200}, {"Thin", 100},
};

template <typename W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel *label(QWidget *parent, const char *name, const char *caption, int x, int y)
{
    auto *l = named(new QLabel(QString::fromLatin1(caption), parent), name);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QComboBox *combo(QWidget *parent, const char *name, const QRect &r)
{
    auto *c = named(new QComboBox(parent), name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(r);
    return c;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption, const QRect &r)
{
    auto *b = named(new QPushButton(QString::fromLatin1(caption), parent), name);
    b->setGeometry(r);
    return b;
}

// A whole number in 16 bits as typed or chosen; anything else gives nothing.
std::optional<int16_t> wholeInt16(const QString &text)
{
    if (!kit::isNumeric(text))
        return std::nullopt;
    const double v = text.trimmed().toDouble();
    if (v != std::floor(v) || v < -32768 || v > 32767)
        return std::nullopt;
    return int16_t(v);
}

} // namespace

frmInsText::frmInsText(ModMisc &misc, QWidget *owner, const QStringList &fonts)
    : FormDialog(owner, QStringLiteral("frmInsText"), QStringLiteral("Insert Text"), 7290, 4035), m(misc)
{
    const int dial = kit::twipsToPixels(1455);
    lblAngle = label(this, "lblAngle", "Angle:", 8, 6);
    picAngle = boxedPicture(this, m_picAngle, QStringLiteral("picAngle"), QRect(8, 24, dial, dial));
    m_picBackBuffer.setSize(m_picAngle.width(), m_picAngle.height());

    lblText = label(this, "lblText", "Text:", 118, 6);
    txtText = named(new QLineEdit(QStringLiteral("Text"), this), "txtText");
    txtText->setGeometry(118, 24, 110, 22);
    chbItalic = named(new QCheckBox(QStringLiteral("Italic"), this), "chbItalic");
    chbItalic->setGeometry(118, 54, 110, 20);
    chbUnderlined = named(new QCheckBox(QStringLiteral("Underlined"), this), "chbUnderlined");
    chbUnderlined->setGeometry(118, 76, 110, 20);
    chbStrikeout = named(new QCheckBox(QStringLiteral("Strikeout"), this), "chbStrikeout");
    chbStrikeout->setGeometry(118, 98, 110, 20);

    cmdDrawPrev = button(this, "cmdDrawPrev", "Draw Preview", QRect(8, 132, 108, 26));
    cmdDrawPic = button(this, "cmdDrawPic", "Draw in the pic", QRect(120, 132, 108, 26));
    cmdCancel = button(this, "cmdCancel", "Cancel", QRect(120, 166, 108, 26));

    lblPreview = label(this, "lblPreview", "Preview:", 238, 6);
    picTest = boxedPicture(this, m_picTest, QStringLiteral("picTest"),
                           QRect(238, 24, kit::twipsToPixels(3600), kit::twipsToPixels(2895)));

    const int row = height() - 30;
    lblWeight = label(this, "lblWeight", "Weight", 8, row - 18);
    cboBold = combo(this, "cboBold", QRect(8, row, 100, 24));
    lblH = label(this, "lblH", "Height:", 114, row - 18);
    cboHeight = combo(this, "cboHeight", QRect(114, row, 60, 24));
    lblWidth = label(this, "lblWidth", "Width", 180, row - 18);
    cboWidth = combo(this, "cboWidth", QRect(180, row, 60, 24));
    lblFonts = label(this, "lblFonts", "Fonts:", 246, row - 18);
    cboFonts = combo(this, "cboFonts", QRect(246, row, width() - 254, 24));

    for (QPushButton *b : {cmdDrawPrev, cmdDrawPic, cmdCancel})
        b->setAutoDefault(true);

    connect(picAngle, &CanvasView::mouseMove, this, [this](int, int, int x, int y) { dialMove(x, y); });
    connect(picAngle, &CanvasView::mouseDown, this, [this](int, int, int x, int y) { dialPress(x, y); });
    connect(picTest, &CanvasView::mouseUp, this, [this](int button, int, int, int) {
        if (button == 1)
            m_picTest.clearPicture();
    });
    connect(cmdDrawPrev, &QPushButton::clicked, this, &frmInsText::drawPreview);
    connect(cmdDrawPic, &QPushButton::clicked, this, &frmInsText::drawInPic);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    formLoad(fonts);
}

void frmInsText::formLoad(const QStringList &families)
{
    DialLocked = false;
    // The printer's fonts here are the system's.
    cboFonts->addItems(families);
    if (families.size() < 2)
        kit::errorBox(parentWidget(), QStringLiteral("This system offers fewer than two fonts (%1), so the "
                                                     "second one cannot be chosen. The text is written in the "
                                                     "font the system picks.")
                                          .arg(families.size()));
    cboFonts->setCurrentIndex(families.size() >= 2 ? 1 : 0);

    QStringList sizes;
    for (int i = 2; i <= 150; ++i)
        sizes << QString::number(i);
    cboHeight->addItems(sizes);
    cboWidth->addItems(sizes);
    cboHeight->setCurrentIndex(20);
    cboWidth->setCurrentIndex(20);

    for (const Weight &w : Weights)
        cboBold->addItem(QString::fromLatin1(w.text));
    cboBold->setCurrentIndex(5);

    drawDialTo(DialStartX, DialStartY);
    AngleX = DialStartX;
    AngleY = DialStartY;
}

void frmInsText::drawDialTo(double x, double y)
{
    drawDial(m_picBackBuffer.pixels(), x, y);
    m_picAngle.setPicture(m_picBackBuffer.image());
    m_picBackBuffer.clearPicture();
}

void frmInsText::dialMove(int x, int y)
{
    if (DialLocked)
        return;
    drawDialTo(x, y);
}

void frmInsText::dialPress(int x, int y)
{
    if (DialLocked) {
        DialLocked = false;
        return;
    }
    DialLocked = true;
    AngleX = x;
    AngleY = y;
}

int frmInsText::angle() const
{
    return dialAngle(AngleX, AngleY);
}

std::optional<frmInsText::Settings> frmInsText::readSettings()
{
    Settings s;
    const int entry = cboBold->findText(cboBold->currentText(), Qt::MatchExactly);
    s.weight = entry >= 0 && entry < int(std::size(Weights)) ? Weights[entry].value : 0;
    s.text = txtText->text();
    s.underline = chbUnderlined->isChecked();
    s.italic = chbItalic->isChecked();
    s.strikeout = chbStrikeout->isChecked();
    s.fontName = cboFonts->currentText();
    const struct
    {
        QComboBox *box;
        int16_t *value;
        const char *what;
    } sizes[] = {{cboHeight, &s.height, "height"}, {cboWidth, &s.width, "width"}};
    for (const auto &size : sizes) {
        const auto v = wholeInt16(size.box->currentText());
        if (!v) {
            kit::errorBox(this, QStringLiteral("The %1 \"%2\" is not valid: type in a whole number from "
                                               "-32768 to 32767.")
                                    .arg(QLatin1String(size.what), size.box->currentText()));
            return std::nullopt;
        }
        *size.value = *v;
    }
    return s;
}

void frmInsText::drawPreview()
{
    const int a = angle();
    const auto s = readSettings();
    if (!s)
        return;
    const int x = int(kit::roundHalfEven(m_picTest.width() / 2.0));
    const int y = int(kit::roundHalfEven(m_picTest.height() / 2.0));
    PrintRotatedText(m_picTest, s->text, x, y, s->underline, s->italic, s->strikeout, s->height, s->width,
                     int16_t(a), s->weight, s->fontName, m.ForeCol);
}

void frmInsText::drawInPic()
{
    const int a = angle();
    const auto s = readSettings();
    if (!s)
        return;
    PrintRotatedText(m.picMain, s->text, m.LastX, m.LastY, s->underline, s->italic, s->strikeout, s->height,
                     s->width, int16_t(a), s->weight, s->fontName, m.ForeCol);
    accept();
}

} // namespace quillon
