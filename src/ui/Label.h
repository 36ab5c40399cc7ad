/*
 * Holds a label's caption, alignment, border and auto-size setting, and reports each change to
 * observers through Changed; click runs onClick only when the control can act and a handler is
 * set.
 */
#pragma once

#include "ui/Control.h"

namespace ui {

class Label : public Control {
public:
    Label(Form& owner, std::string name, std::string caption = {}, int index = -1)
        : Control(owner, std::move(name), ControlKind::Label, index), caption_(std::move(caption))
    {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption)
    {
        // An equal caption raises no notice.
        if (caption_ == caption) return;
        caption_ = caption;
        Changed(What::Caption);
    }

    // 0 left, 1 right, 2 centre.
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment)
    {
        // Unlike the caption, these setters notify even when the value is unchanged.
        alignment_ = alignment;
        Changed(What::Other);
    }
    // 1: a sunken box around the caption.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style)
    {
        borderStyle_ = style;
        Changed(What::Other);
    }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on)
    {
        autoSize_ = on;
        Changed(What::Other);
    }

    std::function<void()> onClick;
    void click()
    {
        if (CanAct() && onClick) onClick();
    }

private:
    std::string caption_;
    int alignment_ = 0;
    int borderStyle_ = 0;
    bool autoSize_ = false;
};

} // namespace ui
