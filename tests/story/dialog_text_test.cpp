// Every line that somebody says must fit the dialog box: the box breaks a line between words at its width and has
// room for three rows, and whatever runs over is drawn outside it. The lines are read from the sources of whatever
// opens a dialog, so that a line written too long fails here, wherever it is said.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/speech/dialog.h"
#include "platform/painter.h"

namespace acornaut {
namespace {

struct Quote {
    std::string file;
    int line;
    std::string text;
};

/// The string literals of a source, adjacent ones joined as the compiler joins them; comments are left out.
std::vector<Quote> quotes_in(const std::string& file, const std::string& source) {
    std::vector<Quote> quotes;
    int line = 1;
    bool joining = false;  ///< Only blanks since the end of the last literal.
    for (std::size_t at = 0; at < source.size(); ++at) {
        const char character = source[at];
        if (character == '\n') ++line;
        if (source.compare(at, 2, "//") == 0) {
            at = source.find('\n', at) - 1;
            continue;
        }
        if (character == '\'') {
            at += source[at + 1] == '\\' ? 3 : 2;
            joining = false;
            continue;
        }
        if (character != '"') {
            if (character != ' ' && character != '\n') joining = false;
            continue;
        }
        std::string text;
        for (++at; source[at] != '"'; ++at) {
            if (source[at] == '\\') ++at;
            text += source[at];
        }
        if (joining) {
            quotes.back().text += text;
        } else {
            quotes.push_back({file, line, text});
        }
        joining = true;
    }
    return quotes;
}

/// The lines that the sources put in dialog boxes, with whatever else those sources quote, which is short.
std::vector<Quote> spoken_lines() {
    std::vector<Quote> lines;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (entry.path().extension() != ".cpp" || entry.path().parent_path().filename() == "speech") continue;
        std::ostringstream source;
        source << std::ifstream(entry.path()).rdbuf();
        if (source.str().find("say(") == std::string::npos) continue;
        for (Quote& quote : quotes_in(entry.path().string(), source.str())) {
            if (quote.text.find(' ') != std::string::npos) lines.push_back(std::move(quote));
        }
    }
    return lines;
}

TEST(DialogText, TheReaderJoinsLiteralsAndSkipsComments) {
    const auto quotes = quotes_in("scene.cpp",
                                  "// \"not this\"\n"
                                  "say(*this, {{\"Long \"\n   \"ago.\", '\"'}, {\"Then \\\"so\\\".\"}});");
    ASSERT_EQ(quotes.size(), 2u);
    EXPECT_EQ(quotes[0].text, "Long ago.");
    EXPECT_EQ(quotes[0].line, 2);
    EXPECT_EQ(quotes[1].text, "Then \"so\".");
}

TEST(DialogText, EveryLineFitsTheBox) {
    const auto lines = spoken_lines();
    ASSERT_GT(lines.size(), 300u) << "the sources of the story were not found";
    for (const Quote& line : lines) {
        const auto rows = break_lines(Font::font1, line.text, dialog::row_width);
        EXPECT_LE(rows.size(), static_cast<std::size_t>(dialog::most_rows))
            << line.file << ":" << line.line << " runs out of the box: \"" << line.text << "\"";
    }
}

}  // namespace
}  // namespace acornaut
