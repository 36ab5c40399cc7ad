// Arbitrary bytes as the files of a network that users edit by hand or
// other programs write, through their readers and writers, and as the
// composition the user's editor saved.
//
// fuzz_network --file=KIND [libFuzzer options] [corpus folders or inputs]
//   ndb      the network list: shown by the network list window, its first
//            row activated and viewed, the last row moved to the top (the
//            file then holds the rows in their new order, a line already in
//            the list's form byte for byte) and deleted
//   net      a network's settings file: activated, and rewritten by each
//            of its three writers (the settings file writer, the add and
//            the view-and-change dialogs); what the file said reads back the
//            same after each, except what a writer leaves out for the host
//   bod      the board list of the host the input's length picks (modulo
//            8): the maintenance window stores it (its records read back as
//            stored, a record already in its stored form byte for byte, a
//            second store changes nothing), the names of the first boards
//            looked up
//   pot      the last-read pointer: the index of the first new message
//            stays within the log, the pointer written reads back
//   compose  the composition file, handed over to the upload file: it is
//            taken for UTF-8 or Shift-JIS as the rule told to users allows
//            (a byte-order mark; else the program's own lines, the first
//            two of every other input, by the form they stand in; else
//            Shift-JIS unless valid UTF-8 beyond ASCII), appended in its
//            upload form or refused with a message, and the upload file
//            (one saved in UTF-8 turned back first) only grows by what was
//            appended; the evidence goes with the composition
//   evd      the record kept beside the composition ("TOMAL97.EVD"): what
//            reads as the program writes it is written back the same; with
//            the network in use registered, and (inputs of even length)
//            a NIFTY-Serve network OTHER.NET beside it: a composition is
//            added after a leftover of its network (its settings file and
//            its host; of unknown network, with one network registered)
//            and handed over with it whatever the record holds, and any
//            other leftover is kept apart whole with its record, in a
//            folder of its network's when that network is registered, else
//            in the unknown-network place
//   ups      the state recorded of the upload files ("TOMAL97.UPS"): what
//            reads is written back the same; the hand-over's look at the
//            upload file gives the length and checksum it really has, and
//            the state recorded after it says so
// A text that holds a byte beginning no character may read back otherwise
// once written (the byte may pair with the next): it is held to its count
// of lines only.
// Every input runs in one program run that lives as long as the fuzzer, in
// a temporary program folder, from the same state.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/AppendJournal.h"
#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "logread/LastReadPointer.h"
#include "network/BoardList.h"
#include "network/BoardListMaintenance.h"
#include "network/HostTable.h"
#include "network/NetActivate.h"
#include "network/NetFiles.h"
#include "network/NetSettings.h"
#include "network/NetworkList.h"
#include "support/QuietPlatform.h"
#include "ui/Cp932.h"
#include "ui/Utf8.h"
#include "writer/CompositionEvidence.h"
#include "writer/EditorHandOver.h"
#include "writer/EditorText.h"
#include "writer/KeptCompositions.h"
#include "writer/UploadFileState.h"

namespace {

using fuzz::HasLoneByte;
using fuzz::ReadAll;
using fuzz::Require;
using fuzz::WriteBytes;

enum class Kind { None, NetworkList, Settings, Boards, Pointer, Composition, Evidence, UploadState };
Kind fileKind = Kind::None;

std::vector<std::string> Items(const ui::ListControl& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

// The lines of bytes without their ends (CR LF, LF or CR); no bytes are one
// empty line.
std::vector<std::string> RawLines(std::string_view bytes)
{
    std::vector<std::string> lines{std::string()};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            lines.back() += bytes[i];
            continue;
        }
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.emplace_back();
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// The lines of bytes, each ended by CR LF.
std::string CrLfLines(std::string_view bytes)
{
    std::string text;
    for (const std::string& line : RawLines(bytes)) text += line + "\r\n";
    return text;
}

// What the rule told to users makes of the bytes, given the program's own
// lines (as their CP932 bytes): UTF-8 with a byte-order mark; else
// Shift-JIS when one of those lines stands in them as it was written, UTF-8
// when only the UTF-8 form of one does (a line whose form is another's
// other form tells nothing); else, without evidence, Shift-JIS unless the
// bytes are valid UTF-8 beyond ASCII, when the two readings decide.
enum class Verdict { Utf8, ShiftJis, EitherByReadings };

Verdict VerdictOfTheRule(std::string_view bytes, const std::vector<std::string>& programLines)
{
    if (bytes.starts_with("\xEF\xBB\xBF")) return Verdict::Utf8;
    const std::vector<std::string> lines = RawLines(bytes);
    const auto stands = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    std::vector<std::string> utf8Forms;
    for (const std::string& own : programLines) utf8Forms.push_back(ui::cp932::Decode(own));
    const auto among = [](const std::vector<std::string>& forms, const std::string& form) {
        return std::find(forms.begin(), forms.end(), form) != forms.end();
    };
    bool utf8 = false;
    for (std::size_t i = 0; i < programLines.size(); ++i) {
        const std::string& own = programLines[i];
        if (own == utf8Forms[i]) continue;
        if (stands(own) && !among(utf8Forms, own)) return Verdict::ShiftJis;
        utf8 = utf8 || (stands(utf8Forms[i]) && !among(programLines, utf8Forms[i]));
    }
    if (utf8) return Verdict::Utf8;
    bool beyondAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t at = i;
        const char32_t cp = ui::cp932::NextCodePoint(bytes, i);
        if (cp == 0xFFFD && bytes.substr(at, 3) != "\xEF\xBF\xBD") return Verdict::ShiftJis;
        beyondAscii = beyondAscii || cp >= 0x80;
    }
    return beyondAscii ? Verdict::EitherByReadings : Verdict::ShiftJis;
}

// A quiet user who answers Yes to the hand-over's question once, and
// remembers every message.
class HandOverPlatform : public StillClockPlatform {
public:
    int yesLeft = 0;
    std::vector<std::string> prompts;

    int MsgBox(const std::string& prompt, int style, const std::string& title) override
    {
        prompts.push_back(prompt);
        if ((style & 7) == ui::kMbYesNo && yesLeft > 0) {
            --yesLeft;
            return ui::kAnswerYes;
        }
        return QuietPlatform::MsgBox(prompt, style, title);
    }
};

// The settings as the program uses them for the host: list headers and the
// two reading switches count for the hosts with headers only; an empty list
// header stands for the BIG-Model default, an empty upload file or log
// folder for the one in the program folder (what an empty value in the file
// reads as).
network::NetSettings InUse(network::NetSettings s, const std::string& appPath)
{
    if (s.uploadFile.empty()) s.uploadFile = appPath + network::DefaultUploadFileName();
    if (s.logDir.empty() && s.logMask.empty()) {
        s.logDir = appPath;
        s.logMask = "*.LOG";
    }
    const network::hosts::ListHeaders defaults = network::hosts::BigModelDefaultHeaders();
    if (!network::hosts::UsesListHeaders(s.hostType)) {
        s.listHeader = {};
        s.readModeSysop = 0;
        s.groupMail = 0;
    }
    for (std::size_t k = 0; k < s.listHeader.size(); ++k)
        if (s.listHeader[k].empty()) s.listHeader[k] = defaults[k];
    return s;
}

bool AnyLoneByte(const network::NetSettings& s)
{
    for (const std::string& text : s.listHeader)
        if (HasLoneByte(text)) return true;
    for (const std::string& text : s.signText)
        if (HasLoneByte(text)) return true;
    for (const std::string* text : {&s.topMenuMark, &s.handle, &s.uploadFile, &s.logDir, &s.logMask})
        if (HasLoneByte(*text)) return true;
    return false;
}

class Session {
public:
    Session() : folder_(fuzz::MakeTempFolder("tomal97-fuzz-network-"))
    {
        app_ = StartQuietProgram(platform_, folder_, "FUZZ");
        app::Shared& shared = app_->shared;
        netFile_ = network::NetSetFolder(shared) + "FUZZ.NET";
        shared.compositionFile = shared.programFolder + "TOMAL97文章作成中.WRK";
        shared.netFile = "FUZZ.NET";
        shared.netName = "FUZZ";
        uploadFile_ = shared.programFolder + "ROREDUZ.TXT";
    }
    ~Session()
    {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void Run(const uint8_t* data, std::size_t size)
    {
        const std::string_view bytes(reinterpret_cast<const char*>(data), size);
        app::Shared& shared = app_->shared;
        shared.boardListPath = network::NetSetFolder(shared) + "FUZZ.BOD";
        shared.pointerPath = network::NetSetFolder(shared) + "FUZZ.POT";
        shared.netSettings = network::DefaultNetSettings();
        shared.netSettings.hostType = app::HostType::BigModel;
        shared.netSettings.uploadFile = uploadFile_;
        for (const std::string& path :
             {network::NetworkListPath(shared), netFile_, shared.boardListPath, shared.pointerPath,
              shared.compositionFile, uploadFile_, writer::CompositionEvidencePath(shared.compositionFile),
              writer::UploadFileStatePath(shared.programFolder)})
            app::textfile::RemoveFile(path);
        std::error_code ec;
        std::filesystem::remove_all(shared.programFolder + "WRKKEEP", ec);
        switch (fileKind) {
        case Kind::NetworkList: NetworkList(bytes); break;
        case Kind::Settings: Settings(bytes); break;
        case Kind::Boards: Boards(bytes); break;
        case Kind::Pointer: Pointer(bytes); break;
        case Kind::Composition: Composition(bytes); break;
        case Kind::Evidence: Evidence(bytes); break;
        case Kind::UploadState: UploadState(bytes); break;
        case Kind::None: break;
        }
        platform_.play = nullptr;
        platform_.yesLeft = 0;
        app_->unloadIfLoaded<network::NetworkList>();
        app_->desktop().CollectRetired();
    }

private:
    void NetworkList(std::string_view bytes)
    {
        app::Shared& shared = app_->shared;
        const std::string ndb = network::NetworkListPath(shared);
        WriteBytes(ndb, bytes);
        const std::vector<std::string> lines = app::textfile::ReadTextLines(ndb);

        network::NetworkList& list = app_->form<network::NetworkList>();
        std::vector<std::string> names = Items(list.nameList);
        std::vector<std::string> files = Items(list.netFileList);
        Require(names.size() == lines.size() && files.size() == lines.size(), "a row for every line");
        if (names.empty()) return;

        // The first row's settings file, when its name can be one, names a
        // host: that row activates.
        const std::optional<std::string> base = network::BaseOfNetFile(files[0]);
        // (A name too long for the system takes no file.)
        const bool named =
            base && app::textfile::RewriteTextFile(network::NetSetFolder(shared) + files[0], {"HOSTTY:0"});
        list.nameList.select(0);
        list.okButton.click();
        Require(!named || (shared.netActive == 1 && shared.netBaseName == *base),
                "a row with a settings file activates");
        network::NetworkList& again = app_->form<network::NetworkList>();
        again.nameList.select(0);
        again.viewButton.click();

        const app::textfile::TextLines before = app::textfile::ReadTextFile(ndb);
        network::NetworkList& mover = app_->form<network::NetworkList>();
        const std::size_t last = names.size() - 1;
        mover.nameList.select(static_cast<int>(last));
        mover.moveToTopButton.click();
        std::vector<std::size_t> was(names.size()); // the row each row was
        for (std::size_t i = 0; i < was.size(); ++i) was[i] = i == 0 ? last : i - 1;
        if (last > 0) {
            names.insert(names.begin(), names[last]);
            names.pop_back();
            files.insert(files.begin(), files[last]);
            files.pop_back();
        } else {
            was[0] = 0;
        }
        const app::textfile::TextLines after = app::textfile::ReadTextFile(ndb);
        const std::vector<std::string>& moved = after.lines;
        Require(moved.size() == names.size(), "a moved list keeps every row");
        for (std::size_t i = 0; i < moved.size(); ++i) {
            // A line in the form the list writes goes back in its bytes.
            const std::string& line = before.lines[was[i]];
            if (network::NetworkListLine(network::NetworkNameOfLine(line), network::NetFileOfLine(line)) == line)
                Require(after.bytes[i] == before.bytes[was[i]], "a moved row in the list's form keeps its bytes");
            if (HasLoneByte(names[i]) || HasLoneByte(files[i])) continue;
            Require(network::NetworkNameOfLine(moved[i]) == names[i], "a moved row keeps its name");
            Require(network::NetFileOfLine(moved[i]) == files[i], "a moved row keeps its settings file");
        }

        mover.nameList.select(0);
        mover.deleteButton.click();
        Require(app::textfile::ReadTextLines(ndb).size() == names.size() - 1, "a deleted row leaves the file");
    }

    void Settings(std::string_view bytes)
    {
        app::Shared& shared = app_->shared;
        WriteBytes(netFile_, bytes);
        bool ok = false;
        const std::vector<std::string> lines = app::textfile::ReadTextLines(netFile_, &ok);
        Require(ok, "the settings file can be read");
        network::NetSettings read = shared.netSettings;
        const network::NetReadReport report = network::ReadNetSettings(lines, shared.programFolder, read);

        shared.netActive = 0;
        const bool active = network::ActivateNetwork(*app_, {"FUZZ", "FUZZ.NET"});
        Require(active == report.hostTypeValid, "a settings file naming a host activates");
        if (!active) {
            network::ReadNetSettingsForView(lines, app::HostType::BigModel);
            return;
        }
        Require(shared.netSettings == read, "activation reads what the file says");
        const bool whole = !AnyLoneByte(read);

        // The settings file writer writes what is in force.
        network::RewriteActiveNetFile(*app_);
        Require(ReadBack(read), "the settings file writer keeps the settings");
        Require(ReadBack(read), "a rewritten file reads back the same");

        // The dialogs write what they show.
        for (bool change : {false, true}) {
            WriteBytes(netFile_, bytes);
            network::ViewedNetSettings viewed = network::ReadNetSettingsForView(lines, shared.netSettings.hostType);
            if (!viewed.hostType) continue;
            viewed.values.hostType = *viewed.hostType;
            std::vector<std::string> own = change ? network::ChangeDialogNetLines("FUZZ", viewed.values)
                                                  : network::AddDialogNetLines("FUZZ", viewed.values);
            Require(network::RewriteNetFile(*app_, netFile_, own, network::NetWriter::Dialog),
                    "a dialog's settings can be written");
            const std::vector<std::string> written = app::textfile::ReadTextLines(netFile_);
            network::ViewedNetSettings again = network::ReadNetSettingsForView(written, shared.netSettings.hostType);
            Require(again.hostType == viewed.hostType, "a dialog keeps the host");
            again.values.hostType = *again.hostType;
            network::NetSettings shown = InUse(viewed.values, shared.programFolder);
            network::NetSettings shownAgain = InUse(again.values, shared.programFolder);
            // The add dialog writes the reading switches for BIG-Model only.
            if (!change && *viewed.hostType != app::HostType::BigModel) {
                shownAgain.readModeSysop = shown.readModeSysop;
                shownAgain.groupMail = shown.groupMail;
            }
            Require(!whole || shownAgain == shown, "a dialog's settings read back as shown");
            // What the dialogs never write is carried over as it was.
            network::NetSettings before = network::DefaultNetSettings();
            network::ReadNetSettings(lines, shared.programFolder, before);
            network::NetSettings after = network::DefaultNetSettings();
            network::ReadNetSettings(written, shared.programFolder, after);
            Require(!whole || (after.signText == before.signText && after.footerOn == before.footerOn &&
                               after.signAlign == before.signAlign && after.coprSel == before.coprSel &&
                               after.autoIdList == before.autoIdList && after.autoBoardList == before.autoBoardList),
                    "a dialog carries the keys it does not write");
        }
    }

    // Whether the settings file reads, over the defaults, as `expected` (as
    // the host uses them).
    bool ReadBack(const network::NetSettings& expected)
    {
        if (AnyLoneByte(expected)) return true;
        network::NetSettings s = network::DefaultNetSettings();
        network::ReadNetSettings(app::textfile::ReadTextLines(netFile_), app_->shared.programFolder, s);
        return InUse(s, app_->shared.programFolder) == InUse(expected, app_->shared.programFolder);
    }

    void Boards(std::string_view bytes)
    {
        app::Shared& shared = app_->shared;
        const app::HostType host = *app::HostFromNumber(static_cast<int>(bytes.size() % 8));
        shared.netSettings.hostType = host;
        WriteBytes(shared.boardListPath, bytes);
        network::ReadBoardFile(shared.boardListPath, host, network::BoardLineRule::AnyLine);
        const network::BoardFile file =
            network::ReadBoardFile(shared.boardListPath, host, network::BoardLineRule::Host);
        std::vector<network::BoardListItem> items;
        for (const network::BoardRecord& record : file.records)
            items.push_back(network::BoardListItem::FromRecord(host, record));

        platform_.play = [](ui::Form& form) {
            if (auto* f = dynamic_cast<network::BoardListMaintenance*>(&form)) f->saveButton.click();
        };
        app_->form<network::BoardListMaintenance>().ShowModal();
        const network::BoardFile stored =
            network::ReadBoardFile(shared.boardListPath, host, network::BoardLineRule::Host);
        Require(stored.records.size() == items.size(), "a stored board list has every board");
        bool whole = true;
        for (const network::BoardListItem& item : items)
            whole = whole && !HasLoneByte(item.symbol) && !HasLoneByte(item.text);
        for (std::size_t i = 0; i < items.size() && whole; ++i) {
            const network::BoardListItem want = network::BoardListItem::FromRecord(host, items[i].ToRecord(host));
            const network::BoardListItem got = network::BoardListItem::FromRecord(host, stored.records[i]);
            Require(got.symbol == want.symbol && got.text == want.text, "a stored board reads back");
        }
        // A record already in the form the list writes goes back as it was
        // read, lone bytes and all.
        for (std::size_t i = 0; i < items.size(); ++i) {
            const network::BoardRecord written = items[i].ToRecord(host);
            const network::BoardRecord& read = file.records[i];
            if (host == app::HostType::Nifty || written.symbolLine != read.symbolLine ||
                written.textLine != read.textLine)
                continue;
            Require(stored.records[i].symbolLine == read.symbolLine && stored.records[i].textLine == read.textLine,
                    "a board stored as it was read stays as it was");
        }
        // The lines of a stored list are all in the form the list writes:
        // stored again, each goes back byte for byte.
        const std::string once = ReadAll(shared.boardListPath);
        app_->form<network::BoardListMaintenance>().ShowModal();
        Require(ReadAll(shared.boardListPath) == once, "a stored board list stores again unchanged");

        const std::vector<std::string> lines = app::textfile::ReadTextLines(shared.boardListPath);
        for (std::size_t i = 0; i < items.size() && i < 4; ++i) {
            const std::string& symbol = items[i].symbol;
            const std::optional<std::string> name = network::FindBoardName(lines, host, symbol);
            // A symbol line within the compared characters is found (hosts 0
            // and 1 compare from the character after the ";").
            const std::size_t width = host == app::HostType::Mash                                        ? 33
                                      : host == app::HostType::BigModel || host == app::HostType::Pidius ? 9
                                                                                                         : 8;
            const bool comparable = host != app::HostType::Nifty && host != app::HostType::ErikaK &&
                                    ui::utf8::Length(stored.records[i].symbolLine) <= width;
            Require(!comparable || name.has_value(), "a stored board's name is found");
            std::string looked;
            network::LookUpBoardName(*app_, host == app::HostType::ErikaK ? symbol + " " + items[i].Level() : symbol,
                                     looked);
        }
    }

    void Pointer(std::string_view bytes)
    {
        app::Shared& shared = app_->shared;
        WriteBytes(shared.pointerPath, bytes);
        // The count the file holds for the name it holds.
        const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
        const bool holdsOne = bytes.size() > static_cast<std::size_t>(logread::kPointerNameBytes);
        const int held =
            holdsOne ? logread::PointerCount(std::string(app::BytesMid(line, logread::kPointerNameBytes + 1))) : 0;
        Require(held >= 0 && held <= 32767, "a count a read can store");

        const int first = logread::UpdateLastReadPointer(*app_, "FUZZ.LOG", 100);
        Require(first >= 0 && first <= 100, "the first new message is within the log");
        const std::string heldName = shared.pointerLogName;
        const std::string written = ReadAll(shared.pointerPath);
        Require(written == app::PadRight("FUZZ.LOG", logread::kPointerNameBytes) + "100\r\n", "the pointer written");
        Require(logread::UpdateLastReadPointer(*app_, "FUZZ.LOG", 100) == 99, "a read of nothing new shows the last");

        // The same log read again with more messages starts at the first new
        // one (a name with a lone byte may pair it with the next once
        // written, and name another log).
        if (!holdsOne || HasLoneByte(heldName)) return;
        WriteBytes(shared.pointerPath, bytes);
        const int again = logread::UpdateLastReadPointer(*app_, heldName, 32767);
        Require(shared.pointerLogName == heldName, "the pointer's name reads the same");
        const int expected = held == 0 ? 0 : held < 32767 ? held : held - 1;
        Require(again == expected, "the first new message follows the pointer");
    }

    void Composition(std::string_view bytes)
    {
        app::Shared& shared = app_->shared;
        // The upload file as the input's length picks it: none, empty, ended
        // by CR LF, a last line without its line end, or saved by an editor
        // in UTF-8 (turned back into Shift-JIS before the append).
        const char* const kUploads[] = {nullptr, "", "\x83\x65\x83\x58\x83\x67\r\n", "ABC", "テスト\n"};
        const std::size_t pick = bytes.size() % 5;
        const char* upload = kUploads[pick];
        const std::string uploadBefore = pick == 4 ? std::string("\x83\x65\x83\x58\x83\x67\r\n")
                                         : upload  ? std::string(upload)
                                                   : std::string();
        if (upload) WriteBytes(uploadFile_, upload);
        WriteBytes(shared.compositionFile, bytes);
        // Every other input as if the program had written its first two
        // lines itself, in CP932, as the evidence beside it says.
        std::vector<std::string> programLines;
        std::vector<writer::WrittenLine> written;
        if (bytes.size() % 2 == 1) {
            const std::vector<std::string> lines = RawLines(bytes);
            for (std::size_t i = 0; i < lines.size() && i < 2; ++i) {
                if (!writer::HasNonAscii(lines[i])) continue;
                programLines.push_back(lines[i]);
                written.push_back(writer::WrittenLineOf(lines[i]));
            }
        }
        const std::string evidence = writer::CompositionEvidencePath(shared.compositionFile);
        Require(writer::WriteCompositionRecord(evidence, {writer::NetworkInUse(*app_), written}),
                "the record can be written");

        std::string refusal;
        const std::optional<std::string> form = writer::UploadBytesOfComposition(bytes, &refusal, written);
        const bool utf8 = writer::SavedAsUtf8(bytes, written);
        const Verdict verdict = VerdictOfTheRule(bytes, programLines);
        Require(verdict == Verdict::EitherByReadings || utf8 == (verdict == Verdict::Utf8),
                "UTF-8 is told by the rule");
        if (verdict == Verdict::EitherByReadings) {
            const writer::Readings readings = writer::ReadingsOf(bytes);
            Require(readings.strictUtf8 && readings.nonAscii, "only valid UTF-8 is left to the readings");
            Require(utf8 == (readings.utf8IsText && !readings.cp932IsText), "the readings decide");
        }
        Require(form || utf8, "only UTF-8 is refused");
        if (form) {
            // Only whole lines, each ended by CR LF.
            Require(form->size() >= 2 && form->ends_with("\r\n"), "an upload form ends its last line");
            for (std::size_t i = 0; i < form->size(); ++i) {
                if ((*form)[i] == '\n') Require(i > 0 && (*form)[i - 1] == '\r', "LF only after CR");
                if ((*form)[i] == '\r') Require(i + 1 < form->size() && (*form)[i + 1] == '\n', "CR only before LF");
            }
            // An editor's UTF-8 goes over as the same characters, as CP932
            // holds them (a character of a one-way mapping, such as U+00AC
            // written as the full-width sign, reads back as that), anything
            // else byte for byte.
            if (utf8) {
                const std::string_view text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
                Require(ui::cp932::Decode(*form) == ui::cp932::Decode(ui::cp932::Encode(CrLfLines(text))),
                        "a UTF-8 composition keeps its characters");
            } else {
                Require(*form == CrLfLines(bytes), "a Shift-JIS composition goes byte for byte");
            }
        }

        platform_.prompts.clear();
        platform_.yesLeft = 1;
        writer::HandOverComposition(*app_, writer::EditorStart::Started);
        const std::string now = ReadAll(uploadFile_);
        Require(!app::textfile::FileExists(app::AppendJournal::PathIn(shared.programFolder)), "no journal is left");
        if (form) {
            std::string expected = uploadBefore;
            if (!expected.empty() && !expected.ends_with("\r") && !expected.ends_with("\n")) expected += "\r\n";
            expected += *form;
            Require(now == expected, "the upload file grows by the composition only");
            Require(!app::textfile::FileExists(shared.compositionFile), "an appended composition leaves");
            Require(!app::textfile::FileExists(evidence), "the evidence goes with the composition");
        } else {
            Require(!refusal.empty(), "a refusal says why");
            Require(now == (upload ? upload : ""), "a refused composition leaves the upload file");
            Require(upload || !app::textfile::FileExists(uploadFile_), "a refused composition creates nothing");
            bool told = false;
            for (const std::string& prompt : platform_.prompts) told = told || prompt.starts_with(refusal);
            Require(told, "a refused composition is told");
            Require(app::textfile::FileExists(shared.compositionFile), "a refused composition is kept");
        }
    }

    void Evidence(std::string_view bytes)
    {
        app::Shared& shared = app_->shared;
        const std::string path = writer::CompositionEvidencePath(shared.compositionFile);
        WriteBytes(path, bytes);
        const std::optional<writer::CompositionRecord> parsed = writer::ParseCompositionRecord(bytes);
        if (parsed) {
            Require(writer::ParseCompositionRecord(writer::SerializeCompositionRecord(*parsed)) == parsed,
                    "a record written reads back the same");
            // (A record of the form before without a network is written in
            // the form of now.)
            if (bytes.starts_with("TOMAL97 COMPOSITION 3\r\n") ||
                (bytes.starts_with("TOMAL97 COMPOSITION 2\r\n") && parsed->network))
                Require(writer::SerializeCompositionRecord(*parsed) == bytes,
                        "a record that reads is written the same");
        }
        const writer::CompositionRecord read = writer::ReadCompositionRecord(path);
        Require(read == parsed.value_or(writer::CompositionRecord{}), "the record read is what the bytes say");

        // The network in use (FUZZ.NET, BIG-Model) registered, and OTHER.NET
        // (NIFTY-Serve) beside it for every other input.
        const bool two = bytes.size() % 2 == 0;
        std::vector<std::string> list{app::PadRight("FUZZ", 40) + " FUZZ.NET"};
        if (two) list.push_back(app::PadRight("OTHER", 40) + " OTHER.NET");
        Require(app::textfile::RewriteTextFile(network::NetworkListPath(shared), list) &&
                    app::textfile::RewriteTextFile(netFile_, {"HOSTTY:0"}) &&
                    app::textfile::RewriteTextFile(network::NetSetFolder(shared) + "OTHER.NET", {"HOSTTY:5"}),
                "the networks can be registered");
        const auto registered = [&](const std::string& netFile, app::HostType host) {
            return read.network && read.network->host == host && network::SameFileName(read.network->netFile, netFile);
        };

        // A leftover the record may speak of ("譌･譛ｬ" in CP932 is UTF-8
        // "日本"): of this network (or of unknown network, with no other
        // registered), the next composition goes after it in its encoding,
        // and both are handed over in it; of any other, it is kept apart
        // whole with its record, and the next composition goes alone.
        const std::string leftover = "\xE6\x97\xA5\xE6\x9C\xAC\r\n";
        WriteBytes(shared.compositionFile, leftover);
        const bool ours = read.network ? registered("FUZZ.NET", app::HostType::BigModel) : !two;
        const bool utf8 = ours && writer::SavedAsUtf8(leftover, read.lines);
        // (The quiet platform starts no editor.)
        writer::HandToEditor(*app_, {"次"});
        const std::string composition = ReadAll(shared.compositionFile);
        const std::string added = (utf8 ? std::string("次") : ui::cp932::Encode("次")) + "\r\n";
        Require(composition == (ours ? leftover : std::string()) + added,
                "the composition goes after a leftover of its network in its encoding, and alone after another's");
        const std::optional<writer::CompositionRecord> now = writer::ParseCompositionRecord(ReadAll(path));
        const writer::WrittenLine line = utf8 ? writer::WrittenLineOf(ui::cp932::Encode("次"), "次")
                                              : writer::WrittenLineOf(ui::cp932::Encode("次"));
        std::vector<writer::WrittenLine> expected = ours ? read.lines : std::vector<writer::WrittenLine>{};
        if (std::find(expected.begin(), expected.end(), line) == expected.end()) expected.push_back(line);
        Require(now && now->lines == expected, "its line is added to the record once");
        Require(now->network == writer::NetworkInUse(*app_), "the record names the network in use");
        const std::vector<writer::KeptComposition> kept = writer::KeptCompositions(*app_);
        Require(kept.size() == (ours ? 0u : 1u), "only another network's leftover is kept apart");
        if (!ours) {
            Require(ReadAll(kept[0].path) == leftover && kept[0].record == read,
                    "a leftover kept apart is whole, with its record");
            // Whatever the record names, a folder of a registered network's
            // or the unknown-network place.
            const bool forOther = two && registered("OTHER.NET", app::HostType::Nifty);
            Require(kept[0].path == shared.programFolder + "WRKKEEP/" +
                                        (forOther ? read.network->netFile : std::string("不明")) + "/" +
                                        std::filesystem::path(shared.compositionFile).filename().string() &&
                        kept[0].unclaimed == !forOther,
                    "a leftover is kept for its network only when that is registered with its host");
        }
        platform_.prompts.clear();
        platform_.yesLeft = 1;
        writer::HandOverComposition(*app_, writer::EditorStart::Started);
        Require(!app::textfile::FileExists(shared.compositionFile) && !app::textfile::FileExists(path),
                "the composition and its record go");
        Require(ReadAll(uploadFile_) == (utf8 ? ui::cp932::Encode("日本\r\n次\r\n") : composition),
                "what is handed over is what the composition file held, in the encoding of the leftover");
    }

    void UploadState(std::string_view bytes)
    {
        const std::string statePath = writer::UploadFileStatePath(app_->shared.programFolder);
        WriteBytes(statePath, bytes);
        const std::optional<std::vector<writer::UploadFileState>> parsed = writer::ParseUploadFileStates(bytes);
        if (parsed)
            Require(writer::ParseUploadFileStates(writer::SerializeUploadFileStates(*parsed)) == parsed,
                    "a state that reads is written back the same");

        // The upload file the input's length picks: none, Shift-JIS that
        // reads as UTF-8 too ("ﾃｽﾄ。"), UTF-8 (turned back).
        const char* const kUploads[] = {nullptr, "\xC3\xBD\xC4\x81\x42\r\n", "テスト\n"};
        const char* upload = kUploads[bytes.size() % 3];
        if (upload) WriteBytes(uploadFile_, upload);
        const writer::UploadFileMark actual{upload ? static_cast<std::int64_t>(std::strlen(upload)) : 0,
                                            app::Checksum(upload ? upload : "")};
        bool recorded = false; // the input names this file as it is
        for (const writer::UploadFileState& state : parsed.value_or(std::vector<writer::UploadFileState>{}))
            recorded = recorded || (state.path == uploadFile_ &&
                                    (state.mark == actual || state.identity == writer::IdentityOf(uploadFile_)));
        writer::UploadFileMark mark;
        std::string problem;
        Require(writer::RestoreUploadFileEncoding(*app_, problem, &mark), "the upload file is taken");
        const std::string now = ReadAll(uploadFile_);
        if (recorded) return;
        Require(now == (bytes.size() % 3 == 2 ? ui::cp932::Encode("テスト\r\n") : std::string(upload ? upload : "")),
                "only UTF-8 is turned back");
        Require(mark == writer::UploadFileMark{static_cast<std::int64_t>(now.size()), app::Checksum(now)},
                "the mark is the file's");
        if (!upload) return;
        writer::RecordUploadFileState(*app_, uploadFile_, mark);
        const std::optional<writer::UploadFileState> state = writer::RecordedUploadFileState(*app_, uploadFile_);
        Require(state && state->mark == mark && state->identity == writer::IdentityOf(uploadFile_),
                "the state recorded reads back");
    }

    std::string folder_;
    std::string netFile_;
    std::string uploadFile_;
    HandOverPlatform platform_;
    std::unique_ptr<app::Application> app_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fileKind = fuzz::FileKind(*argc, *argv,
                              {{"--file=ndb", Kind::NetworkList},
                               {"--file=net", Kind::Settings},
                               {"--file=bod", Kind::Boards},
                               {"--file=pot", Kind::Pointer},
                               {"--file=compose", Kind::Composition},
                               {"--file=evd", Kind::Evidence},
                               {"--file=ups", Kind::UploadState}},
                              Kind::None,
                              "fuzz_network needs --file=ndb, --file=net, --file=bod, --file=pot, --file=compose, "
                              "--file=evd or --file=ups");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static Session session;
    session.Run(data, size);
    return 0;
}
