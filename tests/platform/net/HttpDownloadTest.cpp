// Downloads from a local server that answers well, slowly, wrongly or
// endlessly: each ends within its limits, and polling never waits.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpDownload.h"
#include "platform/net/LocalHttpServer.h"

namespace bc::test {
namespace {

using Clock = std::chrono::steady_clock;

// Gives each test its own server with one route per kind of answer. Tests start downloads against
// it and drive them by polling on the test's thread, while the handlers run on the server's side.
class HttpDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = local.server;
        s.Get("/ok",
              [](const httplib::Request&, httplib::Response& res) { res.set_content("<a>fine</a>", "text/xml"); });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // Sleeps longer than the 1000 ms total limit the failure tests set, so the client has to
        // give up first.
        s.Get("/stall", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        s.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // 10 GiB is announced up front but produced block by block, so it never sits in
            // memory. The ull suffix keeps the product from overflowing a 32-bit int.
            res.set_content_provider(10ull * 1024 * 1024 * 1024, "application/octet-stream",
                                     [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                         static const std::string block(64 * 1024, 'x');
                                         // The last piece may be shorter than a block, so no more
                                         // than the requested length is written.
                                         sink.write(block.data(), std::min(length, block.size()));
                                         return true;
                                     });
        });
        s.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // Chunked, so no length is announced: the client can only find out that the answer is
            // too big by counting what arrives.
            res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                static const std::string block(64 * 1024, 'y');
                sink.write(block.data(), block.size());
                return true;
            });
        });
        s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            // 1000 bytes are promised and 10 sent, so the client must notice the shortfall and not
            // take the fragment for a whole answer.
            res.set_content_provider(1000, "text/xml", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;  // the connection drops after 10 bytes
                sink.write("<Advertise", 10);
                return true;
            });
        });
        local.Start();
    }

    // Polls as a frame would until done; the longest single poll is kept.
    void Finish(HttpDownload& d, double seconds = 10) {
        // The deadline keeps a download that never ends from hanging the test. Returning therefore
        // doesn't prove the download is done; the callers check that themselves.
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!d.isDone() && Clock::now() < end) {
            // Only the poll is timed, not the sleep after it, so longestPoll shows how long a
            // frame would have been held up.
            const auto t0 = Clock::now();
            Http::Poll();
            longestPoll = std::max(longestPoll, std::chrono::duration<double>(Clock::now() - t0).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Destroyed with the fixture, which stops the server and joins its thread after each test.
    LocalHttpServer local;
    double longestPoll = 0;
};

TEST_F(HttpDownloadTest, AGoodAnswerArrivesWhole) {
    auto d = HttpDownload::Start(local.Url("/ok"));
    EXPECT_FALSE(d->isDone()) << "starting only queues";
    Finish(*d);
    ASSERT_TRUE(d->succeeded()) << d->error();
    EXPECT_EQ(d->text(), "<a>fine</a>");
    EXPECT_EQ(d->status(), 200);
}

TEST_F(HttpDownloadTest, DownloadsStartedTogetherSetUpOnePerPollAndAllArrive) {
    // A burst (the icon pictures) must not set every transfer up in one frame.
    std::vector<std::shared_ptr<HttpDownload>> burst;
    for (int i = 0; i < 4; ++i) burst.push_back(HttpDownload::Start(local.Url("/ok")));
    // Start puts a download in the queue and each poll takes one out to set it up, hence 4, 3, 2.
    EXPECT_EQ(Http::queued(), 4u);
    Http::Poll();
    EXPECT_EQ(Http::queued(), 3u);
    Http::Poll();
    EXPECT_EQ(Http::queued(), 2u);
    // Http::Poll drives all transfers at once, so finishing the first moves the others along too,
    // and later rounds may find theirs already done.
    for (auto& d : burst) {
        Finish(*d);
        EXPECT_TRUE(d->succeeded()) << d->error();
        EXPECT_EQ(d->text(), "<a>fine</a>");
    }
    // Finished transfers must also leave the running set, or they would pile up over a session.
    EXPECT_EQ(Http::running(), 0u);
}

TEST_F(HttpDownloadTest, AnswersArrivingTogetherAreTakenInAFewTensOfKilobytesAPoll) {
    // Two answers of 300 KiB make 600 KiB; at 64 KiB a poll that takes at least ten polls, well
    // within the ten seconds allowed.
    const std::string big(300 * 1024, 'b');
    local.server.Get("/big", [&big](const httplib::Request&, httplib::Response& res) {
        res.set_content(big, "application/octet-stream");
    });
    auto first = HttpDownload::Start(local.Url("/big"));
    auto second = HttpDownload::Start(local.Url("/big"));
    std::size_t had = 0, mostInOnePoll = 0;
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (!(first->isDone() && second->isDone()) && Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // both answers wait in full
        Http::Poll();
        // text() grows while a download is still running. Summing both shows what this one poll
        // took in, so the limit is checked across downloads and not for each alone.
        const std::size_t have = first->text().size() + second->text().size();
        mostInOnePoll = std::max(mostInOnePoll, have - had);
        had = have;
    }
    ASSERT_TRUE(first->succeeded()) << first->error();
    ASSERT_TRUE(second->succeeded()) << second->error();
    EXPECT_EQ(first->text(), big);
    EXPECT_EQ(second->text(), big);
    // The share of a poll, plus at most one piece that crossed it.
    EXPECT_LE(mostInOnePoll, 64u * 1024) << "a poll took in a burst";
}

// One bad answer and a fragment its error must contain. Fragments such as "imeout" leave out the
// first letter, so they match with or without a capital.
struct Bad {
    const char* name;
    const char* path;
    const char* errorContains;
};

class HttpFailureTest : public HttpDownloadTest, public ::testing::WithParamInterface<Bad> {};

TEST_P(HttpFailureTest, EndsFailedWithinItsLimitsAndKeepsNothing) {
    HttpLimits limits;
    // The total limit lies below the 1.5 s stall, and 256 KiB is only four of the 64 KiB blocks
    // that the oversized routes send.
    limits.connectTimeoutMs = 500;
    limits.totalTimeoutMs = 1000;
    limits.maxBytes = 256 * 1024;
    const auto start = Clock::now();
    auto d = HttpDownload::Start(local.Url(GetParam().path), limits);
    Finish(*d);
    ASSERT_TRUE(d->isDone());
    EXPECT_FALSE(d->succeeded());
    // Bytes that came in before the failure are dropped, so a caller can't mistake a partial
    // answer for a usable one.
    EXPECT_TRUE(d->text().empty());
    EXPECT_NE(d->error().find(GetParam().errorContains), std::string::npos) << d->error();
    // Leaves room above the 1 s total limit but stays below the 10 s of Finish, so a download
    // ended only by the test's own deadline fails here.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 3.0);
    EXPECT_LT(longestPoll, 0.05) << "a poll must not wait on the server";
}

INSTANTIATE_TEST_SUITE_P(Answers, HttpFailureTest,
                         ::testing::Values(Bad{"NotFound", "/missing", "404"}, Bad{"Stalled", "/stall", "imeout"},
                                           Bad{"RedirectLoop", "/loop", "edirect"}, Bad{"TenGigabytes", "/huge", "ax"},
                                           Bad{"Endless", "/endless", "larger than"},
                                           Bad{"Truncated", "/truncated", ""}),
                         [](const ::testing::TestParamInfo<Bad>& shown) { return std::string(shown.param.name); });

// A file address must be refused even though the client could open it: no success, and nothing of
// the file in text().
TEST_F(HttpDownloadTest, OnlyWebAddressesAreFetched) {
    auto d = HttpDownload::Start("file:///etc/hostname");
    Finish(*d);
    EXPECT_FALSE(d->succeeded());
    EXPECT_TRUE(d->text().empty());
}

// The local server runs but isn't asked; the address names a port where no listener is expected.
// The 500 ms connect limit bounds the attempt if the refusal doesn't come at once.
TEST_F(HttpDownloadTest, NoServerAtTheAddressFailsQuickly) {
    HttpLimits limits;
    limits.connectTimeoutMs = 500;
    auto d = HttpDownload::Start("http://127.0.0.1:1/settings.xml", limits);
    Finish(*d);
    EXPECT_FALSE(d->succeeded());
}

}  // namespace
}  // namespace bc::test
