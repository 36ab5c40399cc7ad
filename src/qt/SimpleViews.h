#pragma once

#include <memory>

#include <QString>

#include "qt/ControlView.h"

class QTabWidget;

namespace ui {
class TabStrip;
}

namespace qtui {

// The text with its "&" key marks taken out ("&&" stays one "&").
QString WithoutMnemonic(const QString& text);

// A tab strip: its pages hold the controls that name it as container,
// placed from the strip's top left corner.
class TabStripView : public ControlView {
public:
    using ControlView::ControlView;
    QWidget* ContainerWidget(int tab) override;
    QPoint ContainerOffset(int tab) const override;

protected:
    QWidget* MakeWidget(QWidget* parent) override;
    void SyncAll() override;
    void OnChange(const ui::Change& change) override;
    void AfterUserAction() override;

private:
    ui::TabStrip& Model() const;
    QTabWidget* Widget() const;
};

// Views of labels, buttons, check and option boxes, frames, tab strips,
// up-down arrows, pictures and progress bars; nullptr for other kinds.
std::unique_ptr<ControlView> MakeSimpleView(FormView& form, ui::Control& control);

} // namespace qtui
