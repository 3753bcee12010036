/*
 * Holds the table of skins and paints the picture each one shows in the player, equalizer and
 * playlist windows. Callers take a Skin from the table, directly or by name through findSkin, and
 * pass it on with a window to get a file name or an image. Drawing goes from back to front:
 * gradient, the skin's own pattern, accent and bevel, with the colours chosen by the skin's name.
 */
#include "skins.h"

#include "core/backgrounds.h"
#include "core/runtime.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace mp3 {

const std::array<Skin, 5> &skinTable()
{
    // Built once and kept until the program ends, so the pointers findSkin hands out stay valid.
    static const std::array<Skin, 5> table = {{
        {"default", "Option1", "Default", "Default Skin", "main.jpg", "main2.jpg", "main3.jpg"},
        {"blue", "Option2", "Skin2(Blue)", "BLUE SKIN", "mainblue.jpg", "main2blue.jpg",
         "main3blue.jpg"},
        {"L", "Option3", "Skin3 (spherized)", "Spherized", "mainL.jpg", "main2L.jpg",
         "main3L.jpg"},
        {"red", "Option4", "Skin4 (RED)", "RED", "mainred.jpg", "main2red.jpg", "main3red.jpg"},
        {"Iron", "Option5", "Skin5 (Iron)", "Iron", "mainIron.jpg", "main2Iron.jpg",
         "main3Iron.jpg"},
    }};
    return table;
}

const Skin *findSkin(const QString &name)
{
    for (const Skin &s : skinTable()) {
        if (name == QLatin1String(s.name))
            return &s;
    }
    return nullptr;
}

QString skinPictureName(const Skin &skin, BackgroundOf window)
{
    switch (window) {
    case BackgroundOf::Player:
        return QLatin1String(skin.player);
    case BackgroundOf::Equalizer:
        return QLatin1String(skin.equalizer);
    case BackgroundOf::Playlist:
        break;
    }
    // The playlist case breaks out to here, so the function returns a name whatever value it is
    // given.
    return QLatin1String(skin.playlist);
}

QSize skinPictureSize(BackgroundOf window)
{
    const int width = kit::twipsToPixels(4455);
    switch (window) {
    case BackgroundOf::Player:
        return {width, kit::twipsToPixels(1815)};
    case BackgroundOf::Equalizer:
        return {width, kit::twipsToPixels(1830)};
    case BackgroundOf::Playlist:
        break;
    }
    return {width, kit::twipsToPixels(3555)};
}

namespace {

struct Look
{
    QColor top, bottom, accent;
};

// Picks the colours by exact name. A skin added to the table without a branch here gets the
// default grey and orange.
Look lookOf(const Skin &skin)
{
    const QString n = QLatin1String(skin.name);
    if (n == QLatin1String("blue"))
        return {QColor(0x1e, 0x4a, 0x9a), QColor(0x06, 0x12, 0x38), QColor(0x6c, 0xd0, 0xff)};
    if (n == QLatin1String("L"))
        return {QColor(0x5a, 0x3c, 0x8c), QColor(0x14, 0x0c, 0x2a), QColor(0xe0, 0xb0, 0xff)};
    if (n == QLatin1String("red"))
        return {QColor(0x9a, 0x1c, 0x1c), QColor(0x2a, 0x04, 0x06), QColor(0xff, 0x9a, 0x60)};
    if (n == QLatin1String("Iron"))
        return {QColor(0x9a, 0x9c, 0xa0), QColor(0x3c, 0x3e, 0x44), QColor(0xe8, 0xea, 0xee)};
    return {QColor(0x50, 0x56, 0x5e), QColor(0x1a, 0x1c, 0x20), QColor(0xff, 0x90, 0x20)};
}

} // namespace

QImage drawSkinPicture(const Skin &skin, BackgroundOf window)
{
    const QSize size = skinPictureSize(window);
    const Look look = lookOf(skin);
    const QString name = QLatin1String(skin.name);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, look.top);
    g.setColorAt(1.0, look.bottom);
    // A new QImage has undefined pixels, so this fill must cover all of it before the translucent
    // layers go on top.
    p.fillRect(img.rect(), g);

    if (name == QLatin1String("L")) {
        // Spheres of light behind the controls.
        const QPointF centres[] = {{size.width() * 0.2, size.height() * 0.3},
                                   {size.width() * 0.75, size.height() * 0.6},
                                   {size.width() * 0.5, size.height() * 1.1}};
        for (const QPointF &c : centres) {
            // The focal point sits 8 pixels up and left of the centre, which puts the highlight
            // off-centre as if lit from there. The third sphere is centred below the bottom edge,
            // so just its upper part shows.
            QRadialGradient r(c, size.height() * 0.7, c - QPointF(8, 8));
            QColor hi = look.accent;
            hi.setAlpha(110);
            r.setColorAt(0.0, hi);
            r.setColorAt(1.0, QColor(0, 0, 0, 0));
            p.fillRect(img.rect(), r);
        }
    } else if (name == QLatin1String("Iron")) {
        // Brushed metal and a rivet in each corner.
        for (int y = 0; y < size.height(); ++y) {
            // The opacity follows a fixed pattern that repeats every 11 rows, from 0 to 40: rows 0
            // to 3 get 0, 16, 32 and 4. With no random numbers, each run draws the same picture.
            p.setPen(QColor(255, 255, 255, (y * 37 % 11) * 4));
            p.drawLine(0, y, size.width(), y);
        }
        p.setPen(QPen(QColor(0x20, 0x20, 0x24), 1));
        p.setBrush(QColor(0xc8, 0xca, 0xd0));
        // Pixel columns run to width - 1, so width - 7 is as far from the right edge as 6 is from
        // the left; the same holds for the rows.
        for (const QPointF c : {QPointF(6, 6), QPointF(size.width() - 7, 6),
                                QPointF(6, size.height() - 7),
                                QPointF(size.width() - 7, size.height() - 7)})
            p.drawEllipse(c, 2.5, 2.5);
    } else {
        p.setPen(QColor(255, 255, 255, 16));
        for (int y = 0; y < size.height(); y += 3)
            p.drawLine(0, y, size.width(), y);
    }

    // The accent: a thin band near the top edge and a glow along the bottom, the same on all
    // three windows so they read as one.
    QColor band = look.accent;
    band.setAlpha(170);
    p.fillRect(QRect(0, 2, size.width(), 2), band);
    QLinearGradient glow(0, size.height() - 14, 0, size.height());
    QColor glowColour = look.accent;
    // Starts from the accent at zero opacity instead of from black, so the glow fades in without
    // changing hue.
    glowColour.setAlpha(0);
    glow.setColorAt(0.0, glowColour);
    glowColour.setAlpha(90);
    glow.setColorAt(1.0, glowColour);
    p.fillRect(QRect(0, size.height() - 14, size.width(), 14), glow);

    // Iron leaves its rivet brush set; clearing it keeps later outlines from being filled.
    p.setBrush(Qt::NoBrush);
    drawBevel(p, size, QColor(255, 255, 255, 80), QColor(0, 0, 0, 180));
    return img;
}

} // namespace mp3
