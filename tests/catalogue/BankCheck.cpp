#include "BankCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace kvod::bankcheck {

namespace {

constexpr std::array<Role, kRoleCount> kRoles{Role::Question, Role::Correct, Role::Wrong1,
                                              Role::Wrong2};
constexpr std::array<Role, 3> kAnswerRoles{Role::Correct, Role::Wrong1, Role::Wrong2};

constexpr char32_t kBadCode = 0xFFFD;

// Decodes UTF-8; an ill-formed sequence becomes kBadCode and clears *valid.
std::u32string decode(std::string_view utf8, bool* valid = nullptr) {
    std::u32string out;
    bool ok = true;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            extra = -1;
        }
        bool good = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; good && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                good = false;
            } else {
                code = (code << 6) | (next & 0x3F);
            }
        }
        if (good) {
            static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
            good =
                code >= kSmallest[extra] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        }
        if (good) {
            out.push_back(code);
            i += static_cast<std::size_t>(extra) + 1;
        } else {
            out.push_back(kBadCode);
            ok = false;
            ++i;
        }
    }
    if (valid != nullptr) *valid = ok;
    return out;
}

bool isLatin(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool isCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }
bool isWordChar(char32_t c) { return isLatin(c) || isCyrillic(c) || (c >= U'0' && c <= U'9'); }

char32_t lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    return c;
}

std::size_t leadingBlanks(std::string_view text) {
    const auto pos = text.find_first_not_of(' ');
    return pos == std::string_view::npos ? text.size() : pos;
}

std::size_t trailingBlanks(std::string_view text) {
    const auto pos = text.find_last_not_of(' ');
    return pos == std::string_view::npos ? text.size() : text.size() - pos - 1;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The text without its outer blanks and with inner runs of blanks made single,
// so that two texts that differ only in blanks compare equal.
std::string normalised(std::string_view text) {
    std::string out;
    bool pendingBlank = false;
    for (const char c : text) {
        if (c == ' ') {
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out.push_back(' ');
        pendingBlank = false;
        out.push_back(c);
    }
    return out;
}

// The longest run of blanks between the first and the last non-blank.
std::size_t longestInnerRun(std::string_view text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return 0;
    const auto end = text.find_last_not_of(' ');
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = begin; i <= end; ++i) {
        run = text[i] == ' ' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

std::string hex(char32_t c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "U+";
    bool started = false;
    for (int shift = 20; shift >= 0; shift -= 4) {
        const auto digit = (c >> shift) & 0xF;
        if (digit != 0 || started || shift <= 12) {
            out.push_back(kDigits[digit]);
            started = true;
        }
    }
    return out;
}

std::string where(Bank bank, int entry, Role role) {
    std::string out = "entry " + std::to_string(entry) + ", " + roleName(role);
    if (entry >= 0 && static_cast<std::size_t>(entry) < bank.size()) {
        const char* text = textOf(bank[static_cast<std::size_t>(entry)], role);
        out += " \"";
        out += text != nullptr ? text : "(null)";
        out += "\"";
    }
    return out;
}

class Faults {
  public:
    Faults(const char* check, Bank bank) : check_(check), bank_(bank) {}

    void text(int entry, Role role, const std::string& what) {
        faults_.push_back({check_, entry, role, where(bank_, entry, role) + ": " + what});
    }
    void entry(int index, const std::string& what) {
        faults_.push_back(
            {check_, index, std::nullopt, "entry " + std::to_string(index) + ": " + what});
    }
    void bank(const std::string& what) { faults_.push_back({check_, -1, std::nullopt, what}); }

    std::vector<Fault> take() { return std::move(faults_); }

  private:
    std::string check_;
    Bank bank_;
    std::vector<Fault> faults_;
};

bool inBank(Bank bank, int entry) {
    return entry >= 0 && static_cast<std::size_t>(entry) < bank.size();
}

std::string_view textAt(Bank bank, int entry, Role role) {
    const char* text = textOf(bank[static_cast<std::size_t>(entry)], role);
    return text != nullptr ? std::string_view(text) : std::string_view();
}

unsigned bitOf(Role role) { return 1u << static_cast<unsigned>(role); }

int blockOf(const BankFacts& facts, int entry) {
    for (std::size_t k = 0; k < facts.blocks.size(); ++k) {
        if (facts.blocks[k].holds(entry)) return static_cast<int>(k) + 1;
    }
    return 0;
}

// Counts marks of two apostrophes; sets *stray when a run of three or more occurs.
int quotationMarks(std::string_view text, bool* stray) {
    int marks = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '\'') {
            ++i;
            continue;
        }
        std::size_t run = 0;
        while (i < text.size() && text[i] == '\'') {
            ++run;
            ++i;
        }
        if (run == 2) ++marks;
        if (run > 2) *stray = true;
    }
    return marks;
}

std::vector<std::u32string> words(std::string_view text) {
    std::vector<std::u32string> out;
    std::u32string current;
    for (const char32_t c : decode(text)) {
        if (isWordChar(c)) {
            current.push_back(lower(c));
        } else if (!current.empty()) {
            out.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

}  // namespace

const char* roleName(Role role) {
    switch (role) {
        case Role::Question:
            return "question";
        case Role::Correct:
            return "correct answer";
        case Role::Wrong1:
            return "first wrong answer";
        case Role::Wrong2:
            return "second wrong answer";
    }
    return "?";
}

const char* textOf(const BankEntry& entry, Role role) {
    switch (role) {
        case Role::Question:
            return entry.question;
        case Role::Correct:
            return entry.correct;
        case Role::Wrong1:
            return entry.wrong1;
        case Role::Wrong2:
            return entry.wrong2;
    }
    return nullptr;
}

std::size_t codePoints(std::string_view utf8) { return decode(utf8).size(); }

std::u32string decoded(std::string_view utf8) { return decode(utf8); }

std::vector<Fault> checkBlockTable(Bank bank, const BankFacts& facts) {
    Faults faults("block table", bank);
    if (bank.size() != facts.size) {
        faults.bank("the bank has " + std::to_string(bank.size()) + " entries, stated " +
                    std::to_string(facts.size));
    }
    if (bank.size() > kMaxBankSize) faults.bank("the bank has more than 256 entries");
    int expectedFirst = 0;
    for (std::size_t k = 0; k < facts.blocks.size(); ++k) {
        const Block& block = facts.blocks[k];
        const std::string name = "block " + std::to_string(k + 1);
        if (block.first != expectedFirst) {
            faults.bank(name + " begins at " + std::to_string(block.first) +
                        ", not right after the block before (" + std::to_string(expectedFirst) +
                        ")");
        }
        if (block.size() < 1) faults.bank(name + " holds no entry");
        expectedFirst = block.last + 1;
    }
    if (expectedFirst != static_cast<int>(facts.size)) {
        faults.bank("block 15 ends at " + std::to_string(expectedFirst - 1) +
                    ", not at the last entry " + std::to_string(static_cast<int>(facts.size) - 1));
    }
    return faults.take();
}

std::vector<Fault> checkQuotedRows(Bank bank, const BankFacts& facts) {
    Faults faults("quoted rows", bank);
    for (const QuotedRow& row : facts.quotedRows) {
        if (!inBank(bank, row.entry)) {
            faults.entry(row.entry, "quoted row lies outside the bank");
            continue;
        }
        for (const Role role : kRoles) {
            const char* stated = textOf(row.texts, role);
            if (textAt(bank, row.entry, role) != std::string_view(stated)) {
                faults.text(row.entry, role,
                            std::string("differs from the quoted \"") + stated + "\"");
            }
        }
    }
    return faults.take();
}

std::vector<Fault> checkEntries(Bank bank, const BankFacts& facts) {
    Faults faults("entries", bank);
    std::map<std::string, int> seenEntries;
    std::map<std::string, int> seenQuestions;
    const auto questionMayRepeat = [&](int a, int b) {
        return std::any_of(facts.repeatedQuestions.begin(), facts.repeatedQuestions.end(),
                           [&](const auto& pair) {
                               return (pair.first == a && pair.second == b) ||
                                      (pair.first == b && pair.second == a);
                           });
    };
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int index = static_cast<int>(i);
        bool complete = true;
        for (const Role role : kRoles) {
            if (textOf(bank[i], role) == nullptr) {
                faults.text(index, role, "is missing");
                complete = false;
            } else if (isBlank(textAt(bank, index, role))) {
                faults.text(index, role, "holds no character other than a blank");
            }
        }
        if (!complete) continue;
        for (std::size_t a = 0; a < kAnswerRoles.size(); ++a) {
            for (std::size_t b = a + 1; b < kAnswerRoles.size(); ++b) {
                if (normalised(textAt(bank, index, kAnswerRoles[a])) ==
                    normalised(textAt(bank, index, kAnswerRoles[b]))) {
                    faults.text(
                        index, kAnswerRoles[b],
                        std::string("is the same answer as the ") + roleName(kAnswerRoles[a]));
                }
            }
        }
        std::string key;
        for (const Role role : kRoles) key += normalised(textAt(bank, index, role)) + '\n';
        if (const auto [it, fresh] = seenEntries.emplace(key, index); !fresh) {
            faults.entry(index, "repeats entry " + std::to_string(it->second));
        }
        const std::string question = normalised(textAt(bank, index, Role::Question));
        if (const auto [it, fresh] = seenQuestions.emplace(question, index);
            !fresh && !questionMayRepeat(it->second, index)) {
            faults.text(index, Role::Question,
                        "repeats the question of entry " + std::to_string(it->second));
        }
    }
    return faults.take();
}

std::vector<Fault> checkLeadingBlanks(Bank bank, const BankFacts& facts) {
    Faults faults("leading blanks", bank);
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int index = static_cast<int>(i);
        for (const Role role : kRoles) {
            if (textOf(bank[i], role) == nullptr) continue;
            const auto rule = std::find_if(
                facts.leadingBlanks.begin(), facts.leadingBlanks.end(), [&](const LeadingRule& r) {
                    return r.first <= index && index <= r.last && (r.roles & bitOf(role)) != 0;
                });
            const int count = static_cast<int>(leadingBlanks(textAt(bank, index, role)));
            if (rule == facts.leadingBlanks.end()) {
                faults.text(index, role, "no rule states its leading blanks");
            } else if (std::find(rule->counts.begin(), rule->counts.end(), count) ==
                       rule->counts.end()) {
                std::string allowed;
                for (const int c : rule->counts)
                    allowed += (allowed.empty() ? "" : " or ") + std::to_string(c);
                faults.text(index, role,
                            "begins with " + std::to_string(count) + " blanks, stated " + allowed);
            }
        }
    }
    return faults.take();
}

std::vector<Fault> checkTrailingBlanks(Bank bank, const BankFacts& facts) {
    Faults faults("trailing blanks", bank);
    std::map<int, std::vector<std::string>> byRun;  // run length -> texts ending with it
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int index = static_cast<int>(i);
        for (const Role role : kRoles) {
            if (textOf(bank[i], role) == nullptr) continue;
            const auto text = textAt(bank, index, role);
            if (isBlank(text)) continue;
            const int run = static_cast<int>(trailingBlanks(text));
            if (run > 0) {
                byRun[run].push_back(std::to_string(index) + " " + roleName(role));
            }
        }
    }
    for (const PinnedTrailing& pinned : facts.trailingAt) {
        if (!inBank(bank, pinned.text.entry)) {
            faults.entry(pinned.text.entry, "stated trailing blanks lie outside the bank");
            continue;
        }
        const int run =
            static_cast<int>(trailingBlanks(textAt(bank, pinned.text.entry, pinned.text.role)));
        if (run != pinned.blanks) {
            faults.text(pinned.text.entry, pinned.text.role,
                        "ends with " + std::to_string(run) + " blanks, stated " +
                            std::to_string(pinned.blanks));
        }
    }
    const auto stated = [&](int run) {
        const auto it = std::find_if(facts.trailingTotals.begin(), facts.trailingTotals.end(),
                                     [&](const TrailingRun& t) { return t.blanks == run; });
        return it == facts.trailingTotals.end() ? 0 : it->texts;
    };
    std::set<int> runs;
    for (const auto& [run, texts] : byRun) runs.insert(run);
    for (const TrailingRun& t : facts.trailingTotals) runs.insert(t.blanks);
    for (const int run : runs) {
        const auto& texts = byRun[run];
        if (static_cast<int>(texts.size()) == stated(run)) continue;
        std::string list;
        for (const auto& t : texts) list += (list.empty() ? "" : ", ") + t;
        faults.bank(std::to_string(texts.size()) + " texts end with exactly " +
                    std::to_string(run) + " blanks, stated " + std::to_string(stated(run)) +
                    (list.empty() ? "" : ": " + list));
    }
    return faults.take();
}

std::vector<Fault> checkDoubleBlanks(Bank bank, const BankFacts& facts) {
    Faults faults("double blanks", bank);
    const auto listed = [&](int entry, Role role) {
        return std::any_of(facts.doubleBlanks.begin(), facts.doubleBlanks.end(),
                           [&](const TextRef& t) { return t.entry == entry && t.role == role; });
    };
    for (const TextRef& t : facts.doubleBlanks) {
        if (!inBank(bank, t.entry))
            faults.entry(t.entry, "stated double blank lies outside the bank");
    }
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int index = static_cast<int>(i);
        for (const Role role : kRoles) {
            if (textOf(bank[i], role) == nullptr) continue;
            const std::size_t run = longestInnerRun(textAt(bank, index, role));
            if (run > 2) {
                faults.text(index, role,
                            "holds " + std::to_string(run) + " blanks in a row between words");
            } else if (run == 2 && !listed(index, role)) {
                faults.text(index, role, "holds two blanks in a row, which no fact states");
            } else if (run < 2 && listed(index, role)) {
                faults.text(index, role, "lacks the stated two blanks in a row");
            }
        }
    }
    return faults.take();
}

std::vector<Fault> checkCharacters(Bank bank, const BankFacts& facts) {
    Faults faults("characters", bank);
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int index = static_cast<int>(i);
        for (const Role role : kRoles) {
            if (textOf(bank[i], role) == nullptr) continue;
            bool valid = true;
            const std::u32string codes = decode(textAt(bank, index, role), &valid);
            if (!valid) faults.text(index, role, "is not valid UTF-8");
            for (std::size_t pos = 0; pos < codes.size(); ++pos) {
                const char32_t c = codes[pos];
                bool placed = false;
                bool placedHere = false;
                for (const PlacedCharacters& rule : facts.placedCharacters) {
                    if (decode(rule.characters).find(c) == std::u32string::npos) continue;
                    placed = true;
                    placedHere = placedHere || rule.entries.empty() ||
                                 std::find(rule.entries.begin(), rule.entries.end(), index) !=
                                     rule.entries.end();
                }
                if (placed) {
                    if (!placedHere) {
                        faults.text(index, role,
                                    "holds the character " + hex(c) + " at position " +
                                        std::to_string(pos) + ", stated only in other entries");
                    }
                    continue;
                }
                const bool ascii = c >= 0x20 && c <= 0x7E && c != U'"' && c != U'&' &&
                                   (facts.latinAllowed || !isLatin(c));
                const bool allowed =
                    ascii || isCyrillic(c) || (facts.ellipsisAllowed && c == 0x2026);
                if (!allowed && c != kBadCode) {
                    faults.text(
                        index, role,
                        "holds the character " + hex(c) + " at position " + std::to_string(pos));
                }
            }
        }
    }
    return faults.take();
}

std::vector<Fault> checkQuotations(Bank bank, const BankFacts& facts) {
    Faults faults("quotations", bank);
    int quotedTexts = 0;
    std::vector<std::string> quotedList;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int index = static_cast<int>(i);
        for (const Role role : kRoles) {
            if (textOf(bank[i], role) == nullptr) continue;
            bool stray = false;
            const int marks = quotationMarks(textAt(bank, index, role), &stray);
            if (stray) faults.text(index, role, "holds three or more apostrophes in a row");
            if (marks % 2 != 0) faults.text(index, role, "holds an unclosed quotation");
            if (marks > 0) {
                ++quotedTexts;
                quotedList.push_back(std::to_string(index) + " " + roleName(role));
            }
        }
    }
    if (quotedTexts != facts.quotedTextCount) {
        std::string list;
        for (const auto& t : quotedList) list += (list.empty() ? "" : ", ") + t;
        faults.bank(std::to_string(quotedTexts) + " texts hold a quotation, stated " +
                    std::to_string(facts.quotedTextCount) + (list.empty() ? "" : ": " + list));
    }
    for (const std::string& quotation : facts.quotations) {
        const bool found = std::any_of(bank.begin(), bank.end(), [&](const BankEntry& entry) {
            return std::any_of(kRoles.begin(), kRoles.end(), [&](Role role) {
                const char* text = textOf(entry, role);
                return text != nullptr &&
                       std::string_view(text).find(quotation) != std::string_view::npos;
            });
        });
        if (!found) faults.bank("no text holds the stated quotation " + quotation);
    }
    return faults.take();
}

std::vector<Fault> checkLongestTexts(Bank bank, const BankFacts& facts) {
    Faults faults("longest texts", bank);
    const auto checkLongest = [&](const LongestText& longest, unsigned roles, const char* kind) {
        if (!inBank(bank, longest.text.entry)) {
            faults.entry(longest.text.entry,
                         std::string("the longest ") + kind + " lies outside the bank");
            return;
        }
        const std::size_t length = codePoints(textAt(bank, longest.text.entry, longest.text.role));
        if (length != longest.length) {
            faults.text(longest.text.entry, longest.text.role,
                        "has " + std::to_string(length) + " characters, stated " +
                            std::to_string(longest.length) + " as the longest " + kind);
        }
        for (std::size_t i = 0; i < bank.size(); ++i) {
            const int index = static_cast<int>(i);
            for (const Role role : kRoles) {
                if ((roles & bitOf(role)) == 0 || textOf(bank[i], role) == nullptr) continue;
                if (index == longest.text.entry && role == longest.text.role) continue;
                const std::size_t other = codePoints(textAt(bank, index, role));
                if (other >= longest.length) {
                    faults.text(index, role,
                                "has " + std::to_string(other) +
                                    " characters, not fewer than the longest " + kind + " (" +
                                    std::to_string(longest.length) + ")");
                }
            }
        }
    };
    checkLongest(facts.longestQuestion, kQuestion, "question");
    checkLongest(facts.longestAnswer, kAnswers, "answer");
    return faults.take();
}

std::vector<Fault> checkSharedAnswers(Bank bank, const BankFacts& facts) {
    Faults faults("shared answers", bank);
    const auto statedIn = [](const std::vector<std::pair<int, int>>& pairs, int a, int b) {
        return std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
            return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
        });
    };
    const auto stated = [&](int a, int b) {
        return statedIn(facts.sharedAnswers, a, b) || statedIn(facts.exchangedAnswers, a, b);
    };
    const auto answerSet = [&](int entry) {
        std::vector<std::string> answers;
        for (const Role role : kAnswerRoles)
            answers.push_back(normalised(textAt(bank, entry, role)));
        std::sort(answers.begin(), answers.end());
        return answers;
    };
    for (const auto& [a, b] : facts.exchangedAnswers) {
        if (!inBank(bank, a) || !inBank(bank, b)) {
            faults.entry(inBank(bank, a) ? b : a, "stated exchanged answers lie outside the bank");
            continue;
        }
        if (answerSet(a) != answerSet(b)) {
            faults.entry(b, "does not offer the three answers of entry " + std::to_string(a));
        } else if (normalised(textAt(bank, a, Role::Correct)) ==
                   normalised(textAt(bank, b, Role::Correct))) {
            faults.entry(b, "has the correct answer of entry " + std::to_string(a) +
                                ", stated to be one of its wrong answers");
        }
    }
    for (const auto& [a, b] : facts.sharedAnswers) {
        if (!inBank(bank, a) || !inBank(bank, b)) {
            faults.entry(inBank(bank, a) ? b : a, "stated shared answers lie outside the bank");
            continue;
        }
        for (const Role role : kAnswerRoles) {
            // Blanks aside: entries of blocks with other leading blanks share
            // their answers as a pupil reads them.
            if (normalised(textAt(bank, a, role)) != normalised(textAt(bank, b, role))) {
                faults.text(b, role,
                            "differs from the " + std::string(roleName(role)) + " of entry " +
                                std::to_string(a) + ", stated to share its answers");
            }
        }
        if (normalised(textAt(bank, a, Role::Question)) ==
            normalised(textAt(bank, b, Role::Question))) {
            faults.text(
                b, Role::Question,
                "is the question of entry " + std::to_string(a) + ", which shares its answers");
        }
    }
    std::map<std::vector<std::string>, int> seen;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int index = static_cast<int>(i);
        std::vector<std::string> answers;
        for (const Role role : kAnswerRoles) {
            const char* text = textOf(bank[i], role);
            answers.push_back(normalised(text != nullptr ? text : ""));
        }
        std::sort(answers.begin(), answers.end());
        if (const auto [it, fresh] = seen.emplace(answers, index);
            !fresh && !stated(it->second, index)) {
            faults.entry(index, "has the same three answers as entry " +
                                    std::to_string(it->second) + ", which no fact states");
        }
    }
    return faults.take();
}

std::vector<Fault> checkChains(Bank bank, const BankFacts& facts) {
    Faults faults("chains", bank);
    for (const auto& chain : facts.chains) {
        if (chain.empty()) continue;
        const int block = blockOf(facts, chain.front());
        for (const int entry : chain) {
            if (!inBank(bank, entry)) {
                faults.entry(entry, "chained entry lies outside the bank");
            } else if (blockOf(facts, entry) != block) {
                faults.entry(entry, "lies in block " + std::to_string(blockOf(facts, entry)) +
                                        ", apart from entry " + std::to_string(chain.front()) +
                                        " of its chain in block " + std::to_string(block));
            }
        }
    }
    return faults.take();
}

std::vector<Fault> checkJoinedAnswers(Bank bank, const BankFacts& facts) {
    Faults faults("joined answers", bank);
    for (const int entry : facts.joinedAnswers) {
        if (!inBank(bank, entry)) {
            faults.entry(entry, "stated joined answer lies outside the bank");
            continue;
        }
        std::u32string letters;
        for (const auto& w : words(textAt(bank, entry, Role::Correct))) letters += w;
        for (const Role role : {Role::Wrong1, Role::Wrong2}) {
            const auto wrongWords = words(textAt(bank, entry, role));
            const bool joined =
                !wrongWords.empty() &&
                std::all_of(wrongWords.begin(), wrongWords.end(), [&](const std::u32string& w) {
                    return letters.find(w) != std::u32string::npos;
                });
            if (!joined) faults.text(entry, role, "is not part of the correct answer");
            if (codePoints(normalised(textAt(bank, entry, role))) >=
                codePoints(normalised(textAt(bank, entry, Role::Correct)))) {
                faults.text(entry, role, "is not shorter than the correct answer that joins it");
            }
        }
    }
    return faults.take();
}

std::vector<Fault> checkLengthCue(Bank bank, const BankFacts& facts) {
    Faults faults("length cue", bank);
    for (const auto& [strategy, score] : lengthCueScores(bank, facts)) {
        if (score > facts.lengthCueBound + 1e-9) {
            faults.bank("always choosing the " + strategy + " option expects " +
                        std::to_string(score) + " correct answers of 15, bound " +
                        std::to_string(facts.lengthCueBound));
        }
    }
    return faults.take();
}

std::vector<std::pair<std::string, double>> lengthCueScores(Bank bank, const BankFacts& facts) {
    // A pupil who picks by length alone chooses evenly among the options that
    // tie for the length he goes by; lengths are as seen, outer blanks left
    // out. Rank 2 is the longest, 0 the shortest, 1 the one between.
    const auto expected = [&](int rank) {
        double total = 0;
        for (const Block& block : facts.blocks) {
            double sum = 0;
            int entries = 0;
            for (int i = block.first; i <= block.last; ++i) {
                if (!inBank(bank, i)) continue;
                std::array<std::size_t, 3> length{};
                for (std::size_t a = 0; a < 3; ++a) {
                    length[a] = codePoints(normalised(textAt(bank, i, kAnswerRoles[a])));
                }
                std::array<std::size_t, 3> sorted = length;
                std::sort(sorted.begin(), sorted.end());
                const std::size_t pick = sorted[static_cast<std::size_t>(rank)];
                const auto ties = std::count(length.begin(), length.end(), pick);
                sum += length[0] == pick ? 1.0 / static_cast<double>(ties) : 0.0;
                ++entries;
            }
            if (entries > 0) total += sum / entries;
        }
        return total;
    };
    return {{"longest", expected(2)}, {"shortest", expected(0)}, {"middle-length", expected(1)}};
}

const std::array<Check, 13> kChecks{{
    {"BlockTable", checkBlockTable},
    {"QuotedRows", checkQuotedRows},
    {"Entries", checkEntries},
    {"LeadingBlanks", checkLeadingBlanks},
    {"TrailingBlanks", checkTrailingBlanks},
    {"DoubleBlanks", checkDoubleBlanks},
    {"Characters", checkCharacters},
    {"Quotations", checkQuotations},
    {"LongestTexts", checkLongestTexts},
    {"SharedAnswers", checkSharedAnswers},
    {"Chains", checkChains},
    {"JoinedAnswers", checkJoinedAnswers},
    {"LengthCue", checkLengthCue},
}};

std::vector<Fault> checkAll(Bank bank, const BankFacts& facts) {
    std::vector<Fault> all;
    for (const Check& check : kChecks) {
        auto faults = check.run(bank, facts);
        all.insert(all.end(), std::make_move_iterator(faults.begin()),
                   std::make_move_iterator(faults.end()));
    }
    return all;
}

std::string describe(const std::vector<Fault>& faults) {
    std::string out;
    for (const Fault& fault : faults) out += "[" + fault.check + "] " + fault.message + "\n";
    return out;
}

}  // namespace kvod::bankcheck
