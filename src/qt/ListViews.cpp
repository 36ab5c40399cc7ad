// Views of the list controls.
//
// A list box does not select on its own: a click or a key goes to the
// model (select, toggle, double-click) and the widget then shows the
// current item and the selection the model holds.
#include "qt/ListViews.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>

#include "qt/QtText.h"
#include "qt/Renderer.h"
#include "ui/FileControls.h"
#include "ui/ListControl.h"

namespace qtui {

namespace {

// ---------------------------------------------------------------- ListBox

class ListView : public ControlView {
public:
    using ControlView::ControlView;
    // Builds and keeps up to date the Qt widgets for the list-like controls. MakeListView picks
    // ListView for list boxes and file list boxes, ComboView for combo boxes and drive boxes, and
    // DirListView for folder boxes. Each view follows one cycle: MakeWidget builds and wires the
    // widget, SyncAll copies the whole model into it, and OnChange applies one model change.
    // Clicks, keys and edits are turned into model calls run through UserAction, and
    // AfterUserAction then shows the state the model settled on. Only the list box view skips
    // mirroring while its control is hidden, and it catches up when the control shows again.
    bool TakesFocus() const override { return true; }

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* list = new QListWidget(parent);
        list->setUniformItemSizes(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // MultiSelect 1 maps to MultiSelection and 2 to ExtendedSelection; any other value gives a
        // single-choice list.
        switch (Model().MultiSelect()) {
        case 1: list->setSelectionMode(QAbstractItemView::MultiSelection); break;
        case 2: list->setSelectionMode(QAbstractItemView::ExtendedSelection); break;
        default: list->setSelectionMode(QAbstractItemView::SingleSelection); break;
        }
        // Mouse events reach the viewport, not the list, so the watch goes there; Mouse reports
        // presses, releases and drags as handled, so a click changes the selection only through
        // the model.
        Context().Watch(list->viewport(), [this](QEvent* event) { return Mouse(event); });
        ForwardKeys(list, nullptr, &Model().onKeyUp, false);
        // Key presses are watched on the list itself, where Qt delivers them while the list has
        // the focus.
        Context().Watch(list, [this](QEvent* event) { return Key(event); });
        ForwardFocus(list);
        return list;
    }
    void SyncAll() override
    {
        // A hidden list's items are mirrored once it shows: a work list that
        // never does costs nothing.
        stale_ = !Model().Visible();
        // While the list is hidden, SyncAll only marks it stale and leaves the widget untouched.
        if (stale_) return;
        Rebuild();
        ApplyCurrent();
        // An index of -1 tells ApplySelection to compare every row.
        ApplySelection(-1);
        ApplyTop();
    }
    void OnChange(const ui::Change& change) override
    {
        // Becoming visible is the only change that clears a stale state, by running a full
        // SyncAll.
        if (change.what == ui::What::Visible) {
            if (Model().Visible() && stale_) SyncAll();
            return;
        }
        // A stale list ignores every other change, since the next SyncAll rebuilds everything.
        if (stale_) return;
        // An item change while hidden marks the list stale instead of being applied row by row.
        if (!Model().Visible() && IsItemChange(change.what)) {
            stale_ = true;
            return;
        }
        QListWidget* list = Widget();
        switch (change.what) {
        case ui::What::ItemsReset: SyncAll(); break;
        // The change index is the model's row, and each insert and removal is mirrored, so widget
        // rows stay aligned with model rows.
        case ui::What::ItemInserted: list->insertItem(change.index, DisplayText(Model().List(change.index))); break;
        // takeItem only detaches the item; the delete frees it.
        case ui::What::ItemRemoved: delete list->takeItem(change.index); break;
        case ui::What::ItemChanged:
            if (QListWidgetItem* item = list->item(change.index))
                item->setText(DisplayText(Model().List(change.index)));
            break;
        case ui::What::ListIndex: ApplyCurrent(); break;
        case ui::What::Selected: ApplySelection(change.index); break;
        // Other is taken as a change of the top row, so the list scrolls again.
        case ui::What::Other: ApplyTop(); break;
        default: break;
        }
    }
    // The action may have chosen a different row or changed several selections, so both the
    // current row and the whole selection are shown again.
    void AfterUserAction() override
    {
        ApplyCurrent();
        ApplySelection(-1);
    }

private:
    ui::ListControl& Model() const { return static_cast<ui::ListControl&>(Control()); }
    QListWidget* Widget() const { return static_cast<QListWidget*>(widget_.data()); }
    bool Multi() const { return Model().MultiSelect() != 0; }
    static bool IsItemChange(ui::What what)
    {
        return what == ui::What::ItemsReset || what == ui::What::ItemInserted || what == ui::What::ItemRemoved ||
               what == ui::What::ItemChanged;
    }

    void Rebuild()
    {
        QListWidget* list = Widget();
        // All texts go in with one addItems call rather than one insert per item.
        list->clear();
        QStringList texts;
        texts.reserve(Model().ListCount());
        for (int i = 0; i < Model().ListCount(); ++i) texts << DisplayText(Model().List(i));
        list->addItems(texts);
    }

    void ApplyCurrent()
    {
        QListWidget* list = Widget();
        const int index = Model().ListIndex();
        // An index outside the widget's rows, such as -1, or 3 in a list of 2, leaves no current
        // row.
        if (index < 0 || index >= list->count()) {
            // In multi-selection lists NoUpdate moves only the current row and leaves the
            // selection to ApplySelection; in single lists Clear drops the selection too.
            list->setCurrentItem(nullptr, Multi() ? QItemSelectionModel::NoUpdate : QItemSelectionModel::Clear);
            return;
        }
        list->setCurrentRow(index, Multi() ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(index));
    }

    // The widget shows the model's current row chosen.
    void ShowChosen()
    {
        // The current row is applied under the renderer's SyncScope.
        Renderer::SyncScope scope(GetRenderer());
        ApplyCurrent();
    }

    void ApplySelection(int index)
    {
        // A single-choice list's selection is its current row, which ApplyCurrent already shows.
        if (!Multi()) return;
        QListWidget* list = Widget();
        if (index >= 0) {
            if (QListWidgetItem* item = list->item(index)) item->setSelected(Model().Selected(index));
            return;
        }
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            // Only rows whose state differs are touched, so a full pass over a long list changes
            // only what it must.
            if (item->isSelected() != Model().Selected(i)) item->setSelected(Model().Selected(i));
        }
    }

    void ApplyTop()
    {
        // item returns nullptr for a top index out of range, and then no scrolling happens.
        if (QListWidgetItem* item = Widget()->item(Model().TopIndex()))
            Widget()->scrollToItem(item, QAbstractItemView::PositionAtTop);
    }

    int RowAt(const QPoint& pos) const { return Widget()->indexAt(pos).row(); }

    bool Mouse(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The press is taken from Qt, so the view gives the list the focus itself.
            Widget()->setFocus(Qt::MouseFocusReason);
            const int row = RowAt(mouse->position().toPoint());
            // Presses with buttons other than the left one, and presses below the last row (row
            // -1), are still taken, so Qt never selects on its own.
            if (mouse->button() != Qt::LeftButton || row < 0) return true;
            const bool ctrl = mouse->modifiers() & Qt::ControlModifier;
            UserAction([this, row, ctrl] {
                // Control toggles a row only in an extended list (mode 2); any other press asks
                // the model to select the row.
                if (ctrl && Model().MultiSelect() == 2) Model().toggle(row);
                else Model().select(row);
            });
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int row = RowAt(mouse->position().toPoint());
            if (mouse->button() == Qt::LeftButton && row >= 0) UserAction([this, row] { Model().dblClick(row); });
            return true;
        }
        case QEvent::MouseButtonRelease: return true;
        // Moves with a button held are taken, so Qt cannot drag-select; plain moves pass on.
        case QEvent::MouseMove: return static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        default: return false;
        }
    }

    bool Key(QEvent* event)
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        // The form's keys: moving on, the default and cancel buttons.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // Returning false leaves these keys to the form: Tab moves on, Return and Escape reach the
        // default and cancel buttons.
        case Qt::Key_Escape: return false;
        default: break;
        }
        const int count = Model().ListCount();
        const int multi = Model().MultiSelect();
        // In an empty list every other key is taken and does nothing.
        if (count == 0) return true;
        // In a simple multi-selection list the keys move only Qt's caret, so it is the starting
        // point there; other lists start from the model's chosen row.
        const int current = multi == 1 ? Widget()->currentRow() : Model().ListIndex();
        const int rowHeight = std::max(1, Widget()->sizeHintForRow(0));
        // A page is the number of whole rows in view, minus one, and at least 1: a 200-pixel
        // viewport with 20-pixel rows gives 10 rows and a page of 9.
        const int page = std::max(1, Widget()->viewport()->height() / rowHeight - 1);
        int target;
        switch (key->key()) {
        // With no current row (-1), Up goes to row 0 and Down becomes 0 as well.
        case Qt::Key_Up: target = current < 0 ? 0 : current - 1; break;
        case Qt::Key_Down: target = current + 1; break;
        case Qt::Key_Home: target = 0; break;
        case Qt::Key_End: target = count - 1; break;
        case Qt::Key_PageUp: target = current - page; break;
        // With no current row, PageDown lands one page down from the top, not one page past -1.
        case Qt::Key_PageDown: target = current < 0 ? page : current + page; break;
        case Qt::Key_Space: {
            const int row = Widget()->currentRow();
            if (row < 0) return true;
            // A single-choice list: the row with the focus frame, when none
            // is chosen yet (Qt puts the frame on the first row as the list
            // gets the focus).
            if (multi == 0) {
                if (Model().ListIndex() < 0) UserAction([this, row] { Model().select(row); });
                else ShowChosen();
                return true;
            }
            const bool ctrl = key->modifiers() & Qt::ControlModifier;
            UserAction([this, row, multi, ctrl] {
                if (multi == 2 && ctrl) Model().toggle(row);
                else Model().select(row);
            });
            return true;
        }
        default:
            // A letter picks the next item that starts with it; nothing
            // else changes the list behind the model's back.
            target = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)
                         ? -1
                         : NextStartingWith(key->text(), current);
            // A key that matches no item, or one with Control or Alt held, is still taken.
            if (target < 0) return true;
            break;
        }
        // In a simple multi-selection list the keys move the caret only.
        if (multi == 1) {
            // Targets past either end are clamped: Up on row 0 gives -1, which becomes 0.
            Widget()->setCurrentRow(std::clamp(target, 0, count - 1), QItemSelectionModel::NoUpdate);
            return true;
        }
        // The row moved to is the one chosen; a key that stays on the chosen
        // row (the only row of a list of one) shows it chosen all the same.
        target = std::clamp(target, 0, count - 1);
        // Selecting only on a change avoids a model call when the key stays put, such as Down on
        // the last row.
        if (target != Model().ListIndex()) UserAction([this, target] { Model().select(target); });
        else ShowChosen();
        return true;
    }

    // The first item after row (going round) whose text starts with text,
    // ignoring case; -1 when none does.
    int NextStartingWith(const QString& text, int row) const
    {
        // Keys with empty text (modifier keys alone) or a non-printable first character match
        // nothing.
        if (text.isEmpty() || !text[0].isPrint()) return -1;
        const int count = Widget()->count();
        for (int step = 1; step <= count; ++step) {
            // The search wraps and tries the current row last: with row 2 of 3 it tries 0, 1, then
            // 2; with no current row it starts at row 0.
            const int i = ((row < 0 ? -1 : row) + step) % count;
            if (Widget()->item(i)->text().startsWith(text, Qt::CaseInsensitive)) return i;
        }
        return -1;
    }

    // Whether the widget's items lag behind the model's (while hidden).
    bool stale_ = false;
};

// ---------------------------------------------------------------- ComboBox

// The items of a drop-down list as Qt's views see them: a copy of the
// model's texts, each made ready for display only when a view asks for it,
// so that filling a list of thousands is one reset and a closed list
// converts its current item alone.
class ComboItems : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat list: only the invisible root has rows.
        return parent.isValid() ? 0 : static_cast<int>(texts_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only display and edit roles are answered, and the text is converted here, once per
        // request.
        if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return DisplayText(texts_[static_cast<std::size_t>(index.row())]);
    }

    // The vector is taken by value and moved in, so the whole list changes in one reset.
    void Reset(std::vector<std::string> texts)
    {
        beginResetModel();
        texts_ = std::move(texts);
        endResetModel();
    }
    void Insert(int row, const std::string& text)
    {
        // The begin and end calls wrap the change so Qt's views add the row; row must lie within 0
        // to the current size.
        beginInsertRows({}, row, row);
        texts_.insert(texts_.begin() + row, text);
        endInsertRows();
    }
    void Remove(int row)
    {
        beginRemoveRows({}, row, row);
        texts_.erase(texts_.begin() + row);
        endRemoveRows();
    }
    void Change(int row, const std::string& text)
    {
        texts_[static_cast<std::size_t>(row)] = text;
        // Only the one row's text changes, so dataChanged is enough without a reset.
        emit dataChanged(index(row), index(row));
    }

private:
    std::vector<std::string> texts_;
};

class ComboView : public ControlView {
public:
    using ControlView::ControlView;
    bool TakesFocus() const override { return true; }

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* combo = new QComboBox(parent);
        items_ = new ComboItems(combo);
        combo->setModel(items_);
        combo->setMaxVisibleItems(20);
        // NoInsert keeps Return in the field from adding the typed text as an item.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The rows of a list are of one height: the popup need not measure
        // each of thousands.
        if (auto* popup = qobject_cast<QListView*>(combo->view())) popup->setUniformItemSizes(true);
        if (Editable()) {
            combo->setEditable(true);
            // With no completer, typed text is never finished by Qt behind the model's back.
            combo->setCompleter(nullptr);
            // textEdited fires for the user's typing only, not for setText, so ApplyText does not
            // echo back as an edit.
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, &Context(),
                             [this](const QString& text) { Edited(text); });
        }
        QObject::connect(combo, &QComboBox::activated, &Context(), [this](int index) {
            // Picks made while the view itself syncs, and any pick in the drive box (no model),
            // are ignored.
            if (Syncing() || !Model()) return;
            UserAction([this, index] { Model()->select(index); });
        });
        if (Model()) ForwardKeys(combo, nullptr, &Model()->onKeyUp, Editable());
        ForwardFocus(combo);
        return combo;
    }
    void SyncAll() override
    {
        if (!Model()) {
            // The drive box: there is one root, "/".
            items_->Reset({"/"});
            Widget()->setCurrentIndex(0);
            return;
        }
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(Model()->ListCount()));
        for (int i = 0; i < Model()->ListCount(); ++i) texts.push_back(Model()->List(i));
        items_->Reset(std::move(texts));
        ApplyCurrent();
        ApplyText();
    }
    void OnChange(const ui::Change& change) override
    {
        if (!Model()) return;
        switch (change.what) {
        case ui::What::ItemsReset: SyncAll(); break;
        case ui::What::ItemInserted:
            items_->Insert(change.index, Model()->List(change.index));
            ApplyCurrent();
            ApplyText();
            break;
        case ui::What::ItemRemoved:
            items_->Remove(change.index);
            ApplyCurrent();
            ApplyText();
            break;
        case ui::What::ItemChanged: items_->Change(change.index, Model()->List(change.index)); break;
        case ui::What::ListIndex:
            ApplyCurrent();
            ApplyText();
            break;
        case ui::What::Text:
            // Text changes caused by this view's own typing are skipped, so the field is not
            // rewritten while the user types.
            if (!OwnAction()) ApplyText();
            break;
        default: break;
        }
    }
    void AfterUserAction() override
    {
        if (!Model()) return;
        ApplyCurrent();
        ApplyText();
    }

private:
    ui::ComboBox* Model() const
    {
        return Control().Kind() == ui::ControlKind::ComboBox ? static_cast<ui::ComboBox*>(&Control()) : nullptr;
    }
    QComboBox* Widget() const { return static_cast<QComboBox*>(widget_.data()); }
    bool Editable() const { return Model() && Model()->Style() == 0; }

    void ApplyCurrent()
    {
        const int index = Model()->ListIndex();
        // A model index of -1 leaves the combo with no current item.
        if (Widget()->currentIndex() != index) Widget()->setCurrentIndex(index);
    }

    void ApplyText()
    {
        if (!Editable()) return;
        // field_ keeps the model's text so Edited can merge the displayed text back into it.
        field_ = FieldText(Model()->Text(), false);
        QLineEdit* edit = Widget()->lineEdit();
        // setText is skipped when the text already matches, since it would also move the cursor to
        // the end.
        if (edit->text() != field_.Display()) edit->setText(field_.Display());
    }

    void Edited(const QString& text)
    {
        if (Syncing()) return;
        // The merged model text, not the raw widget text, is what the model receives.
        const std::string merged = field_.Merge(text);
        UserAction([this, merged] { Model()->type(merged); });
    }

    FieldText field_;
    ComboItems* items_ = nullptr; // owned by the widget
};

// ---------------------------------------------------------------- DirListBox

// The folder box: the folders from the root down to the current one, each
// indented one step further, then the current folder's subfolders. A
// double-click (or Return) opens a row.
class DirListView : public ControlView {
public:
    using ControlView::ControlView;
    bool TakesFocus() const override { return true; }

protected:
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(list, &QListWidget::itemDoubleClicked, &Context(),
                         [this](QListWidgetItem* item) { Open(Widget()->row(item)); });
        Context().Watch(list, [this](QEvent* event) {
            if (event->type() != QEvent::KeyPress) return false;
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
            Open(Widget()->currentRow());
            return true;
        });
        ForwardFocus(list);
        return list;
    }
    void SyncAll() override
    {
        rows_.clear();
        const std::string path = Model().Path();
        std::vector<std::string> parts;
        // The path is split after its leading slash, and empty parts are skipped: "/usr//local"
        // gives "usr" and "local", a depth of 2.
        for (std::size_t start = 1; start < path.size();) {
            std::size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            if (end > start) parts.push_back(path.substr(start, end - start));
            start = end + 1;
        }
        const int depth = static_cast<int>(parts.size());
        // The root row is depth levels above the current folder.
        rows_.push_back({QStringLiteral("/"), depth, {}});
        for (int i = 0; i < depth; ++i)
            rows_.push_back({QString(2 * (i + 1), QLatin1Char(' ')) + DisplayText(parts[i]), depth - i - 1, {}});
        for (const std::string& sub : Model().Subfolders())
            rows_.push_back({QString(2 * (depth + 1), QLatin1Char(' ')) + DisplayText(sub), 0, sub});

        QListWidget* list = Widget();
        list->clear();
        for (const Row& row : rows_) list->addItem(row.text);
        // Row depth is the current folder's own row.
        list->setCurrentRow(depth);
        list->setToolTip(DisplayText(path));
    }
    void OnChange(const ui::Change& change) override
    {
        if (change.what == ui::What::Value) SyncAll();
    }
    void AfterUserAction() override { SyncAll(); }

private:
    struct Row {
        QString text;
        int up;            // how many levels above the current folder
        std::string child; // a subfolder's name
    };

    ui::DirListBox& Model() const { return static_cast<ui::DirListBox&>(Control()); }
    QListWidget* Widget() const { return static_cast<QListWidget*>(widget_.data()); }

    void Open(int row)
    {
        if (row < 0 || row >= static_cast<int>(rows_.size())) return;
        // The row is copied because the action's SyncAll rebuilds rows_.
        const Row chosen = rows_[static_cast<std::size_t>(row)];
        UserAction([this, chosen] {
            // A subfolder row opens that child; an ancestor row goes up one level per step of up;
            // the current folder's row (up 0, no child) opens nothing.
            if (!chosen.child.empty()) {
                Model().open(chosen.child);
                return;
            }
            for (int i = 0; i < chosen.up; ++i) Model().open("..");
        });
    }

    std::vector<Row> rows_;
};

} // namespace

std::unique_ptr<ControlView> MakeListView(FormView& form, ui::Control& control)
{
    // File list boxes share the list box view and drive boxes the combo view, which runs without a
    // model for them; other kinds get nullptr.
    switch (control.Kind()) {
    case ui::ControlKind::ListBox:
    case ui::ControlKind::FileListBox: return std::make_unique<ListView>(form, control);
    case ui::ControlKind::ComboBox:
    case ui::ControlKind::DriveListBox: return std::make_unique<ComboView>(form, control);
    case ui::ControlKind::DirListBox: return std::make_unique<DirListView>(form, control);
    default: return nullptr;
    }
}

} // namespace qtui
