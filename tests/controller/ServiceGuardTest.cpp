/*
 * Checks that ServiceGuard::run carries out its steps in order, stops at the first one that
 * throws, traces the failure under the given name and reports whether all steps ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "controller/ServiceGuard.h"
#include "support/HeadlessApp.h"

using controller::ServiceGuard;

TEST(ServiceGuard, AnErrorStopsTheRestAndIsTracedByNameAndMessage) {
    std::string ran;
    testsupport::TraceCapture trace;
    bool all = ServiceGuard::run("share", {
                                              [&] { ran += "a"; },
                                              [&] { throw std::out_of_range("sheet gone"); },
                                              [&] { ran += "c"; },
                                          });
    EXPECT_FALSE(all);
    EXPECT_EQ(ran, "a");
    ASSERT_EQ(trace.lines().size(), 1u);
    // The error's name as the developer reads it, not the compiler's mangled form.
    EXPECT_NE(trace.lines()[0].find("share failed: std::out_of_range: sheet gone"), std::string::npos)
        << trace.lines()[0];

    // An int is not a std::exception and has no message to show, so the trace gives a fixed text.
    // The error still does not leave run().
    EXPECT_FALSE(ServiceGuard::run("post", {[] { throw 42; }}));
    EXPECT_TRUE(trace.contains("post failed: unknown error"));
    EXPECT_TRUE(ServiceGuard::run("fine", {[&] { ran += "b"; }}));
    EXPECT_EQ(ran, "ab");
}
