// What the player reads is a word: every string-table key that a template, the code or a
// configuration table names has a row with a text in every language, and a template label
// that holds a key carries the StringItem that puts the key's text on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

fs::path Tree()
{
    if (const char* src = std::getenv("CARSPOT_SOURCE_DIR")) {
        return src;
    }
    return CARSPOT_TREE;
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A text of the form the system's keys take: a word, an underscore and a name
// ("Txt_UIMain_Start", "Error_NO_SUCH_MAP", "UITaskItem_jindu"). Numbers, names and words
// are not keys; a key cut short by an underscore is a prefix the code completes.
bool IsKey(const std::string& text)
{
    static const std::regex key("^[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*[A-Za-z0-9]$");
    return std::regex_match(text, key);
}

// The string table as the game reads it: a key of the first table is never looked up in
// the second, and a key resolves when the row it finds has a text in every language.
class Strings {
public:
    explicit Strings(const nlohmann::json& config)
    {
        for (const char* table : {"StringConfigItem", "StringConfig"}) {
            std::map<std::string, const nlohmann::json*> seen;
            for (const auto& row : config.at(table)) {
                seen.emplace(row.at("Id").get<std::string>(), &row);  // the first row of a key wins
            }
            for (const auto& [key, row] : seen) {
                rows_.emplace(key, row);  // the first table wins
            }
        }
    }
    // Empty when the key resolves, else what is wrong with it.
    std::string Problem(const std::string& key) const
    {
        const auto it = rows_.find(key);
        if (it == rows_.end()) {
            return "no row";
        }
        std::string missing;
        for (const char* language : {"Chinese", "English"}) {
            const auto text = it->second->find(language);
            if (text == it->second->end() || !text->is_string() || text->get<std::string>().empty()) {
                missing += missing.empty() ? language : std::string(", ") + language;
            }
        }
        return missing.empty() ? std::string() : "no " + missing + " text";
    }

private:
    std::map<std::string, const nlohmann::json*> rows_;
};

class StringKeysTest : public ::testing::Test {
protected:
    StringKeysTest() : config(nlohmann::json::parse(ReadText(Tree() / "assets" / "Conf" / "data.json"))), strings(config) {}

    // Fails once per key that does not resolve, naming where it is used.
    void ExpectRows(const std::map<std::string, std::set<std::string>>& uses)
    {
        for (const auto& [key, where] : uses) {
            const std::string problem = strings.Problem(key);
            std::string list;
            for (const auto& w : where) {
                list += (list.empty() ? "" : ", ") + w;
            }
            EXPECT_EQ(problem, "") << "\"" << key << "\" (used by " << list << ")";
        }
    }

    nlohmann::json config;
    Strings strings;
};

void WalkTemplate(const nlohmann::json& node, const std::string& path,
                  const std::function<void(const nlohmann::json& components, const std::string& path)>& visit)
{
    if (!node.is_object()) {
        return;
    }
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        visit(*comps, path);
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
        for (const auto& child : *kids) {
            const std::string name = child.value("name", std::string("?"));
            WalkTemplate(child, path.empty() ? name : path + "/" + name, visit);
        }
    }
}

std::vector<fs::path> Templates()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Tree() / "assets" / "Panels")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Field(const nlohmann::json& component, const char* name)
{
    const auto fields = component.find("fields");
    if (fields == component.end() || !fields->is_object()) return {};
    const auto value = fields->find(name);
    return value != fields->end() && value->is_string() ? value->get<std::string>() : std::string();
}

TEST_F(StringKeysTest, EveryKeyATemplateShowsHasARowAndIsLookedUp)
{
    std::map<std::string, std::set<std::string>> uses;
    int labels = 0;
    for (const auto& file : Templates()) {
        const std::string name = fs::relative(file, Tree() / "assets").generic_string();
        WalkTemplate(nlohmann::json::parse(ReadText(file)), "", [&](const nlohmann::json& comps, const std::string& path) {
            std::string text;
            std::string lookedUp;
            for (const auto& c : comps) {
                const std::string type = c.value("type", std::string());
                if (type == "Text" || type == "InputField") {
                    text = Field(c, "text");
                } else if (type == "StringItem") {
                    lookedUp = Field(c, "stringKey");
                }
            }
            const std::string where = name + " " + path;
            if (!lookedUp.empty()) {
                uses[lookedUp].insert(where);
                ++labels;
            }
            if (IsKey(text)) {
                uses[text].insert(where);
                // The text widget prints what it holds: without its StringItem the label
                // would show the key itself.
                EXPECT_EQ(lookedUp, text) << where << " shows the key \"" << text << "\"";
            }
        });
    }
    EXPECT_GT(labels, 0);
    ExpectRows(uses);
}

// The string literals of one source file, with the name of the call each is the first
// argument of ("" when it is none); comments and character literals are skipped.
std::vector<std::pair<std::string, std::string>> Literals(const std::string& src)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (src[i] == '\'') {
            for (++i; i < src.size() && src[i] != '\''; ++i) {
                if (src[i] == '\\') ++i;
            }
        } else if (src[i] == '"') {
            if (i > 0 && src[i - 1] == 'R') {  // raw strings hold no keys here; skip to their end
                const std::size_t open = src.find('(', i);
                const std::string close = ")" + src.substr(i + 1, open - i - 1) + "\"";
                i = src.find(close, open);
                if (i == std::string::npos) break;
                i += close.size() - 1;
                continue;
            }
            std::size_t j = i + 1;
            std::string text;
            for (; j < src.size() && src[j] != '"'; ++j) {
                if (src[j] == '\\' && j + 1 < src.size()) {
                    text += src[j];
                    ++j;
                }
                text += src[j];
            }
            std::size_t k = i;
            while (k > 0 && std::isspace(static_cast<unsigned char>(src[k - 1]))) --k;
            std::string call;
            if (k > 0 && src[k - 1] == '(') {
                std::size_t e = k - 1;
                std::size_t b = e;
                while (b > 0 && (std::isalnum(static_cast<unsigned char>(src[b - 1])) || src[b - 1] == '_')) --b;
                call = src.substr(b, e - b);
            }
            out.emplace_back(text, call);
            i = j;
        }
    }
    return out;
}

TEST(StringKeysScanTest, FindsTheLiteralsAndTheCallsTheyArePassedTo)
{
    const auto found = Literals(
        "// ShowTips(\"Txt_InAComment\")\n"
        "gui->ShowTips(\"Txt_A\"); x = GetValue( \"UI_B\" ); c = '\"'; /* \"Txt_C\" */ f(a, \"Txt_D\");\n"
        "s = R\"(\"Txt_Raw\")\"; t = \"esc\\\"aped\";");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Txt_A", "ShowTips"}, {"UI_B", "GetValue"}, {"Txt_D", ""}, {"esc\\\"aped", ""}};
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(IsKey("Txt_UIMain_Start"));
    EXPECT_TRUE(IsKey("UITaskItem_jindu"));
    for (const char* text : {"Txt_Title_", "Lv.1", "12", "Start", "+{0}%", "Anchor/btn_close", ""}) {
        EXPECT_FALSE(IsKey(text)) << text;
    }
}

TEST_F(StringKeysTest, EveryKeyTheCodeNamesHasARow)
{
    // Calls that take a string-table key (the lookup, tips, titles and the screens' own
    // one-line lookups); any literal of the key forms "Txt_…" and "Error_…" is a key wherever
    // it stands.
    static const std::set<std::string> lookups = {"GetValue", "ShowTips", "SetTitle", "Text", "Lookup", "Str"};
    std::map<std::string, std::set<std::string>> uses;
    int files = 0;
    for (const char* folder : {"app", "data", "ui", "race", "cars", "park", "main"}) {
        for (const auto& entry : fs::recursive_directory_iterator(Tree() / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            const std::string where = fs::relative(entry.path(), Tree()).generic_string();
            for (const auto& [text, call] : Literals(ReadText(entry.path()))) {
                if (!IsKey(text)) continue;
                if (text.starts_with("Txt_") || text.starts_with("Error_") || lookups.count(call)) {
                    uses[text].insert(where);
                }
            }
        }
    }
    EXPECT_GT(files, 100);
    ASSERT_TRUE(uses.count("Txt_Tips_WaitServerMes")) << "the scan found none of the common tips";
    ExpectRows(uses);
}

TEST_F(StringKeysTest, EveryHostOfTheTopBarHasItsTitle)
{
    // The bar shows "Txt_Title_" followed by its host's panel name.
    std::map<std::string, std::set<std::string>> uses;
    for (const auto& file : Templates()) {
        const auto root = nlohmann::json::parse(ReadText(file));
        bool hosts = false;
        for (const auto& child : root.value("children", nlohmann::json::array())) {
            if (child.value("name", std::string()) != "Anchor") continue;
            for (const auto& inner : child.value("children", nlohmann::json::array())) {
                hosts = hosts || inner.value("name", std::string()) == "UITopBar";
            }
        }
        if (hosts) {
            uses["Txt_Title_" + file.stem().string()].insert(file.filename().string());
        }
    }
    EXPECT_GE(uses.size(), 10u);
    ExpectRows(uses);
}

TEST_F(StringKeysTest, EveryKeyATableNamesHasARow)
{
    std::map<std::string, std::set<std::string>> uses;
    for (const auto& [table, rows] : config.items()) {
        if (!rows.is_array() || table.starts_with("StringConfig")) continue;
        for (const auto& row : rows) {
            for (const auto& [field, value] : row.items()) {
                if (value.is_string() && IsKey(value.get<std::string>()) &&
                    (field == "Name" || field == "Desc" || field == "Content" || field == "ShowText")) {
                    uses[value.get<std::string>()].insert(table + "." + field);
                }
            }
        }
    }
    EXPECT_FALSE(uses.empty());
    ExpectRows(uses);
}

// The car choice of a challenge shows a car's factor times 100 as its bonus ("+10%" for a
// tenth): the sample factors are fractions, so every car shows a bonus between 0 and 100%.
TEST_F(StringKeysTest, TheSampleCarsChallengeFactorsAreFractions)
{
    int cars = 0;
    for (const auto& row : config.at("Cars")) {
        const double factor = row.at("RewardTiaoZhan").get<double>();
        EXPECT_GT(factor, 0.0) << "car " << row.at("Id");
        EXPECT_LE(factor, 1.0) << "car " << row.at("Id") << " would show +" << factor * 100 << "%";
        ++cars;
    }
    EXPECT_GT(cars, 0);
}

}  // namespace
