/*
 * Draws named icons as characters of an icon font. A name is looked up in a fixed table, the font
 * is loaded once when first needed, and the resulting glyph and tint are either wrapped in a
 * QIcon, which draws at whatever size is asked for, or drawn at once into a QImage. Both ways end
 * in drawGlyph(), so they look the same. A name that is not in the table or a font that cannot be
 * loaded gives a null icon or image instead of a failure.
 */
#include "ZKUI/ZRIconEngine.h"

#include "ZKDataObjects/ZRLogger.h"
#include "ZKDataObjects/ZRNamedColors.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

// Built on the first call and shared afterwards. Several names may lead to one glyph: "play" and
// "countdown_play" both give 0xe037. Each code fits in one char16_t, which drawGlyph() relies on
// when it makes a single QChar.
const QHash<QString, char16_t>& glyphTable()
{
    static const QHash<QString, char16_t> table{
        {QStringLiteral("play"), 0xe037}, // play_arrow
        {QStringLiteral("pause"), 0xe034}, // pause
        {QStringLiteral("stop"), 0xe047}, // stop
        {QStringLiteral("countdown_play"), 0xe037}, // play_arrow
        {QStringLiteral("countdown_pause"), 0xe034}, // pause
        {QStringLiteral("countdown_add"), 0xe145}, // add
        {QStringLiteral("countdown_subtract"), 0xe15b}, // remove
        {QStringLiteral("sign_in"), 0xe890}, // input
        {QStringLiteral("sign_out"), 0xe879}, // exit_to_app
        {QStringLiteral("helpButton"), 0xe887}, // help
        {QStringLiteral("correct"), 0xe5ca}, // check
        {QStringLiteral("ic_receiver_disabled"), 0xe0ce}, // portable_wifi_off
        {QStringLiteral("ic_offline"), 0xe2c1}, // cloud_off
        {QStringLiteral("refresh"), 0xe5d5}, // refresh
        {QStringLiteral("settings"), 0xe8b8}, // settings
        {QStringLiteral("chat"), 0xe0b7}, // chat
        {QStringLiteral("participants"), 0xe7fb}, // people
        {QStringLiteral("responses"), 0xe8ef}, // view_list
        {QStringLiteral("results"), 0xe24b}, // insert_chart
        {QStringLiteral("add_slide"), 0xe146}, // add_box
        {QStringLiteral("qr_code"), 0xe8ed}, // view_module
        {QStringLiteral("drag_handle"), 0xe25d}, // drag_handle
        {QStringLiteral("user"), 0xe853}, // account_circle
        {QStringLiteral("ic_receiver_small_colored"), 0xe8bf}, // settings_input_antenna
        {QStringLiteral("ic_receiver_disabled_small_colored"), 0xe0ce}, // portable_wifi_off
        {QStringLiteral("ic_receiver_small"), 0xe8bf}, // settings_input_antenna
        {QStringLiteral("ic_receiver_disabled_small"), 0xe0ce}, // portable_wifi_off
        {QStringLiteral("question_options"), 0xe429}, // tune
        {QStringLiteral("start_session"), 0xe038}, // play_circle_outline
        {QStringLiteral("slideshow"), 0xe41b}, // slideshow
        {QStringLiteral("feedback"), 0xe87f}, // feedback
        {QStringLiteral("ic_bar_chart"), 0xe26b}, // bar_chart
        {QStringLiteral("ic_pie_chart"), 0xe6c4}, // pie_chart
        {QStringLiteral("ic_multiple_select"), 0xe896}, // list
        {QStringLiteral("ic_word_cloud"), 0xe2bd}, // cloud
        {QStringLiteral("repoll"), 0xe042}, // replay
        {QStringLiteral("animal"), 0xe91d}, // pets
        {QStringLiteral("phone"), 0xe325}, // phone_iphone
        {QStringLiteral("clicker_channel"), 0xe0bc}, // dialpad
        {QStringLiteral("icon-poll-open"), 0xe038}, // play_circle_outline
        {QStringLiteral("icon-poll-close"), 0xe047}, // stop
        {QStringLiteral("ic_pause_thin"), 0xe034}, // pause
        {QStringLiteral("ic_timer"), 0xe425}, // timer
        {QStringLiteral("ic_receiver"), 0xe1e2}, // wifi_tethering
        {QStringLiteral("question_menu"), 0xe5c5}, // arrow_drop_down
        {QStringLiteral("shrink"), 0xe5d6}, // unfold_less
        {QStringLiteral("expand"), 0xe5d7}, // unfold_more
        {QStringLiteral("options"), 0xe5d4}, // more_vert
    };
    return table;
}

const QString kSource = QStringLiteral("ZRIconEngine");

} // namespace

ZRIconEngine::ZRIconEngine(char16_t glyph, const QColor& tint)
    : m_glyph(glyph)
    , m_tint(tint)
{
}

std::optional<char16_t> ZRIconEngine::glyph(const QString& imageName)
{
    const auto found = glyphTable().constFind(imageName);
    if (found == glyphTable().constEnd())
        return std::nullopt;
    return *found;
}

QStringList ZRIconEngine::imageNames()
{
    // QHash keeps no order, so callers must not rely on the order of these names.
    return glyphTable().keys();
}

QString ZRIconEngine::fontFile()
{
    // An absolute path: the font is read from the system's font directory and is not carried
    // inside the program.
    return QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
}

QString ZRIconEngine::fontFamily()
{
    // The lambda runs once per process, and its result is kept even when it is empty. A missing
    // font is therefore logged once, and it is not tried again until the program restarts.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(fontFile());
        // addApplicationFont() returns -1 when the font cannot be loaded.
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            ZRLogger::sharedLogger().log(QStringLiteral("Icon font missing: ") + fontFile(), kSource,
                                         ZRLogLevel::error);
            return QString();
        }
        return families.first();
    }();
    return family;
}

// The common gate for icon() and image(): it passes a glyph on only when the name is known and the
// font is there. The name is checked first, so an unknown name is logged on each request and does
// not load the font.
std::optional<char16_t> ZRIconEngine::usableGlyph(const QString& imageName)
{
    const auto found = glyph(imageName);
    if (!found) {
        ZRLogger::sharedLogger().log(QStringLiteral("No icon named ") + imageName, kSource, ZRLogLevel::error);
        return std::nullopt;
    }
    if (fontFamily().isEmpty())
        return std::nullopt;
    return found;
}

QIcon ZRIconEngine::icon(const QString& imageName, const QColor& tint)
{
    const auto found = usableGlyph(imageName);
    if (!found)
        return {};
    // QIcon takes ownership of the engine. The tint is fixed here, so another colour needs a new
    // icon.
    return QIcon(new ZRIconEngine(*found, tint));
}

QImage ZRIconEngine::image(const QString& imageName, int pixelSize, const QColor& tint)
{
    const auto found = usableGlyph(imageName);
    // A size of zero or less gives a null image, without a log entry.
    if (!found || pixelSize <= 0)
        return {};
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it has to be cleared before a glyph is drawn
    // over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ZRIconEngine(*found, tint).drawGlyph(painter, QRectF(0, 0, pixelSize, pixelSize), QIcon::Normal);
    return image;
}

void ZRIconEngine::drawGlyph(QPainter& painter, const QRectF& rect, QIcon::Mode mode) const
{
    QFont font(fontFamily());
    // The shorter side sets the size, so the glyph is not stretched: a rectangle of 24 by 18 gives
    // 18 pixels. The lower bound of 1 is there because setPixelSize() does not accept 0.
    font.setPixelSize(qMax(1, qRound(qMin(rect.width(), rect.height()))));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    // A disabled icon ignores its tint; the normal, active and selected modes all use it.
    painter.setPen(mode == QIcon::Disabled ? ZRNamedColors::customGray5() : m_tint);
    painter.drawText(rect, Qt::AlignCenter, QString(QChar(m_glyph)));
}

// The state is ignored, so a checked and an unchecked button show the same icon.
void ZRIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State)
{
    // drawGlyph() changes the font, pen and render hints, and the painter belongs to the caller,
    // so its state is put back afterwards.
    painter->save();
    drawGlyph(*painter, rect, mode);
    painter->restore();
}

QPixmap ZRIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pixmap(size);
    // The contents of a new QPixmap are undefined; this gives the glyph a clear background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
}

// QIcon calls this when a shared icon is detached. Glyph and tint are the whole state, and the
// caller owns the copy.
QIconEngine* ZRIconEngine::clone() const
{
    return new ZRIconEngine(m_glyph, m_tint);
}
