#include "qt/FileFilter.h"

#include "qt/QtText.h"

namespace qtui {

QString CaseInsensitivePattern(const QString& pattern)
{
    if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) return QStringLiteral("*");
    QString out;
    bool inSet = false;
    for (QChar c : pattern) {
        if (c == QLatin1Char('[')) inSet = true;
        if (c == QLatin1Char(']')) inSet = false;
        if (!inSet && c.unicode() < 0x80 && c.isLetter()) {
            out += QLatin1Char('[');
            out += c.toUpper();
            out += c.toLower();
            out += QLatin1Char(']');
        } else {
            out += c;
        }
    }
    return out;
}

QStringList NameFilters(const std::string& filter)
{
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& one : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString pattern = one.trimmed();
            if (!pattern.isEmpty()) patterns << CaseInsensitivePattern(pattern);
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        if (description.isEmpty()) description = parts[i + 1].trimmed();
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

} // namespace qtui
