/*
 * Keeps one text per status panel, with the count fixed at construction, and reports an edit with
 * its 1-based panel index.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

// Text panels addressed by 1-based index.
class StatusBar : public Control {
public:
    StatusBar(Form& owner, std::string name, int panels)
        : Control(owner, std::move(name), ControlKind::StatusBar), texts_(static_cast<std::size_t>(panels))
    {}

    int Panels() const { return static_cast<int>(texts_.size()); }
    // Reading checks the range through at(), so index 0 or an index past Panels() throws
    // std::out_of_range.
    const std::string& PanelText(int index) const { return texts_.at(static_cast<std::size_t>(index - 1)); }
    void SetPanelText(int index, const std::string& text)
    {
        // Writing out of range is ignored quietly instead.
        if (index < 1 || index > Panels()) return;
        auto& slot = texts_[static_cast<std::size_t>(index - 1)];
        if (slot == text) return;
        slot = text;
        Changed(What::Panels, index);
    }

private:
    std::vector<std::string> texts_;
};

} // namespace ui
