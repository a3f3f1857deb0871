#pragma once

#include <QColor>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

// The product's icons: each image name maps to one glyph of the Material Design icon font, drawn
// in any colour at any size, so an icon stays sharp at every scale and can be tinted.
class ZRIconEngine final : public QIconEngine
{
public:
    ZRIconEngine(char16_t glyph, const QColor& tint);

    // The glyph of an image name; none for a name the table does not hold.
    static std::optional<char16_t> glyph(const QString& imageName);
    static QStringList imageNames();
    // The family of the icon font, loaded on first use; empty when the font is missing.
    static QString fontFamily();
    static QString fontFile();

    // Null when the name is unknown or the font is missing (both logged).
    static QIcon icon(const QString& imageName, const QColor& tint);
    static QImage image(const QString& imageName, int pixelSize, const QColor& tint);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    static std::optional<char16_t> usableGlyph(const QString& imageName);
    void drawGlyph(QPainter& painter, const QRectF& rect, QIcon::Mode mode) const;

    char16_t m_glyph;
    QColor m_tint;
};
