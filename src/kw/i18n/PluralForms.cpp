/*
 * Reads a gettext plural rule and works out which form a count needs. fromHeader cuts the form
 * count and the expression out of the catalogue header, parse turns the expression into a tree of
 * nodes, and index evaluates that tree for a number. A malformed rule yields no object, which
 * leaves the fallback to the caller.
 */
#include "kw/i18n/PluralForms.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace kw {

// One step of the parsed rule. A default node stands for n itself; NOT uses a, BINARY uses a and
// b, and CHOICE uses a as the test with b and c as its results.
struct PluralForms::Node {
    enum Kind { N, NUMBER, NOT, BINARY, CHOICE } kind = N;
    unsigned long value = 0;
    std::string op;
    std::shared_ptr<const Node> a, b, c;

    // Comparisons give 1 or 0, as in C. For "n%10==1 && n%100!=11 ? 0 : 1", 21 gives 0 while 11
    // gives 1.
    unsigned long eval(unsigned long n) const {
        switch (kind) {
            case N:
                return n;
            case NUMBER:
                return value;
            case NOT:
                return !a->eval(n);
            case CHOICE:
                return a->eval(n) ? b->eval(n) : c->eval(n);
            case BINARY:
                break;
        }
        const unsigned long x = a->eval(n);
        // The logical operators come before y is computed, so the right side is evaluated only
        // when the left does not settle the result.
        if (op == "&&") return x && b->eval(n);
        if (op == "||") return x || b->eval(n);
        const unsigned long y = b->eval(n);
        if (op == "==") return x == y;
        if (op == "!=") return x != y;
        if (op == "<") return x < y;
        if (op == ">") return x > y;
        if (op == "<=") return x <= y;
        if (op == ">=") return x >= y;
        if (op == "+") return x + y;
        if (op == "-") return x - y;
        if (op == "*") return x * y;
        // A zero divisor gives 0, since dividing by it would be undefined behaviour.
        if (op == "/") return y ? x / y : 0;
        if (op == "%") return y ? x % y : 0;
        return 0;
    }
};

namespace {

using NodePtr = std::shared_ptr<const PluralForms::Node>;

// Recursive descent over the grammar of C's conditional expression, the only one gettext allows.
class Parser {
  public:
    explicit Parser(std::string_view text) : _t(text) {}

    NodePtr all() {
        NodePtr e = choice();
        skip();
        if (_i < _t.size() && _t[_i] == ';') ++_i;
        skip();
        // The whole text must be used up: "n != 1;" is accepted, but "n != 1 2" is refused because
        // the 2 is left over.
        return e && _i == _t.size() ? e : nullptr;
    }

  private:
    void skip() {
        while (_i < _t.size() && std::isspace(static_cast<unsigned char>(_t[_i]))) ++_i;
    }
    bool take(std::string_view op) {
        // Spaces are skipped even when the operator does not match, which is harmless as they
        // carry no meaning between tokens.
        skip();
        if (_t.substr(_i, op.size()) != op) return false;
        // "<" is not the start of "<=", nor "!" of "!=".
        if (op.size() == 1 && _i + 1 < _t.size() && _t[_i + 1] == '=' &&
            std::string_view("<>!=").find(op[0]) != std::string_view::npos)
            return false;
        _i += op.size();
        return true;
    }
    NodePtr binary(NodePtr a, const std::string& op, NodePtr b) {
        if (!a || !b) return nullptr;
        auto n = std::make_shared<PluralForms::Node>();
        n->kind = PluralForms::Node::BINARY;
        n->op = op;
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }
    NodePtr choice() {
        NodePtr test = level(0);
        if (!test || !take("?")) return test;
        // Each branch is again a full choice, so "a ? 0 : b ? 1 : 2" nests in its last branch
        // without brackets.
        NodePtr yes = choice();
        if (!take(":")) return nullptr;
        NodePtr no = choice();
        if (!yes || !no) return nullptr;
        auto n = std::make_shared<PluralForms::Node>();
        n->kind = PluralForms::Node::CHOICE;
        n->a = test;
        n->b = yes;
        n->c = no;
        return n;
    }
    // Levels of binding, loosest first.
    NodePtr level(size_t depth) {
        // The depth is an index into this table; operators further down bind tighter, so "n%10==1"
        // compares the remainder with 1.
        static const std::vector<std::vector<std::string>> LEVELS = {
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (depth == LEVELS.size()) return unary();
        NodePtr left = level(depth + 1);
        for (bool more = true; left && more;) {
            more = false;
            for (const std::string& op : LEVELS[depth])
                if (take(op)) {
                    // Taking the result so far as the left side groups from the left: 10-4-3 is 3,
                    // not 9. A missing right side makes left null, which ends the loop and fails
                    // the parse.
                    left = binary(left, op, level(depth + 1));
                    more = true;
                    break;
                }
        }
        return left;
    }
    NodePtr unary() {
        if (take("!")) {
            NodePtr inner = unary();
            if (!inner) return nullptr;
            auto n = std::make_shared<PluralForms::Node>();
            n->kind = PluralForms::Node::NOT;
            n->a = inner;
            return n;
        }
        if (take("(")) {
            NodePtr inner = choice();
            return take(")") ? inner : nullptr;
        }
        skip();
        if (_i < _t.size() && _t[_i] == 'n') {
            ++_i;
            // A new node is of kind N by default, so nothing needs setting.
            return std::make_shared<PluralForms::Node>();
        }
        if (_i < _t.size() && std::isdigit(static_cast<unsigned char>(_t[_i]))) {
            auto n = std::make_shared<PluralForms::Node>();
            n->kind = PluralForms::Node::NUMBER;
            while (_i < _t.size() && std::isdigit(static_cast<unsigned char>(_t[_i])))
                n->value = n->value * 10 + static_cast<unsigned long>(_t[_i++] - '0');
            return n;
        }
        return nullptr;
    }

    std::string_view _t;
    size_t _i = 0;
};

}  // namespace

std::optional<PluralForms> PluralForms::parse(std::string_view expression, int count) {
    NodePtr root = Parser(expression).all();
    // A count below 1 is refused because index() uses count - 1 as its highest result.
    if (!root || count < 1) return std::nullopt;
    PluralForms p;
    p._root = std::move(root);
    p._count = count;
    return p;
}

std::optional<PluralForms> PluralForms::fromHeader(std::string_view header) {
    const size_t at = header.find("Plural-Forms:");
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view line = header.substr(at);
    // Stops at the end of this header line, so fields on later lines are not searched.
    line = line.substr(0, line.find('\n'));
    const size_t np = line.find("nplurals=");
    // The search starts after the 9 characters of "nplurals=", so the expression must follow the
    // count.
    const size_t pl = line.find("plural=", np == std::string_view::npos ? 0 : np + 9);
    if (np == std::string_view::npos || pl == std::string_view::npos) return std::nullopt;
    int count = 0;
    // If no digit follows, count stays 0 and parse refuses the rule.
    for (size_t i = np + 9; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
        count = count * 10 + (line[i] - '0');
    // From "nplurals=2; plural=n != 1;" this passes "n != 1;" and 2.
    return parse(line.substr(pl + 7), count);
}

int PluralForms::index(unsigned long n) const {
    if (!_root) return n == 1 ? 0 : 1;
    // The result is capped at the last form: with 2 forms, a rule that gives 5 returns 1.
    return static_cast<int>(std::min<unsigned long>(_root->eval(n), static_cast<unsigned long>(_count - 1)));
}

}  // namespace kw
