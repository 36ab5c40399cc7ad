#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/Form.h"
#include "ui/Forward.h"

namespace ui {

struct FormEvent {
    enum Type { Loaded, Shown, Hidden, Unloaded, Activated };
    Type type;
    Form* form;
};

// The windows of one program run: which are loaded, which document window
// is active, how deep the modal windows are stacked. A front end observes
// it to create and destroy its windows.
class Desktop {
public:
    explicit Desktop(Platform& platform) : platform_(platform) {}
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Platform& GetPlatform() const { return platform_; }

    // Tells the user of a character a field that takes Shift-JIS only
    // refused (TextBox::SetShiftJisOnly): the application shows its message.
    std::function<void(const Control& field, char32_t refused)> onCharRefused;

    int ObserveForms(std::function<void(const FormEvent&)> observer);
    void UnobserveForms(int id);

    const std::vector<Form*>& LoadedForms() const { return loaded_; }
    Form* ActiveChild() const { return activeChild_; }
    int ModalDepth() const { return static_cast<int>(modalStack_.size()); }

    // A window that was unloaded while its own handler may still run is
    // kept here until the event that unloaded it has ended.
    void Retire(std::unique_ptr<Form> form);
    void CollectRetired();

private:
    friend class Form;
    void FormLoaded(Form& form);
    void FormShown(Form& form);
    void FormHidden(Form& form);
    void FormUnloaded(Form& form);
    void ActivateChild(Form& form);
    // Shrinks and moves a document window as far as needed to lie whole
    // inside the main window's document area.
    void FitInMainWindow(Form& child);
    void RunModal(Form& form);
    void Notify(FormEvent::Type type, Form& form);

    Platform& platform_;
    std::vector<std::pair<int, std::function<void(const FormEvent&)>>> observers_;
    int lastObserver_ = 0;
    std::vector<Form*> loaded_;
    Form* activeChild_ = nullptr;
    bool activationPending_ = false;
    std::vector<Form*> modalStack_; // the modal windows running, innermost last
    std::vector<std::unique_ptr<Form>> retired_;
};

} // namespace ui
