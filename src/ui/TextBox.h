#pragma once

#include <string>

#include "ui/Control.h"

namespace ui {

// A single- or multi-line text field. MaxLength limits what the user can
// type counted in CP932 bytes, MaxChars counted in characters (0: no
// limit); text set from code is not cut. Selection positions count
// characters.
//
// A field whose text goes into a Shift-JIS file takes only characters with
// a CP932 form (ShiftJisOnly): a character the user types or pastes without
// one is refused, the field keeps what it held, and the desktop tells the
// user (Desktop::onCharRefused). Text set from code is not checked, so a
// code point that stands for a file's undecodable byte may stand in it and
// stays through the user's edits; the user cannot enter one.
class TextBox : public Control {
public:
    TextBox(Form& owner, std::string name, int index = -1)
        : Control(owner, std::move(name), ControlKind::TextBox, index)
    {}

    const std::string& Text() const { return text_; }
    // Raises Change when the text differs.
    void SetText(const std::string& text);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int bytes) { maxLength_ = bytes < 0 ? 0 : bytes; }
    int MaxChars() const { return maxChars_; }
    void SetMaxChars(int chars) { maxChars_ = chars < 0 ? 0 : chars; }
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool on) { multiLine_ = on; }
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int bars) { scrollBars_ = bars; }
    bool ShiftJisOnly() const { return shiftJisOnly_; }
    void SetShiftJisOnly(bool on) { shiftJisOnly_ = on; }
    bool Locked() const { return locked_; }
    void SetLocked(bool locked)
    {
        if (locked_ == locked) return;
        locked_ = locked;
        Changed(What::Locked);
    }

    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelStart(int start);
    void SetSelLength(int length);
    std::string SelText() const;
    // Replaces the selection (or inserts at SelStart) and raises Change.
    void SetSelText(const std::string& text);

    std::function<void()> onChange;
    std::function<void(int keyCode, int shift)> onKeyUp;
    std::function<void(int keyCode, int shift)> onKeyDown;
    // A character key typed by the user, before the field takes it: the
    // handler may replace the character (0: the field takes nothing). Return
    // arrives as kKeyReturn. Text set from code does not raise it.
    std::function<void(char32_t& key)> onKeyPress;

    // The user types one character key at the caret (over the selection):
    // KeyPress first, then the field takes the character it leaves, unless
    // the field is locked, the character would break a limit, or it is a
    // control key (Return inserts a line break in a multi-line field only).
    // A character a ShiftJisOnly field refuses never reaches KeyPress.
    void typeKey(char32_t key);
    // The user edits the field into holding text (a paste, a deletion), cut
    // to the limits at a character boundary; Change, then the key release
    // follow. A ShiftJisOnly field refuses the whole edit when it brings a
    // character without a CP932 form, and keeps its text.
    void type(const std::string& text);
    // The user selects part of the text (character positions).
    void selectText(int start, int length);

private:
    // Whether a ShiftJisOnly field refuses the character; a refusal is told.
    bool Refuses(char32_t key);
    // The longest start of text within MaxLength and MaxChars.
    std::string Fit(const std::string& text) const;

    std::string text_;
    int maxLength_ = 0;
    int maxChars_ = 0;
    bool multiLine_ = false;
    int scrollBars_ = 0;
    bool locked_ = false;
    bool shiftJisOnly_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
};

} // namespace ui
