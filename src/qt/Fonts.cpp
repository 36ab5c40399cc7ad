/*
 * Maps the font names that a form's controls ask for onto installed Qt fonts, preferring Japanese
 * families. Three cached lookups each pick the first installed family from a fixed list.
 * ModelFont, FixedFont and UseJapaneseUiFont build on these lookups, and fall back to the
 * application or system font when no listed family is installed. Sizes of zero or less become 9
 * points.
 */
#include "qt/Fonts.h"

#include <cmath>

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace qtui {

namespace {

// The first of the families that is installed, else an empty string.
QString FirstInstalled(const QStringList& families)
{
    for (const QString& family : families)
        if (QFontDatabase::hasFamily(family)) return family;
    return {};
}

const QString& MonospaceFamily()
{
    // A function-local static: looked up once per run, so a font installed later is not seen.
    static const QString family = FirstInstalled({"IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP"});
    return family;
}

const QString& ProportionalFamily()
{
    static const QString family = FirstInstalled({"IPAPGothic", "IPA Pゴシック", "Noto Sans CJK JP", "IPAGothic"});
    return family;
}

const QString& MinchoFamily()
{
    static const QString family = FirstInstalled({"IPAMincho", "IPA明朝", "Noto Serif CJK JP"});
    return family;
}

// An even pixel size, so that a half-width column is a whole number of
// pixels and two of them make exactly one full-width character.
int EvenPixelSize(double points)
{
    // Points to pixels at 96 per inch, rounded to the nearest even number with a floor of 8. For 9
    // pt: 12 px, which stays 12. For 10 pt: 13.33 px, 13.33 / 2 = 6.67 rounds to 7, giving 14. For
    // 5 pt: 6.67 px gives 6, and the floor raises it to 8.
    double pixels = points * 96.0 / 72.0;
    int even = static_cast<int>(std::lround(pixels / 2.0)) * 2;
    return even < 8 ? 8 : even;
}

// Zero or negative sizes count as unset and get 9 points.
double PointsOrDefault(double points) { return points > 0 ? points : 9.0; }

} // namespace

QFont FixedFont(double points)
{
    // With none of the preferred families installed, the system's fixed font is the base; the
    // style hint and fixed pitch still ask Qt for a monospace match.
    QFont font =
        MonospaceFamily().isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(MonospaceFamily());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    // Pixel size rather than points, so the even-pixel rule holds at any screen resolution.
    font.setPixelSize(EvenPixelSize(PointsOrDefault(points)));
    return font;
}

QFont ModelFont(const std::string& name, double points, bool bold)
{
    QFont font;
    const QString family = QString::fromStdString(name);
    // An empty name keeps the application font and changes only its size.
    if (family.isEmpty()) {
        font = QApplication::font();
        font.setPointSizeF(PointsOrDefault(points));
    } else if (family == QStringLiteral("ＭＳ Ｐゴシック") || family == QStringLiteral("MS PGothic") ||
               family == QStringLiteral("MS UI Gothic")) {
        font = ProportionalFamily().isEmpty() ? QApplication::font() : QFont(ProportionalFamily());
        font.setPointSizeF(PointsOrDefault(points));
    } else if (family == QStringLiteral("ＭＳ 明朝") || family == QStringLiteral("ＭＳ Ｐ明朝")) {
        font = MinchoFamily().isEmpty() ? QApplication::font() : QFont(MinchoFamily());
        font.setPointSizeF(PointsOrDefault(points));
    } else if (family == QStringLiteral("ＭＳ ゴシック") || family == QStringLiteral("MS Gothic") ||
               family.compare(QStringLiteral("FixedSys"), Qt::CaseInsensitive) == 0 ||
               !QFontDatabase::hasFamily(family)) {
        // Raw points go in: FixedFont applies the 9-point default and the even pixel size itself.
        font = FixedFont(points);
    } else {
        font = QFont(family);
        font.setPointSizeF(PointsOrDefault(points));
    }
    // Set last, so every branch, the fixed font included, gets the weight.
    font.setBold(bold);
    return font;
}

void UseJapaneseUiFont()
{
    const QString& family = ProportionalFamily();
    if (family.isEmpty()) return;
    QFont font = QApplication::font();
    // pointSizeF is -1 for a font sized in pixels; 9 points is used then.
    double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    font.setFamily(family);
    font.setPointSizeF(points);
    QApplication::setFont(font);
}

} // namespace qtui
