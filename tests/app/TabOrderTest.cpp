// The Tab key walks every dialog with more than one text box as it is laid
// out: the pages of a tab strip in turn, rows from the top, each row from
// the left, so the boxes come in the order a user fills them.
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

#include "addressing/GroupMaintenance.h"
#include "addressing/IdListMaintenance.h"
#include "app/EnvironmentSettings.h"
#include "app/FullFooterDialog.h"
#include "network/AddNetworkDialog.h"
#include "network/BoardHeaderEditor.h"
#include "network/BoardListMaintenance.h"
#include "network/ChangeNetworkDialog.h"
#include "network/MissingBoardsDialog.h"
#include "network/UCommandScriptDialog.h"
#include "support/AppFixture.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace {

// The holders of a control (frames, tab strips), outermost first, and the
// control itself.
std::vector<const ui::Control*> Holders(const ui::Control& control)
{
    std::vector<const ui::Control*> chain{&control};
    while (const ui::Control* holder = chain.back()->Container()) chain.push_back(holder);
    return {chain.rbegin(), chain.rend()};
}

// Whether a stands before b in the layout. A frame or a page of a tab strip
// stands as one among the controls beside it; the pages come in turn; then
// rows from the top (boxes side by side overlap from top to bottom), each
// from the left. Controls that share a place (panels shown in turn) stand
// in no order.
bool Before(const ui::Control& a, const ui::Control& b)
{
    const std::vector<const ui::Control*> ha = Holders(a);
    const std::vector<const ui::Control*> hb = Holders(b);
    std::size_t i = 0;
    while (i + 1 < ha.size() && i + 1 < hb.size() && ha[i] == hb[i]) ++i;
    const ui::Control& p = *ha[i];
    const ui::Control& q = *hb[i];
    if (i > 0 && ha[i - 1]->Kind() == ui::ControlKind::TabStrip && p.ContainerTab() != q.ContainerTab())
        return p.ContainerTab() < q.ContainerTab();
    const bool oneRow = p.Top() < q.Top() + q.Height() && q.Top() < p.Top() + p.Height();
    return oneRow ? p.Left() < q.Left() : p.Top() < q.Top();
}

bool TakesFocus(const ui::Control& control)
{
    switch (control.Kind()) {
    case ui::ControlKind::CommandButton:
    case ui::ControlKind::TextBox:
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::OptionButton:
    case ui::ControlKind::ListBox:
    case ui::ControlKind::ComboBox: return true;
    default: return false;
    }
}

bool IsButton(const ui::Control* control) { return control->Kind() == ui::ControlKind::CommandButton; }
bool IsTextBox(const ui::Control* control) { return control->Kind() == ui::ControlKind::TextBox; }

// The controls the Tab key reaches, in its order (a work list the window
// never shows is left out).
std::vector<const ui::Control*> TabOrder(const ui::Form& form)
{
    std::vector<const ui::Control*> order;
    for (const ui::Control* control : form.Controls())
        if (TakesFocus(*control) && control->Visible()) order.push_back(control);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

// Where the controls, in Tab order, step back in the layout.
void ExpectInLayoutOrder(const std::vector<const ui::Control*>& order, const char* what)
{
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_FALSE(Before(*order[i], *order[i - 1]))
            << what << ": " << order[i - 1]->Name() << " is followed by " << order[i]->Name();
}

class TabOrderTest : public AppFixture {};

TEST_F(TabOrderTest, TabFollowsTheLayoutInEveryDialogWithSeveralTextBoxes)
{
    Launch();
    using Make = std::function<std::unique_ptr<ui::Form>(app::Application&)>;
    const std::vector<Make> dialogs = {
        [](app::Application& a) { return std::make_unique<addressing::IdListMaintenance>(a); },
        [](app::Application& a) { return std::make_unique<addressing::GroupMaintenance>(a); },
        [](app::Application& a) { return std::make_unique<app::EnvironmentSettings>(a); },
        [](app::Application& a) { return std::make_unique<app::FullFooterDialog>(a); },
        [](app::Application& a) { return std::make_unique<network::AddNetworkDialog>(a); },
        [](app::Application& a) { return std::make_unique<network::ChangeNetworkDialog>(a); },
        [](app::Application& a) { return std::make_unique<network::BoardHeaderEditor>(a); },
        [](app::Application& a) { return std::make_unique<network::BoardListMaintenance>(a); },
        [](app::Application& a) { return std::make_unique<network::MissingBoardsDialog>(a); },
        [](app::Application& a) { return std::make_unique<network::UCommandScriptDialog>(a); },
    };
    for (const Make& make : dialogs) {
        const std::unique_ptr<ui::Form> dialog = make(*app);
        SCOPED_TRACE(dialog->Name());
        const std::vector<const ui::Control*> order = TabOrder(*dialog);
        EXPECT_GT(std::count_if(order.begin(), order.end(), IsTextBox), 1);
        // The fields in the order a user fills them, the buttons as they
        // stand ...
        std::vector<const ui::Control*> fields;
        std::vector<const ui::Control*> buttons;
        std::partition_copy(order.begin(), order.end(), std::back_inserter(buttons), std::back_inserter(fields),
                            IsButton);
        ExpectInLayoutOrder(fields, "fields");
        ExpectInLayoutOrder(buttons, "buttons");
        // ... and no button is reached before a text box that stands before
        // it (the OK beside the first of two boxes waits for the second).
        for (std::size_t b = 0; b < order.size(); ++b) {
            for (std::size_t t = b + 1; t < order.size(); ++t) {
                if (IsButton(order[b]) && IsTextBox(order[t])) {
                    EXPECT_FALSE(Before(*order[t], *order[b]))
                        << order[b]->Name() << " comes before " << order[t]->Name();
                }
            }
        }
    }
}

} // namespace
