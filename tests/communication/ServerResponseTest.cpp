/*
 * Checks the path of a server reply from raw text to typed events: ReplyParser classifies the
 * text, ServerResponse validates the parsed record, and ServerEventsFactory builds its events.
 * Event names must be registered before a response that uses them is read, which the fixture does
 * for three names. Events may also carry rewards, so the fixture resets both the event and the
 * reward registry after each test. The parser tests work on plain strings and need no
 * registration.
 */
#include <gtest/gtest.h>

#include "communication/ReplyParser.h"
#include "communication/rewards/GenericRewardFactory.h"
#include "communication/rewards/GpReward.h"
#include "communication/servermessages/ServerEventsFactory.h"
#include "communication/servermessages/ServerResponse.h"
#include "communication/servermessages/ServerResponseEvent.h"

using communication::Json;
using communication::ReplyParser;
using communication::ServerEvent;
using communication::ServerEventsFactory;
using communication::ServerResponse;

namespace {

// A kind of event with a data field of its own.
class ScoreEvent : public ServerEvent {
  public:
    // params has been moved into the base by the time the body runs, so the data is read back
    // through this->params(). The default of score is set before the body, so it does not
    // overwrite the value read here.
    ScoreEvent(Json params, double ts) : ServerEvent("score", std::move(params)), ts(ts) {
        fromEventObject(this->params());
    }
    // The creator used for a registered class. registerClass refuses a class without it, as
    // NoFactory shows.
    static std::unique_ptr<ServerEvent> fromEventObject(const Json& params, double ts) {
        return std::make_unique<ScoreEvent>(params, ts);
    }
    void fromEventObject(const Json& eventObject) override {
        // Params that are not a record, or a record without a score, give 0.
        score = eventObject.is_object() ? eventObject.value("score", 0) : 0;
    }
    // These pairs appear in toString and variables. ts is left out, so the text of an event does
    // not show the reply's time.
    std::vector<std::pair<std::string, Json>> fields() const override { return {{"score", score}}; }
    int score = 0;
    double ts;
};

// Inherits the constructors but adds no static creator. That makes it unfit for registerClass, yet
// it can serve as the default class for events registered by name.
class NoFactory : public ServerEvent {
  public:
    using ServerEvent::ServerEvent;
};

class Replies : public ::testing::Test {
  protected:
    // "plain" and "other" are known by name alone, while "score" is tied to a class of its own.
    void SetUp() override {
        ServerEventsFactory::registerType("plain");
        ServerEventsFactory::registerType("other");
        ServerEventsFactory::registerClass<ScoreEvent>("score");
    }
    void TearDown() override {
        ServerEventsFactory::reset();
        communication::GenericRewardFactory::reset();
    }
    static std::unique_ptr<ServerResponse> read(const char* text) {
        return ServerResponse::fromRawResponse(Json::parse(text));
    }
    // Copies the texts out of the error objects so that a whole list can be compared with an
    // expected one, order included.
    static std::vector<std::string> errors(const ServerResponse& r) {
        std::vector<std::string> out;
        for (auto& e : r.serverErrors()) out.push_back(e->what());
        return out;
    }
};

// The text reported for a field that is absent from the reply, such as update or ts.
const std::string PARSE = "Parse error: unknown";

}  // namespace

// Missing data is collected as errors and does not throw. An update of null counts as present, and
// a response that is a number passes with no events. Events listed as a record keep their written
// order, here "b" before "a". If update and ts are absent, the listed event is not delivered
// either.
TEST_F(Replies, GoodAndBadRepliesTable) {
    struct Case {
        const char* reply;
        // ok turns false for a status such as "busy", whose err_msg becomes the error. A missing
        // status leaves ok true, but the error makes succeeded false.
        bool ok, succeeded;
        std::vector<std::string> errors;
        std::vector<std::string> events;
        // Kept to 32 bits: 4294967301 is 2^32 + 5 and reads as 5. An absent ts reads as 0.
        uint32_t ts;
    } cases[] = {
        {R"({"status": "ok", "response": [], "update": {}, "ts": 5})", true, true, {}, {}, 5},
        {R"({"status": "ok", "response": [{"event": "plain"}, {"event": "score", "params": {"score": 3}}],
             "update": null, "ts": 7})",
         true,
         true,
         {},
         {"plain", "score"},
         7},
        {R"({"status": "ok", "response": {"b": {"event": "other"}, "a": {"event": "plain"}}, "update": 1, "ts": 1})",
         true,
         true,
         {},
         {"other", "plain"},
         1},
        {R"({"status": "busy", "err_msg": "try later", "update": 1, "ts": 2})",
         false,
         false,
         {"try later"},
         {},
         2},
        {R"({"status": "ok", "response": [{"event": "plain"}]})", true, false, {PARSE, PARSE}, {}, 0},
        {R"({})", true, false, {"Server status missing", PARSE, PARSE}, {}, 0},
        {R"(null)", true, false, {PARSE, PARSE, PARSE}, {}, 0},
        {R"({"status": "", "response": [], "update": 1, "ts": 1})",
         true,
         false,
         {"Server status missing"},
         {},
         1},
        {R"({"status": "ok", "update": 1, "ts": 1})", true, false, {"Response is missing"}, {}, 1},
        {R"({"status": "ok", "response": "", "update": 1, "ts": 1})",
         true,
         false,
         {"Response is missing"},
         {},
         1},
        {R"({"status": "ok", "response": 5, "update": 1, "ts": 4294967301})", true, true, {}, {}, 5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto r = read(c.reply);
        EXPECT_EQ(r->ok(), c.ok);
        EXPECT_EQ(r->succeeded(), c.succeeded);
        EXPECT_EQ(errors(*r), c.errors);
        std::vector<std::string> names;
        for (auto& e : r->serverEvents()) names.push_back(e->type());
        EXPECT_EQ(names, c.events);
        EXPECT_EQ(r->ts(), c.ts);
    }
    // The update value is handed on unchanged.
    EXPECT_EQ(read(R"({"status": "ok", "response": [], "update": {"gp": 3}, "ts": 5})")->updateField(),
              Json::parse(R"({"gp": 3})"));
}

// The first entry is valid, but the exception leaves fromRawResponse, so the caller gets no partly
// filled response.
TEST_F(Replies, AnUnregisteredEntryFailsTheWholeReply) {
    try {
        read(
            R"({"status": "ok", "response": [{"event": "plain"}, {"event": "nobody"}], "update": 1, "ts": 1})");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ServerEventFactory: unrecognized ServerEvent type: nobody");
    }
}

TEST_F(Replies, EventsCarryTheirDataRewardsAndVirality) {
    auto r = read(R"({"status": "ok", "update": 1, "ts": 9, "response": [
        {"event": "score", "params": {"score": 4, "rewards": [{"type": 1, "value": 50}, {"type": 7}],
                                      "virality": {"method": "kwJs.Virality.invite", "params": []}}},
        {"event": "plain", "params": {"k": "v"}},
        {"event": "score", "params": {"score": 4}},
        {"event": "other"}]})");
    ASSERT_EQ(r->serverEvents().size(), 4u);
    // Two score events are in the reply and the first is returned, recognisable by its rewards.
    auto* score = dynamic_cast<ScoreEvent*>(r->getServerEvent("score"));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->score, 4);
    // The time comes from the reply itself, not from the event's params.
    EXPECT_EQ(score->ts, 9);
    ASSERT_NE(score->rewards(), nullptr);
    ASSERT_EQ(score->rewards()->size(), 2u);
    EXPECT_EQ(dynamic_cast<communication::GpReward*>((*score->rewards())[0].get())->value, 50);
    // Places are kept, so index 1 still matches the second record. Code that walks the rewards has
    // to expect null.
    EXPECT_EQ((*score->rewards())[1], nullptr) << "an unknown type code leaves an empty place";
    ASSERT_NE(score->viralityInfo(), nullptr);
    EXPECT_FALSE(score->viralityInfo()->isPublish());
    EXPECT_EQ(score->variables(), std::vector<std::string>{"score"});

    auto* plain = r->getServerEvent("plain");
    // Params without rewards or virality give null for both, not an empty list.
    EXPECT_EQ(plain->rewards(), nullptr);
    EXPECT_EQ(plain->viralityInfo(), nullptr);
    EXPECT_EQ(plain->toString(), "ServerEvent:plain(k=v)");
    // The compared events differ in rewards and virality but are equal, because those do not count
    // as data.
    EXPECT_TRUE(score->Equals(*r->serverEvents()[2])) << "the same name and data";
    EXPECT_FALSE(score->Equals(*plain));
    EXPECT_EQ(r->getServerEvent("missing"), nullptr);

    // Removes both score events, not just the first, and keeps the order of the others.
    auto rest = r->serverEventsRest({"score"});
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0]->type(), "plain");
    EXPECT_EQ(rest[1]->type(), "other");

    // Equal although update, ts, the rewards and the params of the plain event differ. What
    // remains the same is the sequence of event names and the score values.
    auto same = read(
        R"({"status": "ok", "update": 2, "ts": 1, "response": [{"event": "score", "params": {"score": 4}},
        {"event": "plain"}, {"event": "score", "params": {"score": 4}}, {"event": "other"}]})");
    EXPECT_TRUE(r->Equals(*same));
    // A single score of 5 instead of 4 makes the responses unequal.
    auto differs = read(
        R"({"status": "ok", "update": 2, "ts": 1, "response": [{"event": "score", "params": {"score": 5}},
        {"event": "plain"}, {"event": "score", "params": {"score": 4}}, {"event": "other"}]})");
    EXPECT_FALSE(r->Equals(*differs));
    EXPECT_EQ(read(R"({"status": "ok", "update": 1, "ts": 1, "response": [{"event": "score"}]})")->toString(),
              "ServerResponse(serverEvents=ServerEvent:score(score=0),serverErrors=)");
    EXPECT_EQ(read("{}")->toString(),
              "ServerResponse(serverEvents=,serverErrors=ServerError(what=Server status missing),"
              "ServerError(what=Parse error: unknown),ServerError(what=Parse error: unknown))");

    // The event refers to the response, which r goes on owning. Its clone shares that pointer and
    // does not copy the response, so r has to outlive both.
    communication::ServerResponseEvent event(r.get());
    EXPECT_EQ(event.type(), "response_event");
    EXPECT_EQ(event.clone().serverResponse(), r.get());
}

TEST_F(Replies, RegistrationRules) {
    // Requires an invalid_argument with exactly this message. Another kind of exception passes
    // through and fails the test.
    auto fails = [](auto f, const std::string& message) {
        try {
            f();
            ADD_FAILURE() << "no error: " << message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), message);
        }
    };
    // A name can be taken by either kind of registration: "plain" was registered by name and
    // "score" by class, and both are refused here.
    fails([] { ServerEventsFactory::registerType("plain"); },
          "eventName:[plain] must be unique and non-empty");
    fails([] { ServerEventsFactory::registerType("score"); },
          "eventName:[score] must be unique and non-empty");
    fails([] { ServerEventsFactory::registerType(""); }, "eventName:[] must be unique and non-empty");
    // The reverse also holds: a name registered on its own cannot be given a class later.
    fails([] { ServerEventsFactory::registerClass<ScoreEvent>("plain"); }, "plainalready registered");
    fails([] { ServerEventsFactory::registerClass<NoFactory>("x"); },
          "(anonymous namespace)::NoFactory doesn't implement fromEventObject()");
    // Repeating the same class under the same name is accepted, so setup code may run twice.
    EXPECT_NO_THROW(ServerEventsFactory::registerClass<ScoreEvent>("score"));

    // The base event cannot read data into itself; a subclass has to override this method.
    ServerEvent base("plain");
    EXPECT_THROW(base.fromEventObject(Json::object()), std::logic_error);
    // "plain" was registered before this call and is still built as the new default, so the class
    // is looked up when the event is created.
    ServerEventsFactory::registerDefaultServerEventClass<NoFactory>();
    auto made = ServerEventsFactory::createServerEvent(Json::parse(R"({"event": "plain"})"), 0);
    EXPECT_NE(dynamic_cast<NoFactory*>(made.get()), nullptr);
}

TEST(ReplyParser, ReadsOnlyWellFormedRepliesOfLimitedDepth) {
    using Kind = ReplyParser::Reply::Kind;
    // One bracket fewer than the limit, because the surrounding record adds a level and brings the
    // text exactly to MAX_DEPTH. The other text is valid JSON one level too deep, and is reported
    // as not JSON.
    std::string deepOk(ReplyParser::MAX_DEPTH - 1, '['), deepBad(ReplyParser::MAX_DEPTH + 1, '[');
    deepOk = "{\"a\":" + deepOk + std::string(ReplyParser::MAX_DEPTH - 1, ']') + "}";
    deepBad += std::string(ReplyParser::MAX_DEPTH + 1, ']');
    struct Case {
        std::string text;
        // Maintenance and expiry need the string "true"; the boolean true leaves an ordinary
        // response. A bare null also counts as a response, whereas other scalars and lists are not
        // records. Bytes that are not valid UTF-8, such as c3 followed by 28, make the text
        // unreadable as JSON.
        Kind kind;
        // Reduced to a signed 32-bit number: 4294967297 is 2^32 + 1 and gives 1, -1.5 gives -1 and
        // "12" gives 12. It stays unset for null, and in a maintenance reply even when ts is
        // present.
        std::optional<int32_t> ts;
    } cases[] = {
        {R"({"status": "ok", "response": [], "update": 1, "ts": 5})", Kind::Response, 5},
        {"null", Kind::Response, std::nullopt},
        {R"({"ts": null})", Kind::Response, std::nullopt},
        {R"({"ts": 4294967297})", Kind::Response, 1},
        {R"({"ts": -1.5})", Kind::Response, -1},
        {R"({"ts": "12"})", Kind::Response, 12},
        {R"({"maintenance": "true", "ts": 3})", Kind::Maintenance, std::nullopt},
        {R"({"maintenance": true})", Kind::Response, std::nullopt},
        {R"({"expired": "true"})", Kind::Expired, std::nullopt},
        {R"({"expired": "false"})", Kind::Response, std::nullopt},
        {"42", Kind::NotARecord, std::nullopt},
        {R"("text")", Kind::NotARecord, std::nullopt},
        {"[1, 2]", Kind::NotARecord, std::nullopt},
        {"not json", Kind::NotJson, std::nullopt},
        {"", Kind::NotJson, std::nullopt},
        {"{} trailing", Kind::NotJson, std::nullopt},
        {"{\"a\": \"\xc3\x28\"}", Kind::NotJson, std::nullopt},
        {R"({"a": "\u00e9 \"]]]]\"", "b": [)", Kind::NotJson, std::nullopt},
        {deepOk, Kind::Response, std::nullopt},
        {deepBad, Kind::NotJson, std::nullopt},
    };
    for (auto& c : cases) {
        // The depth rows can be very long, so the trace shows just their beginning.
        SCOPED_TRACE(c.text.substr(0, 60));
        auto r = ReplyParser::read(c.text);
        EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(c.kind));
        // An unset ts equals nullopt alone, so a time of 0 would not pass for an absent one.
        EXPECT_EQ(r.ts, c.ts);
        if (c.kind == Kind::NotJson) {
            EXPECT_EQ(r.errorName, "SyntaxError");
            EXPECT_FALSE(r.errorMessage.empty());
        }
    }
}

// Both occurrences of the token are replaced, not just the first. An empty token replaces nothing.
TEST(ReplyParser, LoggedTextIsRedactedAndCut) {
    EXPECT_EQ(ReplyParser::excerpt("<html>token=abc.def;abc.def</html>", "abc.def"),
              "<html>token=[redacted];[redacted]</html>");
    EXPECT_EQ(ReplyParser::excerpt("short", ""), "short");
    // 150 + 2 + 150 bytes make 302. The text is cut after 200, and the suffix gives the full size
    // in bytes, not in characters.
    std::string longText(150, 'x');
    longText += "\xc3\xa9" + std::string(150, 'y');
    std::string cut = ReplyParser::excerpt(longText, "");
    EXPECT_EQ(cut.find("... (302 bytes)"), 200u);
    // 150 two-byte characters make 300 bytes, and the first 200 hold exactly 100 whole ones.
    std::string accents;
    for (int i = 0; i < 150; ++i) accents += "\xc3\xa9";
    cut = ReplyParser::excerpt(accents, "");
    EXPECT_EQ(cut.substr(0, 200), accents.substr(0, 200)) << "cut on a whole character";
    // The token occupies bytes 180 to 185, close to the cut at 200. Searching for its first three
    // letters makes sure that no beginning of it is left over.
    EXPECT_EQ(
        ReplyParser::excerpt(std::string(180, 'a') + "SECRET" + std::string(100, 'b'), "SECRET").find("SEC"),
        std::string::npos);
}
