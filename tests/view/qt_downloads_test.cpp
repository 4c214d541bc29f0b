// SPDX-License-Identifier: GPL-3.0-or-later
// Reads of URLs from servers that behave well and badly.
#include <cstdint>
#include <fstream>
#include <future>
#include <gmock/gmock.h>

#include "download_fixture.h"
#include "text/statement.h"

namespace veltrin {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Bytes of which no two stretches are alike.
std::string patternOf(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 1;
  for (char& byte : bytes) {
    state = state * 1664525U + 1013904223U;
    byte = static_cast<char>(state >> 24U);
  }
  return bytes;
}

TEST_F(ScriptedDownloadTest, GivesABodyWithALength) {
  const Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");

  ASSERT_TRUE(ends(told));
  EXPECT_EQ(bodyOf(*told.end), "hello");
  EXPECT_EQ(told.end->PropertyName, "file");
  EXPECT_EQ(told.end->BytesRead, 5);
  EXPECT_EQ(told.end->BytesMax, 5);
  EXPECT_EQ(told.end->arrived, 5);
}

TEST_F(ScriptedDownloadTest, TellsOfBytesUnderWay) {
  const Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello");

  ASSERT_TRUE(until([&] { return !told.progress.empty(); }));
  EXPECT_EQ(told.progress[0].PropertyName, "file");
  EXPECT_EQ(told.progress[0].BytesRead, 5);
  EXPECT_EQ(told.progress[0].BytesMax, 10);
  EXPECT_EQ(told.progress[0].arrived, 5);
  EXPECT_THAT(told.progress[0].Value, IsEmpty());

  peer.say("world");
  ASSERT_TRUE(ends(told));
  ASSERT_THAT(told.progress, SizeIs(2));
  EXPECT_EQ(told.progress[1].BytesRead, 10);
}

TEST_F(ScriptedDownloadTest, TellsWhatCameTogetherAsOne) {
  ask();
  const Peer peer = nextPeer();
  peer.say("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
  const std::string body(1000, 'x');
  for (int i = 0; i < 100; ++i) peer.say(body);

  ASSERT_TRUE(until([&] { return !told.progress.empty(); }));
  EXPECT_EQ(told.progress[0].BytesRead, 100000);
}

TEST_F(ScriptedDownloadTest, AsksForABodyThatNobodyPacksOrKeeps) {
  ask("/a%20file?x=1&y=%C3%B6#part");
  Peer peer = nextPeer();

  const std::string host = "127.0.0.1:" + std::to_string(endpoint.port());
  EXPECT_EQ(peer.heard(),
            "GET /a%20file?x=1&y=%C3%B6 HTTP/1.1\r\n"
            "Host: " +
                host +
                "\r\n"
                "User-Agent: Veltrin\r\n"
                "Accept: */*\r\n"
                "Accept-Encoding: identity\r\n"
                "Cache-Control: no-cache\r\n"
                "Pragma: no-cache\r\n"
                "Connection: close\r\n\r\n");
}

TEST_F(ScriptedDownloadTest, AsksForTheRootOfAHostWithoutAPath) {
  ask("?x");
  EXPECT_THAT(nextPeer().heard(), StartsWith("GET /?x HTTP/1.1\r\n"));
}

TEST_F(ScriptedDownloadTest, EncodesWhatAUrlMayNotHold) {
  ask("/a b\r\nX: y\xC3\xB6");
  EXPECT_THAT(nextPeer().heard(), StartsWith("GET /a%20b%0D%0AX:%20y%C3%B6 HTTP/1.1\r\n"));
}

TEST_F(ScriptedDownloadTest, TellsNobodyTheUserOfAUrl) {
  asked = read("http://user:secret@127.0.0.1:" + std::to_string(endpoint.port()) + "/", told);
  EXPECT_THAT(nextPeer().heard(), Not(HasSubstr("user")));
}

TEST_F(ScriptedDownloadTest, GivesABodyWithoutALengthAtTheEndOfTheConnection) {
  Peer peer = answered("HTTP/1.1 200 OK\r\n\r\nhello");
  ASSERT_TRUE(until([&] { return !told.progress.empty(); }));
  EXPECT_EQ(told.progress[0].BytesMax, 0);
  EXPECT_FALSE(told.end.has_value());

  peer.close();
  ASSERT_TRUE(ends(told));
  EXPECT_EQ(bodyOf(*told.end), "hello");
  EXPECT_EQ(told.end->BytesMax, 5);
}

TEST_F(ScriptedDownloadTest, GivesAChunkedBody) {
  const Peer peer = answered(
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
      "5\r\nhello\r\n");
  ASSERT_TRUE(until([&] { return !told.progress.empty(); }));
  EXPECT_EQ(told.progress[0].BytesMax, 0);

  peer.say("6;name=value\r\n world\r\n0\r\n\r\n");
  ASSERT_TRUE(ends(told));
  EXPECT_EQ(bodyOf(*told.end), "hello world");
  EXPECT_EQ(told.end->BytesMax, 11);
}

TEST_F(ScriptedDownloadTest, FailsForAChunkedBodyThatBreaksOff) {
  Peer peer = answered("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n");
  peer.close();
  EXPECT_TRUE(fails(told, 5));
}

TEST_F(ScriptedDownloadTest, TakesABodyAsItIsPacked) {
  const std::string packed("\x1F\x8B\x08\x00no gzip at all", 18);
  const Peer peer =
      answered("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 18\r\n\r\n" + packed);

  ASSERT_TRUE(ends(told));
  EXPECT_EQ(bodyOf(*told.end), packed);
}

TEST_F(ScriptedDownloadTest, GivesABodyOfManyPiecesToTheBit) {
  const std::string body = patternOf(5'000'001);
  ask();
  const Peer peer = nextPeer();
  peer.say("HTTP/1.1 200 OK\r\nContent-Length: 5000001\r\n\r\n");
  ASSERT_TRUE(sayAll(peer, body));

  ASSERT_TRUE(ends(told));
  EXPECT_TRUE(bodyOf(*told.end) == body);
  EXPECT_THAT(told.end->Value, SizeIs(5));
  std::int64_t before = 0;
  for (const AsyncProperty& progress : told.progress) {
    EXPECT_GT(progress.arrived, before);
    EXPECT_EQ(progress.BytesMax, 5000001);
    before = progress.arrived;
  }
  EXPECT_EQ(before, 5000001);
}

TEST_F(ScriptedDownloadTest, PassesOverWhatStandsBehindTheBody) {
  const Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello world");

  ASSERT_TRUE(ends(told));
  EXPECT_EQ(bodyOf(*told.end), "hello");
}

TEST_F(ScriptedDownloadTest, EndsTheConnectionWithTheBody) {
  Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
  EXPECT_TRUE(until([&] { return peer.hasEnded(); }));
}

TEST_F(ScriptedDownloadTest, GivesNothingForAnEmptyBody) {
  const Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  EXPECT_TRUE(fails(told));
  EXPECT_THAT(told.progress, IsEmpty());
}

TEST_F(ScriptedDownloadTest, GivesNothingForAnEmptyBodyWithoutALength) {
  Peer peer = answered("HTTP/1.1 200 OK\r\n\r\n");
  peer.close();
  EXPECT_TRUE(fails(told));
}

TEST_F(ScriptedDownloadTest, FailsForAnAnswerThatTellsOfAnErrorAndWaitsForNoMoreOfIt) {
  Peer peer = answered("HTTP/1.1 404 Not Found\r\nContent-Length: 1000\r\n\r\nnot found");
  EXPECT_TRUE(fails(told));
  EXPECT_THAT(told.progress, IsEmpty());
  EXPECT_TRUE(peer.hasEnded());
}

TEST_F(ScriptedDownloadTest, FailsForAResetInMidBody) {
  Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello");
  ASSERT_TRUE(until([&] { return !told.progress.empty(); }));
  peer.reset();
  EXPECT_TRUE(fails(told, 5));
}

TEST_F(ScriptedDownloadTest, FailsForABodyOfLessThanItsLength) {
  Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello");
  peer.close();
  EXPECT_TRUE(fails(told, 5));
}

TEST_F(ScriptedDownloadTest, FailsForAnEndWithoutAnAnswer) {
  ask();
  nextPeer().close();
  EXPECT_TRUE(fails(told));
}

TEST_F(ScriptedDownloadTest, FailsForAHeadThatBreaksOff) {
  Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Le");
  peer.close();
  EXPECT_TRUE(fails(told));
}

TEST_F(ScriptedDownloadTest, FailsForAnotherLanguage) {
  const Peer peer = answered("220 mail.example ESMTP\r\n");
  EXPECT_TRUE(fails(told));
}

TEST_F(ScriptedDownloadTest, FailsForAHeadWithoutAnEnd) {
  ask();
  Peer peer = nextPeer();
  peer.say("HTTP/1.1 200 OK\r\n");
  const std::string field = "X: " + std::string(997, 'x') + "\r\n";
  std::size_t said = 0;
  ASSERT_TRUE(until([&] {
    for (int i = 0; i < 100; ++i) said += peer.say(field);
    return told.end.has_value();
  }));

  EXPECT_TRUE(fails(told));
  EXPECT_TRUE(peer.hasEnded());
  // What the system holds of a connection is some megabytes.
  EXPECT_LT(said, 32U << 20U);
}

TEST_F(ScriptedDownloadTest, FailsForALineWithoutAnEnd) {
  ask();
  const Peer peer = nextPeer();
  peer.say("HTTP/1.1 200 ");
  const std::string more(100000, 'x');
  ASSERT_TRUE(until([&] {
    peer.say(more);
    return told.end.has_value();
  }));

  EXPECT_TRUE(fails(told));
}

std::int64_t bytesOfAddressSpace() {
  std::int64_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

TEST_F(ScriptedDownloadTest, TakesNoMemoryForWhatHasNotCome) {
  const std::int64_t before = bytesOfAddressSpace();
  Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Length: 5000000000\r\n\r\nhello");

  ASSERT_TRUE(until([&] { return !told.progress.empty(); }));
  EXPECT_EQ(told.progress[0].BytesMax, 2147483647);
  EXPECT_LT(bytesOfAddressSpace() - before, std::int64_t{1} << 30);

  peer.close();
  EXPECT_TRUE(fails(told, 5));
}

TEST_F(ScriptedDownloadTest, WaitsForASilentServerAndEndsTheConnectionWhenItIsGivenUp) {
  ask();
  Peer peer = nextPeer();
  QTest::qWait(50);
  EXPECT_FALSE(told.end.has_value());
  EXPECT_FALSE(peer.hasEnded());

  asked.reset();

  EXPECT_TRUE(peer.hasEnded());
  QTest::qWait(5);
  EXPECT_FALSE(told.end.has_value());
}

TEST_F(ScriptedDownloadTest, EndsTheConnectionWhenItIsGivenUpInMidBody) {
  Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello");
  ASSERT_TRUE(until([&] { return !told.progress.empty(); }));

  asked.reset();

  EXPECT_TRUE(peer.hasEnded());
}

TEST_F(ScriptedDownloadTest, TellsNothingOnceItIsGivenUp) {
  const Peer peer = answered("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");

  asked.reset();
  QTest::qWait(20);

  EXPECT_THAT(told.progress, IsEmpty());
  EXPECT_FALSE(told.end.has_value());
}

TEST_F(ScriptedDownloadTest, MayBeDestroyedByItsOwnProgress) {
  asked = downloads.AsyncRead(
      url(), kAsyncTypeByteArray, "file", kAsyncReadForceUpdate,
      {[&](const AsyncProperty&) { asked.reset(); }, [&](const AsyncProperty&) { ++told.ends; }});
  Peer peer = nextPeer();
  peer.say("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");

  EXPECT_TRUE(until([&] { return asked == nullptr; }));
  QTest::qWait(5);
  EXPECT_EQ(told.ends, 0);
  EXPECT_TRUE(peer.hasEnded());
}

TEST_F(ScriptedDownloadTest, MayBeDestroyedByItsOwnEnd) {
  asked = downloads.AsyncRead(url(), kAsyncTypeByteArray, "file", kAsyncReadForceUpdate,
                              {{}, [&](const AsyncProperty&) { asked.reset(); }});
  nextPeer().say("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");

  EXPECT_TRUE(until([&] { return asked == nullptr; }));
}

TEST_F(ScriptedDownloadTest, GoesOnWhileItsOwnProgressPumps) {
  bool hasPumped = false;
  Peer peer{Descriptor()};
  asked = downloads.AsyncRead(url(), kAsyncTypeByteArray, "file", kAsyncReadForceUpdate,
                              {[&](const AsyncProperty& property) {
                                 told.progress.push_back(property);
                                 if (std::exchange(hasPumped, true)) return;
                                 peer.say("world");
                                 EXPECT_TRUE(until([&] { return told.end.has_value(); }));
                               },
                               [&](AsyncProperty property) { told.end = std::move(property); }});
  peer = nextPeer();
  peer.say("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello");

  ASSERT_TRUE(until([&] { return told.end.has_value(); }));
  EXPECT_EQ(bodyOf(*told.end), "helloworld");
  EXPECT_THAT(told.progress, SizeIs(2));
}

TEST_F(ScriptedDownloadTest, RunsBesideOthersOfTheSameName) {
  Told second;
  ask("/first");
  Peer firstPeer = nextPeer();
  const auto alsoAsked = read(url("/second"), second);
  Peer secondPeer = nextPeer();
  EXPECT_THAT(secondPeer.heard(), StartsWith("GET /second "));

  secondPeer.say("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecond");
  ASSERT_TRUE(ends(second));
  firstPeer.say("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfirst");
  ASSERT_TRUE(ends(told));

  EXPECT_EQ(bodyOf(*second.end), "second");
  EXPECT_EQ(bodyOf(*told.end), "first");
}

TEST_F(ScriptedDownloadTest, OutlivesItsDownloads) {
  auto others = std::make_unique<QtDownloads>();
  asked = others->AsyncRead(url(), kAsyncTypeByteArray, "file", kAsyncReadForceUpdate,
                            {{}, [&](AsyncProperty property) { told.end = std::move(property); }});
  others.reset();
  nextPeer().say("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");

  ASSERT_TRUE(until([&] { return told.end.has_value(); }));
  EXPECT_EQ(bodyOf(*told.end), "hello");
}

TEST_F(DownloadTest, FailsWhereNobodyListens) {
  Told told;
  const auto asked = read("http://127.0.0.1:" + std::to_string(closedPort()) + "/", told);
  EXPECT_EQ(told.ends, 0) << "nothing is told from within a call";
  EXPECT_TRUE(fails(told));
}

TEST_F(DownloadTest, FailsForAHostThatThereIsNot) {
  downloads = QtDownloads([](const std::string&) { return std::vector<std::string>(); });
  Told told;
  const auto asked = read("http://nowhere.example/", told);
  EXPECT_EQ(told.ends, 0) << "nothing is told from within a call";
  EXPECT_TRUE(fails(told));
}

TEST_F(DownloadTest, LooksUpTheHostOfAUrlInItsEncodedForm) {
  auto host = std::make_shared<std::promise<std::string>>();
  downloads = QtDownloads([host](const std::string& name) {
    host->set_value(name);
    return std::vector<std::string>();
  });
  Told told;
  const auto asked = read(
      "http://b\xC3\xBC"
      "cher.example/",
      told);

  EXPECT_EQ(host->get_future().get(), "xn--bcher-kva.example");
}

TEST_F(DownloadTest, LooksUpAnAddressWithoutItsBrackets) {
  auto host = std::make_shared<std::promise<std::string>>();
  downloads = QtDownloads([host](const std::string& name) {
    host->set_value(name);
    return std::vector<std::string>();
  });
  Told told;
  const auto asked = read("http://[2001:db8::1]:8080/", told);

  EXPECT_EQ(host->get_future().get(), "2001:db8::1");
}

TEST_F(DownloadTest, WaitsForNobodyWhoLooksUpAHost) {
  auto release = std::make_shared<std::promise<void>>();
  auto released = std::make_shared<std::shared_future<void>>(release->get_future());
  {
    QtDownloads slow([released](const std::string&) {
      released->wait();
      return std::vector<std::string>{"127.0.0.1"};
    });
    const auto asked = slow.AsyncRead("http://slow.example/", kAsyncTypeByteArray, "file",
                                      kAsyncReadForceUpdate, {});
  }
  release->set_value();
}

TEST_F(DownloadTest, IsGivenUpWhileItConnects) {
  const SilentEndpoint silent;
  Told told;
  auto asked = read("http://127.0.0.1:" + std::to_string(silent.port()) + "/", told);
  QTest::qWait(20);

  asked.reset();
  QTest::qWait(0);
  EXPECT_EQ(told.ends, 0);
}

class NoUrlTest : public DownloadTest, public testing::WithParamInterface<std::string> {
 protected:
  // The text as far as a description shows it.
  static std::string shown() { return GetParam().substr(0, GetParam().find('\0')); }
};

TEST_P(NoUrlTest, IsRefused) {
  Told told;
  try {
    static_cast<void>(read(GetParam(), told));
    FAIL() << "no failure";
  } catch (const StatementFailed& failure) {
    EXPECT_EQ(failure.number(), 5);
    const std::string description = failure.what();
    EXPECT_EQ(description, GetParam().empty()
                               ? "The URL is empty"
                               : "This is no URL of http or https with a host: " + shown());
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, NoUrlTest,
                         testing::Values("", "127.0.0.1", "www.example.com/file", "http://",
                                         "http:///file", "https:file", "ftp://127.0.0.1/file",
                                         "file:///etc/hostname", "http://[::1/", "nonsense",
                                         std::string("http://127.0.0.1/\0x", 19)));

}  // namespace
}  // namespace veltrin
