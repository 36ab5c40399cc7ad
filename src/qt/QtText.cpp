/*
 * Carries text between the model's UTF-8 strings and QString, and shows preserved raw bytes as
 * "?". FieldText builds the widget text and two index tables in one pass over the model's code
 * points. ToWidget and ToModel clamp a position and look it up. Merge compares the edited widget
 * text with Display() to find the changed middle, and splices only that part into the model's code
 * points. As a result, untouched preserved bytes and CR LF pairs keep their original model
 * characters.
 */
#include "qt/QtText.h"

#include <algorithm>

#include <QList>

#include "ui/Cp932.h"

namespace qtui {

namespace {

std::u32string CodePoints(const std::string& utf8)
{
    std::u32string out;
    // Each step of NextCodePoint consumes at least one byte, so the byte count bounds the number
    // of code points.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) out.push_back(ui::cp932::NextCodePoint(utf8, i));
    return out;
}

void AppendCodePoint(QString& out, char32_t cp)
{
    // Code points from U+10000 up need a surrogate pair; U+1F600, for example, becomes two UTF-16
    // units through fromUcs4.
    if (cp < 0x10000) {
        out.append(QChar(static_cast<char16_t>(cp)));
        return;
    }
    char32_t one[1] = {cp};
    out.append(QString::fromUcs4(one, 1));
}

} // namespace

QString ToQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString DisplayText(const QString& text)
{
    // Most texts hold no such byte: they are handed on without a copy.
    auto preserved = [](QChar c) { return ui::cp932::IsPreservedByte(c.unicode()); };
    if (std::none_of(text.begin(), text.end(), preserved)) return text;
    QString out = text;
    for (QChar& c : out) {
        if (preserved(c)) c = QLatin1Char('?');
    }
    return out;
}

QString DisplayText(const std::string& utf8) { return DisplayText(ToQString(utf8)); }

// Trace for multi-line "a\r\nb": the model holds 4 code points and the display is "a\nb".
// widgetAt_ becomes [0,1,1,2,3] and modelAt_ becomes [0,1,3,4].
FieldText::FieldText(const std::string& modelText, bool multiLine)
    : model_(CodePoints(modelText)), multiLine_(multiLine)
{
    widgetAt_.reserve(model_.size() + 1);
    for (std::size_t i = 0; i < model_.size(); ++i) {
        char32_t cp = model_[i];
        int here = static_cast<int>(display_.size());
        widgetAt_.push_back(here);
        if (multiLine_ && cp == U'\r' && i + 1 < model_.size() && model_[i + 1] == U'\n') {
            // CR LF shows as one line break; both characters sit at it.
            ++i;
            widgetAt_.push_back(here);
            display_.append(QLatin1Char('\n'));
            // The single "\n" maps back to the CR, which is i - 1 because i has already moved past
            // the LF.
            modelAt_.push_back(static_cast<int>(i - 1));
            continue;
        }
        if (ui::cp932::IsPreservedByte(cp)) cp = U'?';
        // AppendCodePoint adds one or two units, and the loop below gives each unit a modelAt_
        // entry pointing at i, so both halves of a pair map to the same character.
        AppendCodePoint(display_, cp);
        while (static_cast<int>(modelAt_.size()) < display_.size()) modelAt_.push_back(static_cast<int>(i));
    }
    // The end sentinels let the position just past the last character map in both directions.
    widgetAt_.push_back(static_cast<int>(display_.size()));
    modelAt_.push_back(static_cast<int>(model_.size()));
}

int FieldText::ToWidget(int modelPos) const
{
    // Out-of-range positions fall to the nearest end instead of indexing past the tables.
    modelPos = std::clamp(modelPos, 0, static_cast<int>(model_.size()));
    return widgetAt_[static_cast<std::size_t>(modelPos)];
}

int FieldText::ToModel(int widgetPos) const
{
    widgetPos = std::clamp(widgetPos, 0, static_cast<int>(display_.size()));
    return modelAt_[static_cast<std::size_t>(widgetPos)];
}

std::string FieldText::Merge(const QString& edited) const
{
    const qsizetype oldLen = display_.size();
    const qsizetype newLen = edited.size();
    qsizetype prefix = 0;
    while (prefix < oldLen && prefix < newLen && display_[prefix] == edited[prefix]) ++prefix;
    // Never split a surrogate pair or a CR LF.
    while (prefix > 0 && prefix < oldLen && display_[prefix].isLowSurrogate()) --prefix;
    qsizetype suffix = 0;
    // The suffix may not reach into the prefix on either string. With display "abc" and edited
    // "aXbc", prefix is 1 and suffix stops at 2, so the middle is "X" and the model range [1,1) is
    // replaced.
    while (suffix < oldLen - prefix && suffix < newLen - prefix &&
           display_[oldLen - 1 - suffix] == edited[newLen - 1 - suffix])
        ++suffix;
    while (suffix > 0 && display_[oldLen - suffix].isLowSurrogate()) --suffix;

    // The unchanged display units [prefix, oldLen - suffix) map back to a model range, and that
    // range alone is replaced; everything outside it keeps the model's own characters, including
    // bytes shown as "?".
    const int modelFrom = ToModel(static_cast<int>(prefix));
    const int modelTo = ToModel(static_cast<int>(oldLen - suffix));

    std::u32string merged(model_.begin(), model_.begin() + modelFrom);
    QString middle = edited.mid(prefix, newLen - prefix - suffix);
    for (char32_t cp : middle.toUcs4()) {
        // In a multi-line box a typed "\n" goes back to the model as CR LF, and a stray CR from
        // the widget is dropped.
        if (multiLine_ && cp == U'\n') {
            merged.push_back(U'\r');
            merged.push_back(U'\n');
        } else if (multiLine_ && cp == U'\r') {
            continue;
        } else {
            merged.push_back(cp);
        }
    }
    merged.append(model_.begin() + modelTo, model_.end());

    std::string out;
    out.reserve(merged.size());
    for (char32_t cp : merged) ui::cp932::AppendUtf8(out, cp);
    return out;
}

} // namespace qtui
