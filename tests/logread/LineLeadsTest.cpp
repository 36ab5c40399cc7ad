// The quick look at a line's first bytes that lets most lines of a text go
// untested: it never holds up a line that one of its tests passes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "logread/MessageText.h"
#include "ui/Cp932.h"

namespace {

using logread::LineLeads;

struct Tests {
    std::vector<std::string> prefixes;
    std::vector<std::string> wholes;
    std::vector<std::pair<std::size_t, char>> columns;

    bool Pass(const std::string& line) const
    {
        for (const std::string& p : prefixes)
            if (line.starts_with(p)) return true;
        for (const std::string& w : wholes)
            if (line == w) return true;
        for (const auto& [column, c] : columns)
            if (line.size() >= column && line[column - 1] == c) return true;
        return false;
    }
};

// Bytes of a few kinds: many lines share their first character (a
// full-width blank), and texts differ only in their third or fourth byte.
std::string Text(std::mt19937& random, std::size_t maxBytes)
{
    static const std::vector<std::string> pieces = {
        ui::cp932::Encode("　"), ui::cp932::Encode("ご"), ui::cp932::Encode("本"), "M", "e", "s", "/", " ", "\x81",
    };
    std::string text;
    const std::size_t size = std::uniform_int_distribution<std::size_t>(0, maxBytes)(random);
    while (text.size() < size) text += pieces[random() % pieces.size()];
    return text;
}

TEST(LineLeadsTest, EveryLineThatATestPassesMayPass)
{
    std::mt19937 random(38);
    for (int round = 0; round < 300; ++round) {
        Tests tests;
        LineLeads leads;
        for (int i = random() % 4; i > 0; --i) {
            tests.prefixes.push_back(Text(random, 8));
            leads.Prefix(tests.prefixes.back());
        }
        for (int i = random() % 4; i > 0; --i) {
            tests.wholes.push_back(Text(random, 8));
            leads.Whole(tests.wholes.back());
        }
        for (int i = random() % 3; i > 0; --i) {
            tests.columns.emplace_back(1 + random() % 8, "/ M"[random() % 3]);
            leads.Column(tests.columns.back().first, tests.columns.back().second);
        }
        std::vector<std::string> lines;
        for (int i = 0; i < 200; ++i) lines.push_back(Text(random, 12));
        // Lines that begin with or are what the tests look for.
        for (const std::string& p : tests.prefixes) lines.push_back(p + Text(random, 4));
        lines.insert(lines.end(), tests.wholes.begin(), tests.wholes.end());
        for (const std::string& line : lines) {
            if (!tests.Pass(line)) continue;
            EXPECT_TRUE(leads.May(line)) << "round " << round << ": \"" << line << "\"";
        }
    }
}

} // namespace
