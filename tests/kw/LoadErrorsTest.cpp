/*
 * Pins the texts and flags of the load errors, how the error manager treats two of them, and what
 * loading events carry. The first test runs a table of error objects through their common base
 * class. The second installs a manager with a capturing log callback, hands it errors and removes
 * it again, because the manager is shared by the whole process. The last builds events directly
 * and reads back what went in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kw/errors/CorruptedFileError.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/errors/ExpiredError.h"
#include "kw/errors/HTTPResourceLoadError.h"
#include "kw/errors/JSONDecodeError.h"
#include "kw/errors/ResourceLoadError.h"
#include "kw/errors/TimeoutError.h"
#include "kw/events/error/TimeoutErrorEvent.h"
#include "kw/events/net/LoadingEvent.h"
#include "platform/events/Event.h"

TEST(LoadErrors, LogTextsUserTextsAndFlags) {
    // The HTTP case gets this event by pointer, and the type named at the end of its log text is
    // the event's own. Cases built with a null event end in "None" instead. Declared before the
    // table, it outlives the errors that refer to it.
    platform::Event status("httpStatus", 404);
    struct Case {
        std::unique_ptr<kw::BaseError> error;
        std::string errorLog, userMessage;
        bool panel, doLog;
    } cases[] = {
        {std::make_unique<kw::ExpiredError>(), "kw::ExpiredError : FB session expired",
         "Sorry, your facebook session has expired, try to reload", true, false},
        {std::make_unique<kw::JSONDecodeError>(), "kw::JSONDecodeError : JSON decode error : unknown",
         "Some glitch occurred with our servers", true, true},
        {std::make_unique<kw::JSONDecodeError>("bad"), "kw::JSONDecodeError : JSON decode error : bad",
         "Some glitch occurred with our servers", true, true},
        {std::make_unique<kw::TimeoutError>("request u has been timeouted", false),
         "kw::TimeoutError :  request u has been timeouted",
         "Sorry, our server response was too long, try to reload", false, true},
        {std::make_unique<kw::ResourceLoadError>("f"),
         "kw::ResourceLoadError : Connection lost, failed to load resource: f Type: None",
         "Sorry, cannot reach our servers", true, true},
        {std::make_unique<kw::HTTPResourceLoadError>("f", &status, 404),
         "kw::HTTPResourceLoadError : Connection lost, failed to load resource: f Status : 404 Type: "
         "httpStatus",
         "Sorry, cannot reach our servers", true, true},
        {std::make_unique<kw::CorruptedFileError>("atlas.png", 73, nullptr, false),
         "kw::CorruptedFileError :   atlas.png file is corrupted. File size : 73. Base error type: None",
         "Sorry, there was a glitch on our servers", false, true},
    };
    for (auto& c : cases) {
        // All rows share the expectations below, so the trace tells which error failed.
        SCOPED_TRACE(c.errorLog);
        EXPECT_EQ(c.error->ErrorLog(), c.errorLog);
        EXPECT_EQ(c.error->userMessage(), c.userMessage);
        EXPECT_EQ(c.error->showDPanel(), c.panel);
        EXPECT_TRUE(c.error->showReloadButton());
        EXPECT_EQ(c.error->doLog(), c.doLog);
    }
}

TEST(LoadErrors, AnExpiredSessionIsNeverLoggedToTheServer) {
    // Drops a manager that an earlier test may have left, so that the one installed next is the
    // one under test.
    kw::ErrorsManager::uninstall();
    kw::ErrorsManager::initialize(std::make_unique<kw::ErrorsManager>());
    std::vector<std::string> logged;
    // The callback refers to a local vector, so nothing may be logged through it after this test
    // returns.
    kw::ErrorsManager::setServerLog([&](const std::string& t, bool) { logged.push_back(t); });
    kw::ExpiredError expired;
    EXPECT_NO_THROW(kw::ErrorsManager::instance().handleError(expired, true, false));
    EXPECT_TRUE(logged.empty());
    kw::JSONDecodeError decode;
    // Logging comes before the throw: the call leaves by an exception, yet the text is in the
    // vector.
    EXPECT_THROW(kw::ErrorsManager::instance().handleError(decode, true, true), kw::BaseError);
    EXPECT_EQ(logged.size(), 1u);
    kw::ErrorsManager::uninstall();
}

TEST(LoadEvents, CarryWhatTheyWereBuiltWith) {
    kw::LoadingEvent e(nullptr, kw::LoadingEvent::LM_FAIL, true, true);
    auto copy = e.clone();
    EXPECT_EQ(copy.type(), "loadingManFail");
    EXPECT_TRUE(copy.bubbles());
    EXPECT_TRUE(copy.cancelable());
    // The capital L belongs to the value; the other three loading types start in lower case.
    EXPECT_STREQ(kw::LoadingEvent::LM_SUCCESS, "LoadingManSuccess");
    EXPECT_STREQ(kw::LoadingEvent::LOADER_SUCCESS, "loaderLoadingSuccess");
    EXPECT_STREQ(kw::LoadingEvent::LOADER_FAIL, "loaderLoadingFail");
    kw::TimeoutErrorEvent t("request x has been timeouted");
    EXPECT_EQ(t.type(), "timeout_error");
    EXPECT_EQ(t.text(), "request x has been timeouted");
}
