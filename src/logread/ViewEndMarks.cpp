/*
 * Builds the set of CP932 lines that end a shown message for one host program and display order,
 * and tests raw lines against it. The constructor encodes the host's fixed marks, the network's
 * top-menu mark and its list headers into prefixes, whole lines and a skip line. It registers the
 * marks and the host's lead bytes with the LineLeads filter and works out how many head bytes the
 * tests need. IsEnd asks the filter first and runs Tested only when the filter passes the line.
 * Tested compares the top-menu mark, the prefixes, the whole lines and finally the host's column
 * test.
 */
#include "logread/ViewEndMarks.h"

#include <algorithm>

#include "logread/TitleLayout.h"
#include "ui/Cp932.h"

namespace logread {

namespace {

std::vector<std::string> Encoded(std::initializer_list<const char*> texts)
{
    std::vector<std::string> out;
    for (const char* text : texts) out.push_back(ui::cp932::Encode(text));
    return out;
}

} // namespace

ViewEndMarks::ViewEndMarks(const app::Shared& shared, int order) : host_(shared.netSettings.hostType), order_(order)
{
    std::string mark = ui::cp932::Encode(shared.netSettings.topMenuMark);
    // A mark of 4 bytes or fewer is not used, so topMenu_ stays empty and ends nothing.
    if (mark.size() > 4) topMenu_ = std::move(mark);

    using app::HostType;
    switch (host_) {
    case HostType::BigModel:
        wholes_ = Encoded({"\"END\""});
        prefixes_ = Encoded({"\";"});
        // Every list header of the network also ends a message when a line equals it.
        for (const std::string& header : shared.netSettings.listHeader) wholes_.push_back(ui::cp932::Encode(header));
        break;
    case HostType::Pidius:
        wholes_ = Encoded({"^", "** 以上 **"});
        // Indexes 0 to 4 of listHeader are read.
        for (std::size_t j = 0; j <= 4; ++j) wholes_.push_back(ui::cp932::Encode(shared.netSettings.listHeader[j]));
        skipLine_ = ui::cp932::Encode("-------< 本文 >-----------------");
        break;
    case HostType::Ktbbs: prefixes_ = Encoded({"削除しますか？", "Message"}); break;
    case HostType::Rtbbs: prefixes_ = Encoded({"Mail st", "DIRECTIVE :", "[RET]:", "Read su"}); break;
    case HostType::Vs: prefixes_ = Encoded({"Mes:", "削除しますか", "  Mess:"}); break;
    case HostType::Nifty:
        prefixes_ = Encoded({"電子会議"});
        wholes_ = Encoded({"処理 (1:ダウンロード  E:終了)", "改行キーを押して下さい", "表示終了",
                           "受信後 (1:削除  2:保存  3:返信  4:返信＋削除  5:転送  6:転送＋削除  E:終了)"});
        break;
    case HostType::Mash: prefixes_ = Encoded({"Note", "<"}); break;
    case HostType::ErikaK:
        prefixes_ = Encoded({"Left Time", "この手紙を削除しますか？"});
        wholes_ = Encoded({"--------------------------"});
        // The menu prompts end a message only in access order.
        if (order_ == 0) {
            // The prompts are added only in access order (0); the board order and the response
            // tree keep reading past them.
            for (std::string& p : Encoded({"MAIN>", "BOARD", "(BJ\\"})) prefixes_.push_back(std::move(p));
        }
        break;
    default: break;
    }
    // Each mark that Tested compares is also given to leads_.
    if (!topMenu_.empty()) leads_.Prefix(topMenu_);
    for (const std::string& p : prefixes_) leads_.Prefix(p);
    for (const std::string& w : wholes_) leads_.Whole(w);
    switch (host_) {
    // Each lead here is a byte that the host's ColumnTest requires: '0' at byte 1, '#' at byte 1,
    // '/' at byte 6 or 4, ':' at byte 20.
    case HostType::Ktbbs: leads_.Prefix("0"); break;
    case HostType::Rtbbs: leads_.Prefix("#"); break;
    case HostType::Nifty: // "/" at byte 6, or at byte 4
        leads_.Column(6, '/');
        leads_.Column(4, '/');
        break;
    case HostType::ErikaK: leads_.Column(20, ':'); break;
    default: break;
    }
    // What the tests look at: a mark, a prefix, a column (byte 22 at the
    // furthest), and one byte more than a whole line compared, which tells
    // a line equal to it from a longer one.
    headBytes_ = std::max<std::size_t>(topMenu_.size(), 22);
    for (const std::string& p : prefixes_) headBytes_ = std::max(headBytes_, p.size());
    for (const std::string& w : wholes_) headBytes_ = std::max(headBytes_, w.size() + 1);
    // An empty skip line gives 1, which never exceeds the floor of 22.
    headBytes_ = std::max(headBytes_, skipLine_.size() + 1);
}

bool ViewEndMarks::ColumnTest(std::string_view raw) const
{
    using app::HostType;
    switch (host_) {
    // ByteIs fails on short lines, so a line under 5 bytes never passes.
    case HostType::Ktbbs: return ByteIs(raw, 5, ':') && ByteIs(raw, 1, '0');
    case HostType::Rtbbs: return ByteIs(raw, 5, ' ') && ByteIs(raw, 1, '#');
    case HostType::Nifty:
        // Two NIFTY-Serve layouts: '/' at byte 6 with blanks at 12, 21 and 22, or '/' at byte 4
        // with blanks at 8 to 10.
        return (ByteIs(raw, 21, ' ') && ByteIs(raw, 22, ' ') && ByteIs(raw, 6, '/') && ByteIs(raw, 12, ' ')) ||
               (ByteIs(raw, 8, ' ') && ByteIs(raw, 9, ' ') && ByteIs(raw, 10, ' ') && ByteIs(raw, 4, '/'));
    case HostType::ErikaK: return ByteIs(raw, 20, ':') && ByteIs(raw, 14, '/') && ByteIs(raw, 11, '/');
    default: return false;
    }
}

bool ViewEndMarks::Tested(std::string_view raw) const
{
    // Prefix and whole-line comparisons come first; the column test runs only when none of them
    // matched.
    if (!topMenu_.empty() && raw.starts_with(topMenu_)) return true;
    for (const std::string& p : prefixes_)
        if (raw.starts_with(p)) return true;
    for (const std::string& w : wholes_)
        if (raw == w) return true;
    return ColumnTest(raw);
}

} // namespace logread
