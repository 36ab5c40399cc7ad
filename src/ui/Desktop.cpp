/*
 * Keeps the loaded forms in load order, the active document window and a stack of running modal
 * windows, and tells the registered observers of each form event. Forms report loading, showing,
 * hiding and unloading here. Activating a document window while a modal window runs is held back
 * and delivered once the last modal window closes. Retired forms stay alive until CollectRetired
 * drops them.
 */
#include "ui/Desktop.h"

#include <algorithm>

#include "ui/Form.h"
#include "ui/Platform.h"

namespace ui {

int Desktop::ObserveForms(std::function<void(const FormEvent&)> observer)
{
    // The returned id is what UnobserveForms matches; an unknown id removes nothing.
    observers_.emplace_back(++lastObserver_, std::move(observer));
    return lastObserver_;
}

void Desktop::UnobserveForms(int id)
{
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(), [id](auto& entry) { return entry.first == id; }),
        observers_.end());
}

void Desktop::Notify(FormEvent::Type type, Form& form)
{
    // Iterates a copy so an observer may add or remove observers while being called; one removed
    // mid-loop still gets this event.
    auto observers = observers_;
    for (auto& [id, observer] : observers) observer(FormEvent{type, &form});
}

void Desktop::FormLoaded(Form& form)
{
    loaded_.push_back(&form);
    Notify(FormEvent::Loaded, form);
}

void Desktop::FormShown(Form& form) { Notify(FormEvent::Shown, form); }

void Desktop::FormHidden(Form& form) { Notify(FormEvent::Hidden, form); }

void Desktop::FormUnloaded(Form& form)
{
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &form), loaded_.end());
    Notify(FormEvent::Unloaded, form);
    // Only unloading the active document window picks a successor; if no shown one is left,
    // activeChild_ stays null.
    if (activeChild_ != &form) return;
    activeChild_ = nullptr;
    // The most recently loaded document window still shown becomes active.
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
        if ((*it)->Kind() == FormKind::Child && (*it)->Visible()) {
            ActivateChild(**it);
            break;
        }
    }
}

void Desktop::ActivateChild(Form& form)
{
    bool changed = activeChild_ != &form;
    activeChild_ = &form;
    // Re-activating the same form does nothing unless an activation was deferred earlier.
    if (!changed && !activationPending_) return;
    if (!modalStack_.empty()) {
        // The deferred activation is delivered by RunModal when the modal stack empties.
        activationPending_ = true;
        return;
    }
    activationPending_ = false;
    Notify(FormEvent::Activated, form);
    form.Form_Activate();
}

void Desktop::FitInMainWindow(Form& child)
{
    auto main = std::find_if(loaded_.begin(), loaded_.end(), [](Form* f) { return f->Kind() == FormKind::Main; });
    if (main == loaded_.end()) return;
    const double areaW = (*main)->InnerWidthTwips();
    const double areaH = (*main)->InnerHeightTwips();
    if (areaW <= 0 || areaH <= 0) return;
    const double width = std::min(child.Width(), areaW);
    const double height = std::min(child.Height(), areaH);
    // Example: an area 1000 wide and a child 1200 wide at left 300 gives width 1000 and left
    // clamped to [0, 0], so 0.
    const double left = std::clamp(child.Left(), 0.0, areaW - width);
    const double top = std::clamp(child.Top(), 0.0, areaH - height);
    child.Move(left, top, width, height);
}

void Desktop::RunModal(Form& form)
{
    modalStack_.push_back(&form);
    // A modal window is activated when it shows, and again whenever a modal
    // window it opened closes and gives the focus back to it.
    form.Form_Activate();
    // A form unloaded or hidden by its own Form_Activate gets no modal loop.
    if (form.Loaded() && form.Visible()) platform_.RunModal(form);
    modalStack_.pop_back();
    if (!modalStack_.empty()) {
        Form* opener = modalStack_.back();
        if (opener->Loaded() && opener->Visible()) opener->Form_Activate();
        return;
    }
    // Focus returns to the active document window: it is activated again.
    if (activeChild_ && activeChild_->Loaded()) {
        activationPending_ = false;
        Form* child = activeChild_;
        Notify(FormEvent::Activated, *child);
        child->Form_Activate();
    }
}

// Kept alive until CollectRetired, so a form can retire itself without being destroyed while its
// code still runs.
void Desktop::Retire(std::unique_ptr<Form> form) { retired_.push_back(std::move(form)); }

void Desktop::CollectRetired() { retired_.clear(); }

} // namespace ui
