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
// to the recipient viewer Form4 beside it.
class Form3 : public ui::Form {
public:
    explicit Form3(app::Application& app);

    ui::ListBox List1{*this, "List1"}; // never visible: the entry names; its index is the entry shown
    ui::Label Label11{*this, "Label11", "ﾌｧｲﾙ名"};
    ui::Label Label12{*this, "Label12"}; // the upload file's path
    ui::Label Label13{*this, "Label13"}; // end-of-text diagnostic
    ui::Label Label4{*this, "Label4"};   // number of the entry shown, from 1
    ui::Label Label5{*this, "Label5", "／"};
    ui::Label Label3{*this, "Label3"}; // number of entries
    ui::CommandButton Command3{*this, "Command3", "前"};
    ui::CommandButton Command4{*this, "Command4", "後"};
    ui::CommandButton Command1{*this, "Command1", "ｷｬﾝｾﾙ"};
    ui::Label Label1{*this, "Label1", "ﾎﾞｰﾄﾞ名(ｼﾞｬﾝﾌﾟ･ｺｰﾄﾞ)"};
    ui::Label Label2{*this, "Label2"}; // the entry's name
    ui::Label Label6{*this, "Label6", "書き込み種別"};
    ui::Label Label7{*this, "Label7"}; // kind of write, or a diagnostic
    ui::Label Label8{*this, "Label8", "タイトル"};
    ui::Label Label10{*this, "Label10"}; // the title, or a diagnostic
    ui::TextBox Text1{*this, "Text1"};   // the entry's text; edits are not saved

    // Lists the entries in file order and checks the first.
    void ShowEntries(std::vector<UploadEntry> entries);

    void Form_Load() override;
    void Form_Resize() override;
    void List1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();

private:
    app::Application& app_;
    std::vector<UploadEntry> entries_;
};

// "一括ｱｯﾌﾟﾌｧｲﾙのﾁｪｯｸ(&C)" and the toolbar's "check": lists the entries of
// the upload file (BIG-Model and ピディウス) in the checker window.
void CHK_Click(app::Application& app);

} // namespace writer
