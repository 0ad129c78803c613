// Tests of the toolbar pictures: present, visible at both densities and told apart.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <cstdlib>

#include "app/pictures/replaypicture.h"
#include "app/toolbar.h"
#include "app/toolbaricons.h"

namespace pageloom {
namespace {

// Logical size: at ratio 2 the same face is 48 by 44 device pixels.
const QSize kButtonFace(24, 22);

// The buttons of the command table.
QStringList buttonNames() {
    QStringList names;
    for (const ToolbarButton& b : toolbarButtons()) names << b.name;
    return names;
}

// Converting to one unpremultiplied format lets images be compared whole and lets the alpha and
// colour of a pixel be read directly. The image is sized in device pixels, so callers scale their
// expectations by ratio.
QImage render(const QString& name, qreal ratio, QIcon::Mode mode = QIcon::Normal) {
    return toolbarIcon(name)
        .pixmap(kButtonFace, ratio, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Only pixels with alpha 200 or more count, so faint edges and soft shadows do not pass for drawn
// content.
int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 200) ++count;
    return count;
}

// Transparent counts as a value: a one-colour picture on a clear ground is not flat.
int distinctPixelValues(const QImage& image) {
    QSet<QRgb> values;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) values.insert(image.pixel(x, y));
    return values.size();
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect inkBounds(const QImage& image) {
    // The rectangle starts out null, and uniting a null rectangle with another gives the other. A
    // fully transparent image therefore returns an empty rectangle, which callers can test for.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The build's list of pictures and the command table name the same buttons.
TEST(ToolbarIcons, TheBuildRecordedAPictureForEachButtonOfTheTableAndNoOther) {
    QStringList recorded = QDir(QStringLiteral(":/toolbar")).entryList({QStringLiteral("*.pic")});
    // Dropping the four characters of ".pic" leaves the button name.
    for (QString& file : recorded) file.chop(4);
    QStringList names = buttonNames();
    // Without this check two empty lists would compare equal and the test would pass with nothing
    // recorded.
    ASSERT_FALSE(names.isEmpty());
    // Both lists are sorted since directory order and table order need not agree. Duplicates are
    // kept, so a name listed twice in the table shows as a difference.
    recorded.sort();
    names.sort();
    EXPECT_EQ(recorded.join(QLatin1Char(' ')).toStdString(),
              names.join(QLatin1Char(' ')).toStdString());
}

TEST(ToolbarIcons, EveryButtonHasAVisiblePictureAtBothDensities) {
    for (const QString& name : buttonNames()) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = toolbarIcon(name);
        ASSERT_FALSE(icon.isNull());
        for (qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = icon.pixmap(kButtonFace, ratio);
            // The pixmap must really have the larger pixel count, 48 by 44 at ratio 2, and not be
            // a 24 by 22 one to be stretched later.
            EXPECT_EQ(pixmap.size(), kButtonFace * ratio);
            EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
            const QImage image = render(name, ratio);
            // At ratio 1 the area is 528 and a twentieth is 26, so at least 27 opaque pixels are
            // needed; at ratio 2 the area is 2112 and at least 106 are needed.
            const int area = image.width() * image.height();
            // Some of the face is drawn and none of the pictures is one flat fill.
            EXPECT_GT(opaquePixels(image), area / 20);
            EXPECT_LT(opaquePixels(image), area);
            EXPECT_GE(distinctPixelValues(image), 2);
        }
    }
}

TEST(ToolbarIcons, HighDensityPictureCoversTheSameFaceAsTheNormalOne) {
    for (const QString& name : buttonNames()) {
        SCOPED_TRACE(name.toStdString());
        const QRect normal = inkBounds(render(name, 1.0));
        const QRect dense = inkBounds(render(name, 2.0));
        // An empty rectangle would make the edge comparisons below meaningless, so a blank picture
        // stops the test here.
        ASSERT_FALSE(normal.isEmpty());
        // Drawn at double density the picture is the same shape, not a corner or a copy.
        EXPECT_NEAR(dense.left(), 2 * normal.left(), 2);
        EXPECT_NEAR(dense.top(), 2 * normal.top(), 2);
        // right() and bottom() name the last pixel inside the rectangle. Pixel 20 at normal
        // density covers pixels 40 and 41 at double density, hence 2 * 20 + 1. The tolerance of 2
        // leaves room for antialiased edges.
        EXPECT_NEAR(dense.right(), 2 * normal.right() + 1, 2);
        EXPECT_NEAR(dense.bottom(), 2 * normal.bottom() + 1, 2);
    }
}

TEST(ToolbarIcons, NoTwoButtonsLookAlike) {
    const QStringList names = buttonNames();
    QList<QImage> images;
    for (const QString& name : names) images << render(name, 2.0);
    // Starting j at i + 1 compares each pair once and never a picture with itself.
    for (qsizetype i = 0; i < names.size(); ++i)
        for (qsizetype j = i + 1; j < names.size(); ++j)
            EXPECT_NE(images[i], images[j]) << names[i].toStdString() << " and "
                                            << names[j].toStdString() << " are the same picture";
}

TEST(ToolbarIcons, PaintingOnAHighDensityDeviceMatchesThePixmap) {
    for (const QString& name : {QStringLiteral("imgH1"), QStringLiteral("imgLinks")}) {
        SCOPED_TRACE(name.toStdString());
        // The image has 48 by 44 pixels, and with its ratio set to 2 the painter works in logical
        // units, so the 24 by 22 rectangle below fills it.
        QImage painted(kButtonFace * 2, QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(2.0);
        // A new QImage holds uninitialised memory, so without the fill stray pixels would count as
        // ink.
        painted.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&painted);
            toolbarIcon(name).paint(&painter, QRect(QPoint(0, 0), kButtonFace));
        }
        const QImage expected = render(name, 2.0);
        // Only the extent of the drawing is compared, so small differences in blending between the
        // two routes do not matter.
        EXPECT_EQ(inkBounds(painted.convertToFormat(QImage::Format_ARGB32)), inkBounds(expected));
    }
}

TEST(ToolbarIcons, DisabledPictureIsGreyButStillVisible) {
    for (const QString& name : {QStringLiteral("imgSave"), QStringLiteral("imgImage")}) {
        SCOPED_TRACE(name.toStdString());
        const QImage normal = render(name, 1.0);
        const QImage disabled = render(name, 1.0, QIcon::Disabled);
        EXPECT_NE(normal, disabled);
        // Equal bounds show that the disabled picture keeps its full shape; one that had faded to
        // nothing would have an empty rectangle.
        EXPECT_EQ(inkBounds(disabled), inkBounds(normal));
        for (int y = 0; y < disabled.height(); ++y)
            for (int x = 0; x < disabled.width(); ++x) {
                // Grey means equal channels. A difference of 1 is allowed for rounding when
                // colours are converted from premultiplied alpha.
                const QRgb c = disabled.pixel(x, y);
                ASSERT_LE(std::abs(qRed(c) - qGreen(c)), 1);
                ASSERT_LE(std::abs(qGreen(c) - qBlue(c)), 1);
            }
    }
}

TEST(ToolbarIcons, CopiedIconDrawsTheSamePicture) {
    const QIcon original = toolbarIcon(QStringLiteral("imgTable"));
    QIcon copy = original;
    // Adding to a shared icon makes Qt clone the engine.
    QPixmap extra(4, 4);
    // The added pixmap is plain red and far smaller than the face, so the comparison fails if it
    // is drawn in place of the picture or if the clone loses the picture.
    extra.fill(Qt::red);
    copy.addPixmap(extra);
    EXPECT_EQ(copy.pixmap(kButtonFace, 2.0).toImage(), original.pixmap(kButtonFace, 2.0).toImage());
}

// The usual size comes rendered by the build; it must show what the recording does.
TEST(ToolbarIcons, AtTheToolbarsOwnSizeThePictureIsTheRecordingReplayed) {
    const QSize size = toolbarPictureSize(96, 96);
    for (const QString& name : buttonNames()) {
        SCOPED_TRACE(name.toStdString());
        for (qreal ratio : {1.0, 2.0}) {
            const QImage shown = toolbarIcon(name).pixmap(size, ratio).toImage();
            const QImage replayed = replayToolbarPicture(name, size * ratio, ratio);
            ASSERT_FALSE(replayed.isNull());
            // Both sides are brought to the same format first, because QImage equality also
            // compares formats.
            EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                      replayed.convertToFormat(QImage::Format_ARGB32));
            // Image equality does not look at the device pixel ratio, so it is checked on its own.
            EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), ratio);
        }
    }
}

TEST(ToolbarIcons, RenderedPictureBytesRoundTripAndBadOnesAreRefused) {
    // Unequal width and height, and one differing pixel in the last corner, make swapped
    // dimensions or a wrong pixel order show up. In both colours no channel exceeds its alpha, as
    // premultiplied pixels require.
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(10, 20, 30, 40));
    image.setPixel(2, 1, qRgba(1, 2, 3, 255));
    const QByteArray bytes = encodeRenderedPicture(image);
    // Eight bytes come before the pixels, then four bytes for each of the 6 pixels: 32 in all.
    ASSERT_EQ(bytes.size(), 8 + 3 * 2 * 4);
    const QImage back = decodeRenderedPicture(bytes.constData(), bytes.size(), 2.0);
    EXPECT_EQ(back, image);
    EXPECT_DOUBLE_EQ(back.devicePixelRatio(), 2.0);

    // The two edited copies keep the correct length of 32 bytes and change only the leading eight,
    // so they test the header values and not the length.
    QByteArray zeroWidth = bytes;
    zeroWidth[0] = 0;
    QByteArray huge = bytes;
    huge[3] = 0x7f;
    // The lengths are 0, 7 (one short of the header), 31 (one pixel byte missing), 33 (one too
    // many) and twice 32.
    const QList<QByteArray> bad = {QByteArray(), bytes.left(7), bytes.chopped(1),
                                   bytes + "x",  zeroWidth,     huge};
    for (const QByteArray& b : bad)
        EXPECT_TRUE(decodeRenderedPicture(b.constData(), b.size(), 1.0).isNull()) << b.size();
}

TEST(ToolbarIcons, UnknownNamesHaveNoPicture) {
    EXPECT_TRUE(toolbarIcon(QStringLiteral("imgNothing")).isNull());
    EXPECT_TRUE(toolbarIcon(QString()).isNull());
    // Names must match in case as well: the lower-case spelling finds nothing.
    EXPECT_TRUE(toolbarIcon(QStringLiteral("imgnew")).isNull());
    EXPECT_TRUE(toolbarIcon(QStringLiteral("imgH7")).isNull());
}

}  // namespace
}  // namespace pageloom
