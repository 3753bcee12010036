/*
 * Checks the two extension icons that the application's style returns once useKitStyle has
 * installed the kit's style in initTestCase. Both tests render the icons to images and judge them
 * by size, by the number of pixels that are not fully transparent, and by comparing whole images.
 */
#include "ui/kitstyle.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QTest>

namespace {

int inkedPixels(const QImage &img)
{
    int n = 0;
    // The comparison counts as 1 or 0, so a faint edge pixel weighs as much as a solid one.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

} // namespace

// The extension button's chevrons, which the kit's style draws itself.
class TstKitStyle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kit::useKitStyle(*qApp); }

    void extensionIcons_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    }
    void extensionIcons()
    {
        QFETCH(int, which);
        const QIcon icon = qApp->style()->standardIcon(QStyle::StandardPixmap(which));
        QVERIFY(!icon.isNull());
        // Asked for 32 pixels, the icon still answers 16: it offers no larger size.
        QCOMPARE(icon.actualSize(QSize(32, 32)), QSize(16, 16));
        const QImage normal = icon.pixmap(16, 16).toImage();
        QCOMPARE(normal.size(), QSize(16, 16));
        // Between 11 and 127 of the 256 pixels: neither an empty picture nor a filled block.
        QVERIFY(inkedPixels(normal) > 10);
        QVERIFY(inkedPixels(normal) < 16 * 16 / 2);
        // Disabled, it is greyed as a picture icon is.
        QVERIFY(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage() != normal);
    }

    void verticalIsTheHorizontalTurned()
    {
        const auto image = [](QStyle::StandardPixmap sp) {
            return qApp->style()->standardIcon(sp).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QImage h = image(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QImage v = image(QStyle::SP_ToolBarVerticalExtensionButton);
        QVERIFY(h != v);
        // A quarter turn moves pixels but keeps their number, so equal counts go with different
        // images.
        QCOMPARE(inkedPixels(h), inkedPixels(v));
    }
};

QTEST_MAIN(TstKitStyle)
#include "tst_kitstyle.moc"
