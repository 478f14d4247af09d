/*
 * Runs single engine events from a table and compares the names of the recorded draws with an
 * expected list, so an extra, lost or reordered draw fails the case. The cases place players and
 * ball, then call the engine methods directly instead of waiting for a frame. Events that must
 * draw nothing are listed too, since a stray draw would shift the later ones. A second test drops
 * the recorder and counts the numbers taken from the seeded match generator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/EngineFixture.h"
#include "kw/utils/RandomSeed.h"

using enginetest::FieldStats;

// Which draws each engine event makes, and from which generator: the sequence both devices of a
// match must repeat.
class DrawsTest : public enginetest::EngineTest {
  protected:
    // With the collision pass off, contacts come from the explicit collided() calls alone. The
    // clock moves to 1000 ms because a stamp taken at 0 ms would not count.
    void SetUp() override {
        EngineTest::SetUp();
        collisions = false;
        advanceMs(1000);
    }
};

TEST_F(DrawsTest, EachEventMakesItsOwnDraws) {
    struct Case {
        const char* event;
        std::function<void()> run;
        std::vector<std::string> draws;
    };
    FieldStats weak;
    weak.strength = 0;
    const Case cases[] = {
        {"a knock on a player free of knocks",
         [&] {
             auto& p = addField({}, 100, 100);
             p.setTackled(nullptr);
         },
         {"knock"}},
        {"a second knock within a light one",
         [&] {
             auto& p = addField({}, 200, 100);
             auto& c = addField(weak, 200, 120, true);
             // A draw of 0.5 gives r = trunc(0.5 * 100 - 50) = 0, so the cause of strength 0 stays
             // weaker and the knock is light. The clear() below drops this draw, leaving the
             // second knock to be judged alone.
             draws->scripted = {0.5};
             p.setTackled(&c);
             draws->clear();
             p.setTackled(&c);
         },
         {}},
        {"two players in contact shove each other",
         [&] {
             auto& p = addField({}, 300, 100);
             auto& q = addField({}, 310, 100, true);
             p.collided(q);
             q.collided(p);
         },
         {"shove", "shove"}},
        {"a clamped player meets another",
         [&] {
             auto& p = addField({}, 10, 300);
             auto& q = addField({}, 20, 300, true);
             p.collidedWall(1, math::Vector2D(0, 0), math::Vector2D(0, 2748));
             p.collided(q);
         },
         {}},
        {"a slide tackle meets a player",
         [&] {
             auto& p = addField({}, 400, 300);
             auto& q = addField({}, 400, 290, true);
             placeBall(400, 100);
             q.tackle(0, -1);
             // Whatever the start of the slide recorded is dropped, so the knock expected here
             // comes from the contact.
             draws->clear();
             p.collided(q);
         },
         {"knock"}},
        {"a loose ball is taken",
         [&] {
             auto& p = addField({}, 500, 300);
             placeBall(500, 310);
             p.collided(*ball);
         },
         {}},
        {"the ball is taken from a farther field player",
         [&] {
             // The holder stands 30 units from the ball and the challenger 10; a nearer holder
             // would keep it without a draw.
             auto& holder = addField({}, 600, 340, true);
             auto& p = addField({}, 600, 300);
             placeBall(600, 310);
             ball->setBallController(&holder);
             p.collided(*ball);
         },
         {"control"}},
        {"the ball is taken from a releasing keeper",
         [&] {
             auto& k = addKeeper(700, 340, 0, true);
             auto& p = addField({}, 700, 300);
             placeBall(700, 310);
             ball->setBallController(&k);
             p.collided(*ball);
         },
         {}},
        {"a fast ball touches a player from afar",
         [&] {
             auto& p = addField({}, 800, 300);
             // At 40 units the ball is beyond the standard box's width of 29.5, so no rebound is
             // drawn; the next case has it at 10.
             placeBall(800, 340);
             ball->velocity().set(0, -2000);
             p.collided(*ball);
         },
         {}},
        {"a fast ball meets a player",
         [&] {
             auto& p = addField({}, 900, 300);
             placeBall(900, 310);
             ball->velocity().set(0, -2000);
             p.collided(*ball);
         },
         {"rebound"}},
        {"a keeper parries",
         [&] {
             auto& k = addKeeper(685, 2688, 0);
             placeBall(690, 2680);
             ball->velocity().set(0, 1500);
             k.collided(*ball);
         },
         {"parry"}},
        {"a keeper wins a slow ball outside his area and punts",
         [&] {
             auto& k = addKeeper(685, 2000, 0);
             // The area spans y from 2548 to 2748, so at y 2000 the keeper has to hit the ball
             // rather than catch it.
             k.catchableArea = platform::Rectangle{385, 2548, 600, 200};
             placeBall(690, 1990);
             draws->scripted = {0.0};
             k.collided(*ball);
         },
         {"hit", "punt"}},
        {"a keeper catches a slow ball in his area",
         [&] {
             auto& k = addKeeper(685, 2700, 0);
             k.catchableArea = platform::Rectangle{385, 2548, 600, 200};
             placeBall(690, 2690);
             k.collided(*ball);
         },
         {}},
        {"a standard pass and a cross",
         [&] {
             auto& p = addField({}, 300, 1000);
             auto& q = addField({}, 300, 700);
             placeBall(300, 990);
             ball->setBallController(&p);
             p.sC()->passTo(&q);
             p.shoot();
             placeBall(300, 990);
             ball->setBallController(&p);
             p.sC()->passTo(&q, "cross");
             // The just-shot state lasts 400 ms, so it has ended before the second shot.
             advanceMs(400);
             p.shoot();
         },
         {}},
        {"a pass into space",
         [&] {
             auto& p = addField({}, 500, 1000);
             auto& q = addField({}, 500, 700);
             placeBall(500, 990);
             ball->setBallController(&p);
             p.sC()->passTo(&q, "in_space");
             p.shoot();
         },
         {"~lead"}},
    };
    for (const Case& c : cases) {
        // Players of earlier cases stay until TearDown, so each case adds its own at other
        // coordinates.
        ball->reset();
        draws->clear();
        c.run();
        EXPECT_EQ(draws->names(), c.draws) << c.event;
    }
}

TEST_F(DrawsTest, SeededDrawsComeFromTheMatchGeneratorInOrder) {
    draws.reset();  // the real generators
    kw::RandomSeed::instance().init(4242);
    kw::RandomSeed copy(4242);
    auto& p = addField({}, 300, 100);
    auto& q = addField({}, 310, 100, true);
    p.collided(q);  // one duel draw
    placeBall(300, 110);
    ball->velocity().set(0, -2000);
    auto& r = addField({}, 300, 120);
    r.collided(*ball);  // one rebound draw
    // The copy skips one number per draw above, so the third numbers agree only if the engine took
    // just as many.
    copy.nextNumber();
    copy.nextNumber();
    EXPECT_EQ(kw::RandomSeed::instance().nextNumber(), copy.nextNumber());
}
