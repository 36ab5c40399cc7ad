/*
 * Builds the Qt side of one menu model item and all its sub-items. An item with sub-items becomes
 * a QMenu filled with the actions of child MenuViews built the same way; a leaf becomes a QAction.
 * Action() hands whichever of the two exists to the parent. Sync copies the item's state onto that
 * action, both at construction and on each model change while attached. A choice runs the item's
 * click through the renderer's Dispatch and then syncs again. Detach ends all of this for the
 * whole subtree, and the destructor calls it.
 */
#include "qt/MenuView.h"

#include <QAction>
#include <QMenu>

#include "qt/ControlView.h"
#include "qt/FormView.h"
#include "qt/QtText.h"
#include "qt/Renderer.h"

namespace qtui {

MenuView::MenuView(FormView& form, ui::MenuItem& item, QWidget* owner)
    : form_(form), item_(item), context_(std::make_unique<ViewContext>())
{
    // The Qt object name adds the item's index when it has one: a name "mnuFile" with index 2
    // gives "mnuFile_2", and index -1 gives plain "mnuFile".
    const QString name =
        ToQString(item.Name()) + (item.Index() >= 0 ? QStringLiteral("_%1").arg(item.Index()) : QString());
    if (!item.Items().empty()) {
        menu_ = new QMenu(owner);
        menu_->setObjectName(name);
        menu_->menuAction()->setObjectName(name);
        for (ui::MenuItem* sub : item.Items()) {
            children_.push_back(std::make_unique<MenuView>(form, *sub, owner));
            menu_->addAction(children_.back()->Action());
        }
        // Opening a menu counts as choosing it only when the item has a Click handler; otherwise
        // opening does nothing to the model.
        QObject::connect(menu_, &QMenu::aboutToShow, context_.get(), [this] {
            if (item_.onClick) Chosen();
        });
    } else {
        action_ = new QAction(owner);
        action_->setObjectName(name);
        QObject::connect(action_, &QAction::triggered, context_.get(), [this] { Chosen(); });
    }
    Sync();
    // The update runs inside the renderer's SyncScope, the state that Chosen tests through
    // Syncing(), so Qt signals raised while Sync changes the action are not taken as a choice.
    observer_ = item_.Observe([this](const ui::Change&) {
        if (!attached_) return;
        Renderer::SyncScope scope(form_.GetRenderer());
        Sync();
    });
}

MenuView::~MenuView() { Detach(); }

// Both are QPointers, so this is null once Qt has deleted the object with its owner.
QAction* MenuView::Action() const { return menu_ ? menu_->menuAction() : action_.data(); }

void MenuView::Detach()
{
    // The guard makes a second call harmless, such as the destructor's call after an explicit
    // Detach.
    if (!attached_) return;
    attached_ = false;
    item_.Unobserve(observer_);
    context_->Disable();
    for (auto& child : children_) child->Detach();
}

void MenuView::Sync()
{
    QAction* action = Action();
    if (!action) return;
    if (item_.IsSeparator()) {
        action->setSeparator(true);
    } else {
        action->setSeparator(false);
        const QString text = DisplayText(item_.Caption());
        action->setText(text);
        if (menu_) menu_->setTitle(text);
    }
    action->setEnabled(item_.Enabled());
    action->setVisible(item_.Visible());
    // Only leaves get a check state; a submenu's action stays uncheckable.
    if (!menu_) {
        // Only a ticked item shows the tick mark's room, as the old menus did.
        action->setCheckable(item_.Checked());
        action->setChecked(item_.Checked());
    }
}

void MenuView::Chosen()
{
    if (!attached_ || form_.GetRenderer().Syncing()) return;
    form_.GetRenderer().Dispatch([this] { item_.click(); });
    // The click may have unloaded the form and detached this view, so a detached view must not
    // sync.
    if (!attached_) return;
    Renderer::SyncScope scope(form_.GetRenderer());
    Sync();
}

} // namespace qtui
