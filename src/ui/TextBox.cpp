/*
 * Implements the text field's edits: text set from code, character-counted selection, and the
 * user's typed keys and whole edits. typeKey and SetSelText splice the new piece between the text
 * before and after the selection. They set the result through SetText, which raises Change and
 * resets the selection, then move the caret past the piece. Typed input is held to MaxLength and
 * MaxChars by Fit, and in a ShiftJisOnly field to characters with a CP932 form.
 */
#include "ui/TextBox.h"

#include "ui/Cp932.h"
#include "ui/Utf8.h"

namespace ui {

bool TextBox::Refuses(char32_t key)
{
    // Control characters and DEL pass this check so they reach typeKey's control-key handling; a
    // locked field refuses nothing here.
    if (!shiftJisOnly_ || locked_ || key < 0x20 || key == 0x7F || cp932::Enterable(key)) return false;
    TellRefused(key);
    return true;
}

void TextBox::SetText(const std::string& text)
{
    if (text_ == text) return;
    text_ = text;
    selStart_ = 0;
    selLength_ = 0;
    Changed(What::Text);
    if (onChange) onChange();
}

void TextBox::SetSelStart(int start)
{
    int length = static_cast<int>(utf8::Length(text_));
    if (start < 0) start = 0;
    if (start > length) start = length;
    selStart_ = start;
    selLength_ = 0;
    Changed(What::Selection);
}

void TextBox::SetSelLength(int length)
{
    int total = static_cast<int>(utf8::Length(text_));
    if (length < 0) length = 0;
    // Example: with a text of 5 characters and SelStart 3, a length of 4 is cut to 2.
    if (selStart_ + length > total) length = total - selStart_;
    selLength_ = length;
    Changed(What::Selection);
}

std::string TextBox::SelText() const
{
    return utf8::Sub(text_, static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void TextBox::SetSelText(const std::string& text)
{
    std::string before = utf8::Sub(text_, 0, static_cast<std::size_t>(selStart_));
    std::string after = utf8::Sub(text_, static_cast<std::size_t>(selStart_ + selLength_), std::string::npos);
    // The caret is computed before SetText, because SetText zeroes the selection.
    int start = selStart_ + static_cast<int>(utf8::Length(text));
    SetText(before + text + after);
    selStart_ = start;
    selLength_ = 0;
    Changed(What::Selection);
}

std::string TextBox::Fit(const std::string& text) const
{
    if (maxLength_ == 0 && maxChars_ == 0) return text;
    std::size_t bytes = 0;
    int chars = 0;
    std::size_t end = 0;
    utf8::ForEach(text, [&](std::size_t pos, std::size_t len) {
        std::size_t width = cp932::ByteLength(std::string_view(text).substr(pos, len));
        // Example: MaxLength 3 with character widths 1, 2, 1 stops at the third character, which
        // would make 4 bytes, so only the first two characters stay.
        if (maxLength_ > 0 && bytes + width > static_cast<std::size_t>(maxLength_)) return false;
        if (maxChars_ > 0 && chars + 1 > maxChars_) return false;
        bytes += width;
        ++chars;
        end = pos + len;
        return true;
    });
    return text.substr(0, end);
}

void TextBox::typeKey(char32_t key)
{
    if (!CanAct() || Refuses(key)) return;
    if (onKeyPress) {
        const char32_t typed = key;
        onKeyPress(key);
        // A handler's own character is held to the same rule.
        if (key != typed && Refuses(key)) return;
    }
    if (key == 0 || locked_) return;
    std::string piece;
    if (key == static_cast<char32_t>(kKeyReturn)) {
        if (!multiLine_) return;
        piece = "\r\n";
    } else if (key < 0x20 || key == 0x7F) {
        return;
    } else {
        cp932::AppendUtf8(piece, key);
    }
    const std::string before = utf8::Sub(text_, 0, static_cast<std::size_t>(selStart_));
    const std::string after = utf8::Sub(text_, static_cast<std::size_t>(selStart_ + selLength_), std::string::npos);
    const std::string next = before + piece + after;
    // An edit that a limit would cut is dropped whole, not shortened.
    if (Fit(next) != next) return;
    const int caret = selStart_ + static_cast<int>(utf8::Length(piece));
    SetText(next);
    selStart_ = caret;
    selLength_ = 0;
    Changed(What::Selection);
}

void TextBox::type(const std::string& text)
{
    if (!CanAct() || locked_) return;
    if (shiftJisOnly_ && RefusesEdit(text, text_)) return;
    // Unlike typeKey, a whole edit is shortened to the limits rather than refused.
    SetText(Fit(text));
    if (onKeyUp) onKeyUp(0, 0);
}

void TextBox::selectText(int start, int length)
{
    SetSelStart(start);
    SetSelLength(length);
}

} // namespace ui
