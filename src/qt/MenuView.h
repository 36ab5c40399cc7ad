#pragma once

#include <memory>
#include <vector>

#include <QPointer>

#include "ui/Menu.h"

class QAction;
class QMenu;
class QWidget;

namespace qtui {

class FormView;
class ViewContext;

// One menu item as a Qt menu (an item with sub-items) or action (a leaf,
// or a "-" separator), with its sub-items. Caption, Enabled, Checked and
// Visible follow the model; choosing the item clicks it. A menu that has
// a Click handler of its own runs it as it opens, so that it can set up
// its items first.
class MenuView {
public:
    // owner: the widget that owns the Qt menus.
    MenuView(FormView& form, ui::MenuItem& item, QWidget* owner);
    ~MenuView();
    MenuView(const MenuView&) = delete;
    MenuView& operator=(const MenuView&) = delete;

    // The action that shows this item in its parent menu or menu bar.
    QAction* Action() const;
    QMenu* Menu() const { return menu_; }
    ui::MenuItem& Item() const { return item_; }

    void Detach();

private:
    void Sync();
    void Chosen();

    FormView& form_;
    ui::MenuItem& item_;
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
    std::unique_ptr<ViewContext> context_;
    std::vector<std::unique_ptr<MenuView>> children_;
    int observer_ = 0;
    bool attached_ = true;
};

} // namespace qtui
