// The toolbar and the status bar.
#include "qt/BarViews.h"

#include <vector>

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

#include "qt/QtText.h"
#include "qt/ToolIcons.h"
#include "ui/StatusBar.h"
#include "ui/Toolbar.h"

namespace qtui {

namespace {

// ---------------------------------------------------------------- Toolbar

// One action per button. A disabled button also has the greyed "mixed"
// look in the model; a mixed button that is enabled is drawn greyed too.
// A pressed button is a checked action.
class ToolbarView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    // Builds one QAction per model button in model order, with 1-based indexes. Separators also
    // get an entry in actions_ and icons_, so position index-1 in both vectors stays aligned with
    // model button index.
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* bar = new QToolBar(parent);
        bar->setMovable(false);
        bar->setFloatable(false);
        // Icon-only, fixed 16x16 buttons; the bar cannot be moved, floated or given a context
        // menu.
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        for (int index = 1; index <= Model().Count(); ++index) {
            const ui::ToolButton& button = Model().Button(index);
            if (button.separator) {
                actions_.push_back(bar->addSeparator());
                // An empty icon pair reserves the slot; ApplyButton skips separators, so it is
                // never used.
                icons_.push_back({});
                continue;
            }
            // Both looks are built once, so ApplyButton only swaps icons when the mixed flag
            // changes.
            icons_.push_back({ToolIcon(button.image), GreyedToolIcon(button.image)});
            QAction* action = bar->addAction(icons_.back().first, DisplayText(button.toolTip));
            action->setObjectName(ToQString(button.key));
            action->setToolTip(DisplayText(button.toolTip));
            // Each index is captured by value. The click goes through UserAction, so it is dropped
            // while the view is syncing, and Context() as receiver ends the connection with the
            // view's context.
            QObject::connect(action, &QAction::triggered, &Context(),
                             [this, index] { UserAction([this, index] { Model().clickButton(index); }); });
            actions_.push_back(action);
        }
        return bar;
    }
    void SyncAll() override
    {
        for (int index = 1; index <= static_cast<int>(actions_.size()); ++index) ApplyButton(index);
    }
    void OnChange(const ui::Change& change) override
    {
        // A positive index updates one button; any other index updates all of them.
        if (change.what != ui::What::Buttons) return;
        if (change.index >= 1) ApplyButton(change.index);
        else SyncAll();
    }
    // A click handler may change any button, so every button is resynced afterwards.
    void AfterUserAction() override { SyncAll(); }

private:
    ui::Toolbar& Model() const { return static_cast<ui::Toolbar&>(Control()); }

    void ApplyButton(int index)
    {
        // Checks against both the actions built and the model's current count, in case the model
        // now has fewer buttons.
        if (index < 1 || index > static_cast<int>(actions_.size()) || index > Model().Count()) return;
        QAction* action = actions_[static_cast<std::size_t>(index - 1)];
        const ui::ToolButton& button = Model().Button(index);
        // The QPointer becomes null if Qt deleted the action.
        if (!action || button.separator) return;
        action->setEnabled(button.enabled);
        const auto& [normal, greyed] = icons_[static_cast<std::size_t>(index - 1)];
        action->setIcon(button.mixed ? greyed : normal);
        // Once a button has been pressed its action stays checkable; later states only check or
        // uncheck it.
        if (button.pressed) action->setCheckable(true);
        action->setChecked(button.pressed);
    }

    // actions_ and icons_ are indexed by model button index minus one.
    std::vector<QPointer<QAction>> actions_;
    std::vector<std::pair<QIcon, QIcon>> icons_;
};

// ---------------------------------------------------------------- StatusBar

// Text panels side by side; the one before the last takes the spare room.
class StatusBarView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    // Adds one sunken label per model panel as a permanent widget.
    QWidget* MakeWidget(QWidget* parent) override
    {
        auto* bar = new QStatusBar(parent);
        const int count = Model().Panels();
        for (int index = 1; index <= count; ++index) {
            auto* panel = new QLabel(bar);
            // Names run Panel1, Panel2 and so on, matching the model's 1-based panel numbers.
            panel->setObjectName(QStringLiteral("Panel%1").arg(index));
            panel->setTextFormat(Qt::PlainText);
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel->setMargin(1);
            panel->setMinimumWidth(90);
            // Only panel count-1 gets stretch 1. With three panels, Panel2 takes the spare room;
            // with a single panel none stretches.
            bar->addPermanentWidget(panel, index == count - 1 ? 1 : 0);
            panels_.push_back(panel);
        }
        return bar;
    }
    void SyncAll() override
    {
        for (int index = 1; index <= static_cast<int>(panels_.size()); ++index) ApplyPanel(index);
    }
    void OnChange(const ui::Change& change) override
    {
        if (change.what != ui::What::Panels) return;
        if (change.index >= 1) ApplyPanel(change.index);
        else SyncAll();
    }

private:
    ui::StatusBar& Model() const { return static_cast<ui::StatusBar&>(Control()); }

    void ApplyPanel(int index)
    {
        if (index < 1 || index > static_cast<int>(panels_.size())) return;
        // The QPointer check skips a label that Qt has already deleted.
        if (QLabel* panel = panels_[static_cast<std::size_t>(index - 1)])
            panel->setText(DisplayText(Model().PanelText(index)));
    }

    std::vector<QPointer<QLabel>> panels_;
};

} // namespace

// Returns nullptr for any other kind, so MakeControlView can try its next factory.
std::unique_ptr<ControlView> MakeBarView(FormView& form, ui::Control& control)
{
    switch (control.Kind()) {
    case ui::ControlKind::Toolbar: return std::make_unique<ToolbarView>(form, control);
    case ui::ControlKind::StatusBar: return std::make_unique<StatusBarView>(form, control);
    default: return nullptr;
    }
}

} // namespace qtui
