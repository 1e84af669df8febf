// The German manual is the English one in German: every section, link and
// name, each section about as long as its English one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string German() {
    std::string path = TUKAN_MANUAL;
    return Read(path.replace(path.rfind(".HLP"), 4, "_de.HLP"));
}

std::set<std::string> Matches(const std::string& text, const std::regex& re) {
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) found.insert((*it)[1]);
    return found;
}

// Each section's words (tags, entities and runs of blanks left out), by the
// name of the anchor that opens it.
std::map<std::string, std::string> Sections(const std::string& html) {
    std::map<std::string, std::string> out;
    const std::regex anchor("<a name=\"([^\"]+)\"");
    std::string name = "(before)";
    std::size_t from = 0;
    auto take = [&](std::size_t to) {
        std::string text = std::regex_replace(html.substr(from, to - from), std::regex("<[^>]*>|&[a-z]+;"), " ");
        out[name] += std::regex_replace(text, std::regex("\\s+"), " ");
    };
    for (std::sregex_iterator it(html.begin(), html.end(), anchor), end; it != end; ++it) {
        take(static_cast<std::size_t>(it->position()));
        name = (*it)[1];
        from = static_cast<std::size_t>(it->position());
    }
    take(html.size());
    return out;
}

TEST(GermanManual, HasEverySectionLinkAndFileOfTheEnglishOne) {
    const std::string en = Read(TUKAN_MANUAL), de = German();
    ASSERT_FALSE(de.empty());
    EXPECT_NE(de.find("<html lang=\"de\">"), std::string::npos);
    const std::regex anchor("<a name=\"([^\"]+)\""), link("href=\"([^\"]*)\"");
    EXPECT_EQ(Matches(de, anchor), Matches(en, anchor));
    EXPECT_EQ(Matches(de, link), Matches(en, link));
    // The names of files and commands are the same in every language.
    const std::regex code("<tt>([^<]+)</tt>");
    for (const std::string& name : Matches(en, code)) {
        // Examples of typing and of a user's own file names are written as a German types them.
        if (name.find(' ') != std::string::npos || !std::regex_search(name, std::regex("[A-Za-z]"))) continue;
        EXPECT_NE(de.find(name), std::string::npos) << name;
    }
}

TEST(GermanManual, EverySectionIsAboutAsLongAsItsEnglishOne) {
    const auto en = Sections(Read(TUKAN_MANUAL)), de = Sections(German());
    for (const auto& [name, text] : en) {
        ASSERT_TRUE(de.count(name)) << name;
        // German runs longer than English; a shortened section falls well below.
        EXPECT_GE(de.at(name).size() * 10, text.size() * 9) << name << ": " << de.at(name).size() << " characters against "
                                                          << text.size();
        if (text.size() > 200) EXPECT_NE(de.at(name), text) << name << " is left in English";
    }
}

} // namespace
