#pragma once

#include "app/HostType.h"

#include <optional>
#include <string>

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

// The two title dialogs of a composition: TitleChangeDialog changes the title of an
// answered message, TitleEntryDialog asks for the title of a new article or mail. Both
// hold the title to the host's limit in CP932 bytes and count it as the
// user types, in full-width characters.
namespace writer {

// The longest title a host takes: hosts 0 and 1 17 full-width characters
// on a response-manager board, else 21; hosts 2 to 4 30; hosts 5 and 6 20;
// host 7 19. maxBytes = 2 * chars.
struct TitleLimit {
    int maxBytes;
    int chars;
};

TitleLimit TitleLimitOf(app::HostType host, bool responseManagerBoard);
// The count under the title box: a blank, half the bytes (".5" for an odd
// count, " 0.5" for one byte), then "文字(ﾀｲﾄﾙは、N文字以内です)".
std::string TitleCountCaption(int bytes, const TitleLimit& limit);

// The title a new composition gets when the user will type it in the editor.
inline constexpr const char* kTitleLater = "※タイトル行・入力して下さい※";

// What the two dialogs share: the title box, its count, OK, ｷｬﾝｾﾙ and help.
class TitleDialog : public ui::Form {
public:
    ui::TextBox titleBox{*this, "titleBox"};
    ui::Label titleCountLabel{*this, "titleCountLabel"};
    ui::CommandButton okButton{*this, "okButton", "OK"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};

    void Form_Resize() override { CentreOnScreen(); }
    void ShowTitleCount();
    // OK: an empty title puts the starting text back; a title at or over
    // the limit is refused; else the title is accepted as typed.
    void AcceptTitle();
    void ShowHelpTopic();

protected:
    TitleDialog(app::Application& app, const char* name, const char* caption, int helpContext);
    // Starts a showing: the limit of the host, the text shown and the text
    // an empty OK puts back.
    void Begin(bool responseManagerBoard, const std::string& shown, const std::string& restore);
    // The title was accepted: keep it and close.
    virtual void Accept(const std::string& title) = 0;
    // Whether the over-limit message names the response-manager board.
    virtual bool NamesResponseManager() const = 0;
    void LayOutButtons(ui::CommandButton* upperLeft);

    app::Application& app_;

private:
    TitleLimit limit_{42, 21};
    bool responseManager_ = false;
    std::string restore_;
};

// "タイトル変更": starts from the answered message's title (without its
// outer blanks).
class TitleChangeDialog : public TitleDialog {
public:
    explicit TitleChangeDialog(app::Application& app);

    // Shows the dialog modally; the title OK accepted, or title unchanged
    // after ｷｬﾝｾﾙ or the close box.
    static std::string Run(app::Application& app, const std::string& title, bool responseManagerBoard);

    void Cancel() { Unload(); }

private:
    void Accept(const std::string& title) override;
    bool NamesResponseManager() const override { return true; }

    std::string result_;
};

// "タイトル入力": starts empty; "後で入力" gives the placeholder title.
class TitleEntryDialog : public TitleDialog {
public:
    explicit TitleEntryDialog(app::Application& app);

    ui::CommandButton laterButton{*this, "laterButton", "後で入力"};

    // Shows the dialog modally; the title to write with (OK or "後で
    // 入力"), or nothing after ｷｬﾝｾﾙ or the close box: write nothing.
    static std::optional<std::string> Run(app::Application& app, bool responseManagerBoard);

    void Cancel() { Unload(); }
    void EnterTitleLater();

private:
    void Accept(const std::string& title) override;
    bool NamesResponseManager() const override { return false; }

    std::optional<std::string> result_;
};

} // namespace writer
