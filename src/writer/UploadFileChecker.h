#pragma once

#include <vector>

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"
#include "writer/UploadCheck.h"

namespace app {
class Application;
} // namespace app

namespace writer {

// "一括アップファイルの書式チェック": a document window of the main window,
// without a close box (ｷｬﾝｾﾙ closes it), that shows one entry of the upload
// file at a time as the host will read it, with the diagnostics of its form;
// 前 and 後 step between the entries. The recipient IDs of a mail entry go
// to the recipient viewer RecipientIdViewer beside it.
class UploadFileChecker : public ui::Form {
public:
    explicit UploadFileChecker(app::Application& app);

    ui::ListBox entryList{*this, "entryList"}; // never visible: the entry names; its index is the entry shown
    ui::Label fileHeading{*this, "fileHeading", "ﾌｧｲﾙ名"};
    ui::Label filePathLabel{*this, "filePathLabel"};       // the upload file's path
    ui::Label endFaultLabel{*this, "endFaultLabel"};       // end-of-text diagnostic
    ui::Label entryNumberLabel{*this, "entryNumberLabel"}; // number of the entry shown, from 1
    ui::Label entryCountSeparator{*this, "entryCountSeparator", "／"};
    ui::Label entryCountLabel{*this, "entryCountLabel"}; // number of entries
    ui::CommandButton previousButton{*this, "previousButton", "前"};
    ui::CommandButton nextButton{*this, "nextButton", "後"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::Label entryNameHeading{*this, "entryNameHeading", "ﾎﾞｰﾄﾞ名(ｼﾞｬﾝﾌﾟ･ｺｰﾄﾞ)"};
    ui::Label entryNameLabel{*this, "entryNameLabel"}; // the entry's name
    ui::Label kindHeading{*this, "kindHeading", "書き込み種別"};
    ui::Label kindLabel{*this, "kindLabel"}; // kind of write, or a diagnostic
    ui::Label titleHeading{*this, "titleHeading", "タイトル"};
    ui::Label titleLabel{*this, "titleLabel"}; // the title, or a diagnostic
    ui::TextBox entryText{*this, "entryText"}; // the entry's text; edits are not saved

    // Lists the entries in file order and checks the first.
    void ShowEntries(std::vector<UploadEntry> entries);

    void Form_Load() override;
    void Form_Resize() override;
    void CheckChosenEntry();
    void ShowPreviousEntry();
    void ShowNextEntry();
    void CloseChecker();

private:
    app::Application& app_;
    std::vector<UploadEntry> entries_;
};

// "一括ｱｯﾌﾟﾌｧｲﾙのﾁｪｯｸ(&C)" and the toolbar's "check": lists the entries of
// the upload file (BIG-Model and ピディウス) in the checker window.
void CheckUploadFile(app::Application& app);

} // namespace writer
