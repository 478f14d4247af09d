/*
 * Checks kw::Deque by comparing it with plain vectors of strings. One test runs a table of small
 * operations, two more pin down errors and iterators, and the last runs a long seeded sequence
 * beside a model vector. Results mostly go through expectHolds, which reads the links in both
 * directions and then by position, so a link repaired on one side alone shows up. The deques are
 * filled through pushBack, so a fault there appears in nearly all the tests at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kw/utils/Deque.h"

using kw::Deque;
using Values = std::vector<std::string>;

namespace {

Values forward(const Deque<std::string>& d) {
    Values out;
    for (auto& v : d.iterator().values()) out.push_back(v);
    return out;
}

Values backward(const Deque<std::string>& d) {
    Values out;
    // The reverse walk yields c, b, a for a deque of a, b, c. Inserting at the front turns that
    // back into a, b, c, so one expected list serves both directions.
    for (auto& v : d.reverseIterator().values()) out.insert(out.begin(), v);
    return out;
}

// The chain read both ways, the ends and the count all agree with the expected values.
void expectHolds(const Deque<std::string>& d, const Values& expected) {
    EXPECT_EQ(forward(d), expected);
    EXPECT_EQ(backward(d), expected);
    EXPECT_EQ(d.size(), expected.size());
    auto* head = kw::internaldeque::head(d);
    auto* tail = kw::internaldeque::tail(d);
    // An empty deque must have neither end, and the return keeps the checks below from calling
    // front() and back() on an empty vector.
    if (expected.empty()) {
        EXPECT_EQ(head, nullptr);
        EXPECT_EQ(tail, nullptr);
        return;
    }
    // A failed ASSERT leaves this helper but not the calling test. It is needed here because the
    // next lines dereference both ends.
    ASSERT_NE(head, nullptr);
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(head->left, nullptr);
    EXPECT_EQ(tail->right, nullptr);
    EXPECT_EQ(head->data, expected.front());
    EXPECT_EQ(tail->data, expected.back());
    // Reads by position come after the link checks. If the deque is shorter than expected, at()
    // throws and the test ends there, with the size mismatch already reported.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(d.at(i), expected[i]) << "at " << i;
}

void fill(Deque<std::string>& d, const Values& values) {
    for (auto& v : values) d.pushBack(v);
}

}  // namespace

TEST(Deque, OperationsTable) {
    struct Case {
        const char* what;
        Values start;
        std::function<void(Deque<std::string>&)> op;
        Values expected;
    } cases[] = {
        {"pushFront on empty", {}, [](auto& d) { d.pushFront("x"); }, {"x"}},
        {"pushBack on empty", {}, [](auto& d) { d.pushBack("x"); }, {"x"}},
        {"pushFront", {"a", "b"}, [](auto& d) { d.pushFront("x"); }, {"x", "a", "b"}},
        {"insertAt size appends", {"a", "b"}, [](auto& d) { d.insertAt("x", 2); }, {"a", "b", "x"}},
        {"insertAt 0", {"a", "b"}, [](auto& d) { d.insertAt("x", 0); }, {"x", "a", "b"}},
        {"insertAt middle", {"a", "b", "c"}, [](auto& d) { d.insertAt("x", 2); }, {"a", "b", "x", "c"}},
        {"removeAt 0 of one", {"a"}, [](auto& d) { EXPECT_EQ(d.removeAt(0), "a"); }, {}},
        {"removeAt 3 then 2",
         {"a", "b", "c", "d", "e"},
         [](auto& d) {
             // The indices refer to the list as it stands after each removal. Taking 3 from a b c
             // d e leaves a b c e, taking 2 then returns c, and position 2 now holds e. Removing
             // next to the last used position is where a remembered cursor could go stale.
             EXPECT_EQ(d.removeAt(3), "d");
             EXPECT_EQ(d.removeAt(2), "c");
             EXPECT_EQ(d.at(2), "e");
         },
         {"a", "b", "e"}},
        {"removeAt back", {"a", "b", "c"}, [](auto& d) { EXPECT_EQ(d.removeAt(2), "c"); }, {"a", "b"}},
        {"popFront and popBack",
         {"a", "b", "c"},
         [](auto& d) {
             EXPECT_EQ(d.popFront(), "a");
             EXPECT_EQ(d.popBack(), "c");
         },
         {"b"}},
        {"swap neighbours", {"a", "b", "c", "d"}, [](auto& d) { d.swap("b", "c"); }, {"a", "c", "b", "d"}},
        {"swap neighbours named back to front",
         {"a", "b", "c", "d"},
         [](auto& d) { d.swap("c", "b"); },
         {"a", "c", "b", "d"}},
        {"swap front and back",
         {"a", "b", "c", "d", "e"},
         [](auto& d) { d.swap("a", "e"); },
         {"e", "b", "c", "d", "a"}},
        {"swap the only two", {"a", "b"}, [](auto& d) { d.swap("b", "a"); }, {"b", "a"}},
        {"swap front with its neighbour",
         {"a", "b", "c"},
         [](auto& d) { d.swap("a", "b"); },
         {"b", "a", "c"}},
        {"swap back with its neighbour", {"a", "b", "c"}, [](auto& d) { d.swap("c", "b"); }, {"a", "c", "b"}},
        {"swap an absent value", {"a", "b"}, [](auto& d) { d.swap("a", "z"); }, {"a", "b"}},
        {"swap equal values", {"a", "b"}, [](auto& d) { d.swap("a", "a"); }, {"a", "b"}},
        {"swap takes the first of equal values",
         {"x", "y", "x"},
         [](auto& d) { d.swap("y", "x"); },
         {"y", "x", "x"}},
        {"swapAt exchanges the named positions",
         {"x", "y", "x"},
         [](auto& d) { d.swapAt(2, 1); },
         {"x", "x", "y"}},
        {"swapAt ends",
         {"a", "b", "c", "d", "e"},
         [](auto& d) { d.swapAt(4, 0); },
         {"e", "b", "c", "d", "a"}},
        {"swapAt apart",
         {"a", "b", "c", "d", "e"},
         [](auto& d) { d.swapAt(3, 1); },
         {"a", "d", "c", "b", "e"}},
        {"swapAt same position", {"a", "b"}, [](auto& d) { d.swapAt(1, 1); }, {"a", "b"}},
        {"clear", {"a", "b", "c"}, [](auto& d) { d.clear(); }, {}},
    };
    for (auto& c : cases) {
        // Failures inside expectHolds are reported at the helper's own lines, so the trace is what
        // names the table row.
        SCOPED_TRACE(c.what);
        // A fresh deque for each row keeps links and cursors of one operation from influencing the
        // next.
        Deque<std::string> d;
        fill(d, c.start);
        c.op(d);
        expectHolds(d, c.expected);
    }
}

TEST(Deque, OutOfBoundsAndEmptyEnds) {
    Deque<std::string> d;
    fill(d, {"a", "b"});
    // With two elements, 2 is the first bad index for at, removeAt and swapAt. For insertAt it is
    // 3, since inserting at the size is a legal append. The swapAt call pairs a good index with a
    // bad one.
    for (auto op : std::vector<std::function<void()>>{[&] { d.at(2); }, [&] { d.removeAt(2); },
                                                      [&] { d.insertAt("x", 3); }, [&] { d.swapAt(0, 2); }}) {
        try {
            op();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            // All four operations report the same text, the one naming at(), so changing that
            // message affects each of them.
            EXPECT_STREQ(e.what(), "Deque::at(): index is out of bounds");
        }
    }
    // A refused call must leave the contents as they were, including swapAt, whose first index was
    // valid.
    expectHolds(d, {"a", "b"});
    Deque<std::string> empty;
    // Popping from an empty deque throws out_of_range while a bad index throws invalid_argument.
    // Neither type derives from the other, so a handler for one does not catch the other.
    EXPECT_THROW(empty.popFront(), std::out_of_range);
    EXPECT_THROW(empty.popBack(), std::out_of_range);
    EXPECT_THROW(empty.at(0), std::invalid_argument);
}

TEST(Deque, FindFromEitherEndAndIterators) {
    Deque<std::string> d;
    fill(d, {"a", "b", "a", "c"});
    EXPECT_FALSE(d.find("z"));
    EXPECT_FALSE(d.rFind("z"));
    auto first = d.find("a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->index(), 0u);
    auto last = d.rFind("a");
    ASSERT_TRUE(last);
    // The index counts from the front even when the search starts at the back: the last "a" in a b
    // a c is at 2, not 1.
    EXPECT_EQ(last->index(), 2u);
    EXPECT_EQ(last->cursor()->right->data, "c");
    // An iterator from rFind advances towards the front, so next() goes from index 2 to 1 and
    // lands on "b". The right link of a node still points towards the back, as the check on "c"
    // shows.
    last->next();
    EXPECT_EQ(last->index(), 1u);
    EXPECT_EQ(last->cursor()->data, "b");

    auto it = d.iterator();
    EXPECT_EQ(it.begin()->data, "a");
    EXPECT_EQ(it.end()->data, "c");
    EXPECT_FALSE(it.isLast());
    for (int i = 0; i < 3; ++i) it.next();
    EXPECT_TRUE(it.isLast());
    EXPECT_EQ(it.index(), 3u);
    // Releasing drops the cursor but keeps the index, so index() alone does not tell whether an
    // iterator still points at an element.
    it.release();
    EXPECT_EQ(it.cursor(), nullptr);
    EXPECT_EQ(it.index(), 3u);

    auto rev = d.reverseIterator();
    EXPECT_EQ(rev.index(), 3u);
    EXPECT_EQ(rev.begin()->data, "c");
    EXPECT_EQ(rev.end()->data, "a");
    Values seen;
    for (auto& v : rev.values()) seen.push_back(v);
    EXPECT_EQ(seen, (Values{"c", "a", "b", "a"}));

    // A deque of pointers finds objects by identity, as the load queue needs.
    int x = 1, y = 1;
    Deque<int*> pointers;
    pointers.pushBack(&x);
    pointers.pushBack(&y);
    // Both ints hold 1, so a comparison of the pointed-to values would stop at index 0. Getting 1
    // shows that the addresses are compared.
    EXPECT_EQ(pointers.find(&y)->index(), 1u);
}

// Positional access walks remembered cursors: a long run of mixed operations must agree with a plain
// vector after every step.
TEST(Deque, MixedOperationsAgreeWithAVector) {
    // The seed is fixed and the output of mt19937 is set by the standard, so a failing step number
    // can be reproduced.
    std::mt19937 rng(20240611);
    Deque<std::string> d;
    Values model;
    int next = 0;
    for (int step = 0; step < 3000; ++step) {
        // The argument must not be zero because it is the divisor. That is why reads and removals
        // below first check that the model has elements.
        auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
        std::string v = std::to_string(next++ % 50);
        // Up to 40 elements the picks are 0 to 5 and nothing is removed, so the deque grows. Above
        // 40 the picks 6, 7 and 8 fall to the default branch, and three removing picks of nine
        // balance the three that add.
        switch (pick(model.size() > 40 ? 9 : 6)) {
            case 0:
                d.pushBack(v);
                model.push_back(v);
                break;
            case 1:
                d.pushFront(v);
                model.insert(model.begin(), v);
                break;
            case 2: {
                // The extra one lets the insertion land behind the last element as well.
                size_t i = pick(model.size() + 1);
                d.insertAt(v, i);
                model.insert(model.begin() + static_cast<long>(i), v);
                break;
            }
            case 3:
            case 4:
                if (!model.empty()) {
                    size_t i = pick(model.size());
                    ASSERT_EQ(d.at(i), model[i]) << "step " << step;
                }
                break;
            case 5:
                if (model.size() > 1) {
                    // The two positions may be equal, in which case both containers must stay
                    // unchanged.
                    size_t i = pick(model.size()), j = pick(model.size());
                    d.swapAt(i, j);
                    std::swap(model[i], model[j]);
                }
                break;
            default:
                if (!model.empty()) {
                    size_t i = pick(model.size());
                    ASSERT_EQ(d.removeAt(i), model[i]);
                    model.erase(model.begin() + static_cast<long>(i));
                }
                break;
        }
        // A full comparison walks the whole chain several times, so it runs at steps 0, 50, 100
        // and so on. In between, reads and removals are compared as they happen.
        if (step % 50 == 0) expectHolds(d, model);
    }
    expectHolds(d, model);
}
