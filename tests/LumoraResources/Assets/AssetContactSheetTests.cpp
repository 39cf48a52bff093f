/*
 * Draws the catalogued images and colours and a list of animations into one PNG, for a person to
 * look at. The test makes one Panel per appearance, light on the left and dark on the right, both
 * painting through the same QPainter. Inside a panel, m_top is a cursor that each section moves
 * down past what it drew, so the order of the calls is the order on the sheet. The test itself
 * checks only that the PNG was saved.
 */
#include "AnimationPlayback.h"
#include "AssetCatalogue.h"
#include "AssetTestSupport.h"

#include "LumoraResources/Assets/ThemedAnimation.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// These sizes fix the layout: 10 columns of 96 pixels make a panel 960 wide, and the sheet is two
// panels wide.
constexpr int kColumns = 10;
constexpr int kCell = 96;
constexpr int kPanelWidth = kColumns * kCell;

// One panel of the sheet: every image, colour and animation drawn in one appearance, on the
// surface and in the text colour that the screens use there.
class Panel {
public:
    // Fills the panel's full height with the surface colour before anything is drawn, and leaves
    // the painter with the small font that label() measures and draws with.
    Panel(QPainter &painter, int left, Appearance appearance)
        : m_painter(painter), m_left(left), m_appearance(appearance)
    {
        // Text and surface use the same two assets with their roles swapped between light and
        // dark.
        m_text = appearance == Appearance::light ? LumoraColors::neutralBlue800().color().light
                                                 : LumoraColors::neutralBlue50().color().dark;
        const QColor surface = appearance == Appearance::light ? LumoraColors::neutralBlue50().color().light
                                                               : LumoraColors::neutralBlue800().color().dark;
        painter.fillRect(QRect(left, 0, kPanelWidth, painter.device()->height()), surface);
        QFont font = painter.font();
        font.setPixelSize(10);
        painter.setFont(font);
    }

    // Draws a section title and moves the cursor 32 pixels: 28 for the text box and 4 of gap. The
    // save and restore keep the large bold font away from the labels that follow.
    void heading(const QString &text)
    {
        QFont font = m_painter.font();
        font.setPixelSize(16);
        font.setBold(true);
        m_painter.save();
        m_painter.setFont(font);
        m_painter.setPen(m_text);
        m_painter.drawText(QRect(m_left + 12, m_top, kPanelWidth, 28), Qt::AlignVCenter, text);
        m_painter.restore();
        m_top += 32;
    }

    void images()
    {
        heading(m_appearance == Appearance::light ? "Images (light)" : "Images (dark)");
        const auto &all = AssetCatalogue::images();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QString name = QString::fromLatin1(all[i].name);
            const QIcon icon = all[i].accessor().image();
            // The gradient gets a wider box than the glyphs. The x offset below centres either
            // one: (96 - 40) / 2 = 28, or (96 - 64) / 2 = 16.
            const QSize size = name == "OnboardingGradient" ? QSize(64, 40) : QSize(40, 40);
            // Pictures keep their own colours; tinting them would flatten them to a silhouette.
            QImage picture = AssetTestSupport::isColourPicture(name) ? AssetTestSupport::render(icon, size)
                                                                     : AssetTestSupport::tinted(icon, size, tint(name));
            const QPoint cell = cellAt(i, kCell, 84);
            m_painter.drawImage(cell + QPoint((kCell - size.width()) / 2, 8), picture);
            label(QRect(cell + QPoint(2, 56), QSize(kCell - 4, 24)), name.section('/', -1));
        }
        m_top += rows(all.size()) * 84 + 8;
    }

    void colors()
    {
        heading("Colours");
        const auto &all = AssetCatalogue::colors();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QPoint cell = cellAt(i, kCell, 64);
            // No outline around the swatch. label() sets the pen again, so the caption still
            // shows.
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(all[i].accessor().color().resolved(m_appearance));
            m_painter.drawRoundedRect(QRect(cell + QPoint(12, 4), QSize(kCell - 24, 32)), 6, 6);
            label(QRect(cell + QPoint(2, 38), QSize(kCell - 4, 24)), QString::fromLatin1(all[i].name).section('/', -1));
        }
        m_top += rows(all.size()) * 64 + 8;
    }

    // Lays the animations out two per row, each with its name above four frames. One that does not
    // load keeps its place and its name but gets no frames.
    void animations(const QList<const ThemedAnimation *> &all)
    {
        heading("Animations (four frames each)");
        const QSize frameSize(108, 72);
        for (qsizetype i = 0; i < all.size(); ++i) {
            const QString name = all[i]->animation(m_appearance);
            auto animation = AnimationPlayback::load(name);
            const int x = m_left + 12 + int(i % 2) * (kPanelWidth / 2);
            const int y = m_top + int(i / 2) * (frameSize.height() + 22);
            label(QRect(x, y, kPanelWidth / 2 - 24, 14), name, Qt::AlignLeft);
            for (int f = 0; f < 4 && animation; ++f) {
                // Samples the middle of each quarter, which avoids the first and last frames: with
                // 80 frames, f = 0 to 3 gives 10, 30, 50 and 70.
                const auto number = std::size_t(animation->totalFrame() * (1 + 2 * f) / 8);
                m_painter.drawImage(QPoint(x + f * (frameSize.width() + 4), y + 16),
                                    AnimationPlayback::frame(*animation, number, frameSize));
            }
        }
        // Rounds up to whole rows, so 9 animations take 5 rows of 94 pixels.
        m_top += int((all.size() + 1) / 2) * (frameSize.height() + 22);
    }

private:
    // A glyph that shares its name with a colour, as the FileTypes icons do, gets that colour; the
    // others fall back to the text colour.
    QColor tint(const QString &name) const
    {
        for (const auto &color : AssetCatalogue::colors())
            if (name == color.name)
                return color.accessor().color().resolved(m_appearance);
        return m_text;
    }

    // Turns a running index into the cell's top left corner, row by row from the current m_top, so
    // call it before the section advances the cursor.
    QPoint cellAt(std::size_t index, int width, int height) const
    {
        return QPoint(m_left + int(index % kColumns) * width, m_top + int(index / kColumns) * height);
    }

    // Rounds up: 70 items need 7 rows, 71 need 8, and 0 need none.
    static int rows(std::size_t count) { return int((count + kColumns - 1) / kColumns); }

    // Cuts out the middle of a text too wide for its box, so the start and end of long names stay
    // readable.
    void label(const QRect &box, const QString &text, Qt::Alignment alignment = Qt::AlignHCenter)
    {
        m_painter.setPen(m_text);
        const QString elided = QFontMetrics(m_painter.font()).elidedText(text, Qt::ElideMiddle, box.width());
        m_painter.drawText(box, alignment | Qt::AlignTop, elided);
    }

    QPainter &m_painter;
    int m_left;
    Appearance m_appearance;
    QColor m_text;
    // The y position where the next section starts.
    int m_top = 8;
};

} // namespace

TEST(AssetContactSheetTest, RendersEveryImageColourAndAnimationInBothAppearances)
{
    const QList<const ThemedAnimation *> animations{&ThemedAnimation::LumoraCheckmark(),
                                                    &ThemedAnimation::cloudPause(),
                                                    &ThemedAnimation::cloudSync(),
                                                    &ThemedAnimation::offline(),
                                                    &ThemedAnimation::LumoraLoader(),
                                                    &ThemedAnimation::LumoraSynchronizeFiles(),
                                                    &ThemedAnimation::permissionFullDiskAccess(),
                                                    &ThemedAnimation::permissionNimbraExtension(),
                                                    &ThemedAnimation::backgroundActivity()};

    // The height is fixed and must cover the sections: 8 + (32 + 596) + (32 + 328) + (32 + 470) =
    // 1498. An eighth row of images would add 84 and run past 1520.
    QImage sheet(2 * kPanelWidth, 1520, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::black);
    {
        // The inner block ends the painter before the sheet is saved.
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto appearance : {Appearance::light, Appearance::dark}) {
            Panel panel(painter, appearance == Appearance::light ? 0 : kPanelWidth, appearance);
            panel.images();
            panel.colors();
            panel.animations(animations);
        }
    }
    const QString path = QCoreApplication::applicationDirPath() + "/lumora-assets-contact-sheet.png";
    ASSERT_TRUE(sheet.save(path)) << path.toStdString();
    std::printf("contact sheet: %s\n", qPrintable(path));
}
