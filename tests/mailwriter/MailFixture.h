#pragma once

#include <string>
#include <vector>

#include "addressing/RecipientDialog.h"
#include "app/TextFile.h"
#include "viewer/MessageViewer.h"
#include "writer/WriterFixture.h"

// The writers' fixture with the recipient dialog played: the IDs typed into
// its ID box (each ended by Enter), then OK; or ｷｬﾝｾﾙ.
class MailFixture : public WriterFixture {
protected:
    // Queues the recipient dialog; what the writer preset in its box is
    // kept in *preset.
    void ChooseRecipients(std::vector<std::string> typed, std::vector<std::string>* preset = nullptr)
    {
        platform.OnModal("RecipientDialog", [typed = std::move(typed), preset](ui::Form& f) {
            auto& dialog = static_cast<addressing::RecipientDialog&>(f);
            if (preset)
                for (int i = 0; i < dialog.recipientList.ListCount(); ++i)
                    preset->push_back(dialog.recipientList.List(i));
            for (const std::string& id : typed) {
                dialog.typedIdBox.type(id);
                dialog.typedIdBox.typeKey(U'\r');
            }
            dialog.okButton.click();
        });
    }
    void CancelRecipients()
    {
        platform.OnModal("RecipientDialog",
                         [](ui::Form& f) { static_cast<addressing::RecipientDialog&>(f).cancelButton.click(); });
    }

    // ﾒｰﾙ on a viewer, the hand-over answered Yes.
    void MailReply(viewer::MessageViewer& viewer)
    {
        HandOver(true);
        viewer.mailButton.click();
    }

    // ﾒｰﾙ on a message whose kind asks first (answered Yes), the title kept,
    // the preset author the only recipient; the upload file's lines after
    // the hand-over (the file emptied first).
    std::vector<std::string> ReplyAfterYes(viewer::MessageViewer& viewer)
    {
        app::textfile::RemoveFile(UploadPath());
        platform.Answer(ui::kAnswerYes);
        KeepTitle();
        ChooseRecipients({});
        MailReply(viewer);
        return UploadLines();
    }

    // The footer with lines 1, 2 and 4 switched as given.
    void Footer(bool line1, bool line2, bool line4)
    {
        app->shared.netSettings.footerOn = {line1 ? 1 : 0, line2 ? 1 : 0, line4 ? 1 : 0};
    }
};
