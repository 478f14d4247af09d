/*
 * Judges a level by one challenge key and words the objective for display. The constructor lays a
 * custom challenge over the default; isSuccess() leaves the test to Challenge, and description()
 * fills the challenge's text with the threshold its key names. Results come through the virtual
 * stats(), so a subclass can switch the record and keep these methods.
 */
#include "model/objective/GoalsObjective.h"

#include "model/objective/Challenge.h"

namespace model {

GoalsObjective::GoalsObjective(int level, std::string focusOnChallenge,
                               const std::optional<nlohmann::json>& customChallenge)
    : Objective(level), _focus(std::move(focusOnChallenge)), _challenge(Challenge::challengeCloned()) {
    if (customChallenge && customChallenge->is_object()) {
        // The copy is shallow: a custom "win" holding only goals drops the default possession,
        // tackle and pass entries.
        for (const char* key : {"type", "win", "description"})
            if (customChallenge->contains(key)) _challenge[key] = (*customChallenge)[key];
    }
    _challenge["type"] = _focus;
}

int GoalsObjective::count() const {
    return stats().goals();
}

bool GoalsObjective::isSuccess() const {
    return Challenge::isSuccess(stats(), _challenge, _focus, false);
}

// The pointer leads into _challenge, so it must not outlive the objective.
const nlohmann::json* GoalsObjective::challengeNumber(std::initializer_list<const char*> path) const {
    const nlohmann::json* node = &_challenge;
    for (const char* name : path) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(name);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node->is_number() ? node : nullptr;
}

std::string GoalsObjective::worded(const std::string& textId, const nlohmann::json* number, bool plural) {
    std::string text = ContentLinks::translate(textId);
    // Without a number the text is shown unfilled rather than with a made-up one.
    if (!number) return text;
    std::string shown = number->is_number_float() ? number->dump() : std::to_string(number->get<int64_t>());
    std::vector<std::string> args{shown};
    // 3 gives "3" and "s", 1 gives "1" and an empty text.
    if (plural) args.push_back(number->get<double>() > 1 ? "s" : "");
    return ContentLinks::format(text, args);
}

// The constructor stores the key as the type, so this holds only when the key is
// "default_challenge".
bool GoalsObjective::describedAsDefault() const {
    auto type = _challenge.find("type");
    return type != _challenge.end() && *type == Challenge::DEFAULT_TYPE;
}

std::string GoalsObjective::description() const {
    std::string id = _challenge.value("description", std::string());
    if (describedAsDefault()) return id;
    size_t cut = _focus.find('_');
    std::string group = _focus.substr(0, cut);
    std::string field;
    if (cut != std::string::npos) field = _focus.substr(cut + 1, _focus.find('_', cut + 1) - cut - 1);
    // "goals_score" names a flag, which has no number to show, so the goal total is used.
    if (field == "score") field = "total";
    return worded(id, challengeNumber({"win", group.c_str(), field.c_str()}));
}

}  // namespace model
