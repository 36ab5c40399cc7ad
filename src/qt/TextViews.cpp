// The text box view.
//
// Typed characters (keys and what an input method commits) go to the model
// one by one (typeKey), so that its KeyPress handler sees each; Return too
// when the box has such a handler. Other edits (deleting, pasting) go to the
// model as the whole new text (type), then the caret and selection
// (selectText). The model may refuse part of it (its limits, a locked box, a
// handler that rewrites the text) or all of it (a character a box that
// takes Shift-JIS only does not take, which the model tells the user of):
// the widget then shows what the model holds.
#include "qt/TextViews.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "qt/QtText.h"
#include "ui/TextBox.h"

namespace qtui {

namespace {

class TextBoxView : public ControlView {
public:
    using ControlView::ControlView;
    bool TakesFocus() const override { return true; }

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        multiLine_ = Model().MultiLine();
        QWidget* widget;
        if (multiLine_) {
            plain_ = new QPlainTextEdit(parent);
            const int bars = Model().ScrollBars();
            // Without a horizontal scroll bar long lines wrap at word ends.
            plain_->setLineWrapMode((bars & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            plain_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            plain_->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            plain_->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            plain_->setTabChangesFocus(true);
            QObject::connect(plain_, &QPlainTextEdit::textChanged, &Context(), [this] { Edited(); });
            QObject::connect(plain_, &QPlainTextEdit::selectionChanged, &Context(), [this] { SelectionMoved(); });
            QObject::connect(plain_, &QPlainTextEdit::cursorPositionChanged, &Context(), [this] { SelectionMoved(); });
            widget = plain_;
        } else {
            line_ = new QLineEdit(parent);
            QObject::connect(line_, &QLineEdit::textEdited, &Context(), [this] { Edited(); });
            QObject::connect(line_, &QLineEdit::selectionChanged, &Context(), [this] { SelectionMoved(); });
            QObject::connect(line_, &QLineEdit::cursorPositionChanged, &Context(), [this] { SelectionMoved(); });
            widget = line_;
        }
        ForwardKeys(widget, &Model().onKeyDown, &Model().onKeyUp, true);
        Context().Watch(widget, [this](QEvent* event) { return RouteTyping(event); });
        ForwardFocus(widget);
        return widget;
    }
    void SyncAll() override
    {
        ApplyLocked();
        ApplyText();
        ApplySelection();
    }
    void OnChange(const ui::Change& change) override
    {
        switch (change.what) {
        case ui::What::Text:
            // The user's own typing is settled when the action has ended.
            if (!OwnAction()) {
                ApplyText();
                ApplySelection();
            }
            break;
        case ui::What::Selection:
            if (!OwnAction()) ApplySelection();
            break;
        case ui::What::Locked: ApplyLocked(); break;
        default: break;
        }
    }
    void AfterUserAction() override
    {
        if (WidgetText() != FieldText(Model().Text(), multiLine_).Display()) {
            ApplyText();
            ApplySelection();
            return;
        }
        field_ = FieldText(Model().Text(), multiLine_);
        ApplySelection();
    }
    bool ColoursField() const override { return true; }

private:
    ui::TextBox& Model() const { return static_cast<ui::TextBox&>(Control()); }

    QString WidgetText() const { return line_ ? line_->text() : plain_->toPlainText(); }

    // The selection in widget positions, lower end first.
    void WidgetSelection(int& start, int& end) const
    {
        if (line_) {
            if (line_->hasSelectedText()) {
                start = line_->selectionStart();
                end = start + line_->selectedText().size();
            } else {
                start = end = line_->cursorPosition();
            }
            return;
        }
        const QTextCursor cursor = plain_->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
    }

    void ApplyLocked()
    {
        const bool locked = Model().Locked();
        if (line_) {
            line_->setReadOnly(locked);
        } else {
            plain_->setReadOnly(locked);
            if (locked) plain_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
    }

    void ApplyText()
    {
        field_ = FieldText(Model().Text(), multiLine_);
        if (WidgetText() == field_.Display()) return;
        if (line_) line_->setText(field_.Display());
        else plain_->setPlainText(field_.Display());
    }

    void ApplySelection()
    {
        const int from = field_.ToWidget(Model().SelStart());
        const int to = field_.ToWidget(Model().SelStart() + Model().SelLength());
        int start = 0, end = 0;
        WidgetSelection(start, end);
        if (start == from && end == to) return;
        if (line_) {
            if (to > from) line_->setSelection(from, to - from);
            else line_->setCursorPosition(from);
            return;
        }
        QTextCursor cursor = plain_->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        plain_->setTextCursor(cursor);
        plain_->ensureCursorVisible();
    }

    void Edited()
    {
        if (Syncing()) return;
        const QString now = WidgetText();
        if (now == field_.Display()) return;
        const std::string merged = field_.Merge(now);
        int start = 0, end = 0;
        WidgetSelection(start, end);
        UserAction([this, merged, start, end] {
            ui::TextBox& box = Model();
            const std::string before = box.Text();
            box.type(merged);
            // Refused whole (a character the box does not take): the text
            // and the caret stay as they were.
            if (box.Text() == before) return;
            const FieldText after(box.Text(), multiLine_);
            if (after.Display() == WidgetText()) {
                const int from = after.ToModel(start);
                box.selectText(from, after.ToModel(end) - from);
            } else {
                // Cut short by the model: the caret goes where the kept text
                // ends, at the latest.
                const int caret = after.ToModel(std::min<int>(end, after.Display().size()));
                box.selectText(caret, 0);
            }
        });
    }

    // Typed characters go to the model's key entry; true when the event
    // was taken.
    bool RouteTyping(QEvent* event)
    {
        if (Syncing() || passingOn_) return false;
        ui::TextBox& box = Model();
        const bool heard = static_cast<bool>(box.onKeyPress);
        if (box.Locked() && !heard) return false;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Without a handler Return belongs to the form's default
                // button, or breaks the line of a multi-line box.
                if (!heard) return false;
                TypeCharacters({static_cast<char32_t>(ui::kKeyReturn)});
                return true;
            }
            const QString text = key->text();
            if (text.isEmpty()) return false;
            for (QChar c : text)
                if (!c.isPrint() && !c.isSurrogate()) return false;
            TypeCharacters(text.toStdU32String());
            return true;
        }
        if (event->type() == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            if (input->commitString().isEmpty()) return false;
            // The widget keeps the composition's state; the committed
            // characters are typed.
            QInputMethodEvent rest(input->preeditString(), input->attributes());
            passingOn_ = true;
            QCoreApplication::sendEvent(widget_, &rest);
            passingOn_ = false;
            TypeCharacters(input->commitString().toStdU32String());
            return true;
        }
        return false;
    }

    void TypeCharacters(const std::u32string& keys)
    {
        UserAction([this, keys] {
            for (char32_t key : keys) Model().typeKey(key);
        });
    }

    void SelectionMoved()
    {
        if (Syncing()) return;
        // A text change not yet sent: the edit sends its selection itself.
        if (WidgetText() != field_.Display()) return;
        int start = 0, end = 0;
        WidgetSelection(start, end);
        const int from = field_.ToModel(start);
        const int length = field_.ToModel(end) - from;
        if (from == Model().SelStart() && length == Model().SelLength()) return;
        UserAction([this, from, length] { Model().selectText(from, length); });
    }

    bool multiLine_ = false;
    bool passingOn_ = false; // an input method's rest goes to the widget
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    FieldText field_;
};

} // namespace

std::unique_ptr<ControlView> MakeTextBoxView(FormView& form, ui::Control& control)
{
    return std::make_unique<TextBoxView>(form, control);
}

} // namespace qtui
