// SPDX-FileCopyrightText: 2026 The Quillon authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updates/UpdateFeed.h"

#include "fakes/QtPrinting.h"
#include "fakes/SignedFeed.h"

#include <gmock/gmock.h>

namespace quillon::test {

using namespace Qt::StringLiterals;
namespace {

using ::testing::HasSubstr;

class UpdateFeedTest : public ::testing::Test
{
protected:
    static UpdateFeed read(const QByteArray &text)
    {
        const auto feed = readUpdateFeed(text);
        EXPECT_TRUE(feed) << (feed ? std::string() : feed.error().message.toStdString()) << " in "
                          << text.left(1000).toStdString();
        return feed ? feed.value() : UpdateFeed();
    }
    static void expectRefused(const QByteArray &text, const char *why = "")
    {
        const auto feed = readUpdateFeed(text);
        ASSERT_FALSE(feed) << text.left(1000).toStdString();
        EXPECT_THAT(feed.error().message.toStdString(), HasSubstr(why));
    }
};

TEST_F(UpdateFeedTest, SaysWhichVersionsThereAre)
{
    const UpdateFeed feed = read(feedText(
        feedItem("4.0.1") + feedItem("4.10", "https://pages.example/4.10", "Faster.\nSmaller.") +
            feedItem("4.9"),
        "2025-06-01T12:00:00Z", "<q:expires>2026-06-01T12:00:00Z</q:expires>"));
    EXPECT_EQ(feed.application, u"com.orvandel.Quillon4"_s);
    EXPECT_EQ(feed.issued, QDateTime::fromString(u"2025-06-01T12:00:00Z"_s, Qt::ISODate));
    EXPECT_EQ(feed.expires, QDateTime::fromString(u"2026-06-01T12:00:00Z"_s, Qt::ISODate));
    EXPECT_EQ(feed.releases.size(), 3);
    const auto newest = feed.newest();
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->version.text(), u"4.10"_s);
    EXPECT_EQ(newest->page, QUrl(u"https://pages.example/4.10"_s));
    EXPECT_EQ(newest->notes, u"Faster.\nSmaller."_s);
}

TEST_F(UpdateFeedTest, MayHaveNoVersionAndNoEnd)
{
    const UpdateFeed feed = read(feedText({}));
    EXPECT_FALSE(feed.newest());
    EXPECT_FALSE(feed.expires.isValid());
}

TEST_F(UpdateFeedTest, NotesAreTextWhateverIsInThem)
{
    const auto notesOf = [](const QByteArray &notes) {
        return read(feedText(feedItem("4.1", "https://pages.example/", notes)))
            .newest()
            .value_or(UpdateRelease())
            .notes;
    };
    EXPECT_EQ(notesOf("&lt;b&gt;bold&lt;/b&gt; &amp; more"), u"<b>bold</b> & more"_s);
    EXPECT_EQ(notesOf("<![CDATA[<img src=x>]]>"), u"<img src=x>"_s);
    EXPECT_EQ(notesOf(" \n a \n "), u"a"_s);
    EXPECT_EQ(notesOf(""), QString());
    EXPECT_EQ(notesOf("a&#x202E;b"), u"a\u202Eb"_s);
    EXPECT_EQ(notesOf(QByteArray(60'000, 'x')).size(), 60'000);
}

TEST_F(UpdateFeedTest, PassesOverWhatItDoesNotKnow)
{
    const QByteArray unknown =
        "<generator>x</generator><enclosure url=\"http://evil.example/run\" length=\"1\"/>"
        "<version>9</version><o:version xmlns:o=\"urn:other\"><item/></o:version>"
        "<!-- --><?pi x?>";
    const UpdateFeed feed = read(feedText(
        "<item>" + unknown + "<q:version>4.1</q:version><link>https://pages.example/</link></item>",
        "2025-06-01T12:00:00Z", unknown));
    ASSERT_EQ(feed.releases.size(), 1);
    EXPECT_EQ(feed.releases.first().version.text(), u"4.1"_s);
    read("\xEF\xBB\xBF" + feedText({}));
    // Elements of RSS itself are in no namespace.
    EXPECT_TRUE(read(feedText("<q:item/>")).releases.isEmpty());
}

TEST_F(UpdateFeedTest, IsRefusedWhereItIsNoListOfVersions)
{
    expectRefused({});
    expectRefused(" ");
    expectRefused("{}");
    expectRefused("<html><head/><body>Please log in</body></html>", "not a list");
    expectRefused("<rss/>", "no channel");
    expectRefused("<rss><channel/></rss>");
    expectRefused("<rss><channel/><channel/></rss>");
    expectRefused(feedText({}).replace("<rss ", "<feed ").replace("</rss>", "</feed>"));
    expectRefused(QByteArray(1000, '\0'));
    expectRefused("\xFF\xFE<");
}

TEST_F(UpdateFeedTest, IsRefusedWhereItCanBeUnderstoodInTwoWays)
{
    const QByteArray issued = "2025-06-01T12:00:00Z";
    expectRefused(feedText({}, issued, "<q:issued>2025-06-02T12:00:00Z</q:issued>"), "twice");
    expectRefused(feedText({}, issued, "<q:application>x</q:application>"), "twice");
    const QByteArray expires = "<q:expires>2026-06-01T12:00:00Z</q:expires>";
    expectRefused(feedText({}, issued, expires + expires), "twice");
    expectRefused(feedText(feedItem("4.1</q:version><q:version>4.2")), "twice");
    expectRefused(
        feedText(feedItem("4.1", "https://a.example</link><link>https://b.example")), "twice");
    expectRefused(
        feedText(feedItem("4.1", "https://a.example", "x</description><description>y")), "twice");
    expectRefused(feedText(feedItem("4.1", "https://a.example", "x<b>y</b>")));
    expectRefused(feedText({}).replace("</rss>", "<channel/></rss>"), "second channel");
    expectRefused(feedText({}) + feedText({}));
    expectRefused(feedText({}) + "more");
}

TEST_F(UpdateFeedTest, HasNoDocumentTypeAndSoNoEntities)
{
    const auto withType = [](const QByteArray &type) {
        return feedText(feedItem("4.1", "https://pages.example/", "&a;"))
            .replace("<rss ", type + "\n<rss ");
    };
    expectRefused(withType("<!DOCTYPE rss>"), "document type");
    expectRefused(withType("<!DOCTYPE rss [<!ENTITY a \"x\">]>"), "document type");
    expectRefused(withType("<!DOCTYPE rss [<!ENTITY a SYSTEM \"file:///etc/passwd\">]>"));
    QByteArray bomb = "<!DOCTYPE rss [<!ENTITY z \"zzzzzzzzzz\">";
    QByteArray before = "z";
    for (char name = 'y'; name >= 'a'; --name) {
        bomb += "<!ENTITY " + QByteArray(1, name) + " \"" +
                QByteArray("&" + before + ";").repeated(10) + "\">";
        before = QByteArray(1, name);
    }
    expectRefused(withType(bomb + "]>"));
    expectRefused(feedText(feedItem("4.1", "https://pages.example/", "&a;")));
}

TEST_F(UpdateFeedTest, IsNestedAsDeepAsSomebodyLikes)
{
    const int depth = 20'000;
    const QByteArray nested =
        QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    EXPECT_EQ(read(feedText(nested + feedItem("4.1"))).releases.size(), 1);
    expectRefused(QByteArray("<a>").repeated(depth));
    expectRefused("<rss>" + QByteArray("<channel>").repeated(depth));
}

TEST_F(UpdateFeedTest, NamesOnlyVersionsThatCanBeCompared)
{
    for (const char *version :
        {"", "4.0.0-beta", "04.1", "999999999999.0", "v4.1", "4.1.x", "4 1", "&#x664;.1"}) {
        expectRefused(feedText(feedItem("5.0") + feedItem(version)), "not a version");
    }
    EXPECT_EQ(read(feedText(feedItem("\n 4.1\n "))).releases.size(), 1);
    expectRefused(feedText("<item><link>https://a.example</link></item>"), "not a version");
}

TEST_F(UpdateFeedTest, LeadsToPagesOverHttpsOnly)
{
    for (const char *link :
        {"", "http://pages.example/", "javascript:alert(1)", "file:///etc/passwd",
            "//pages.example", "/new", "https:", "https:///new", "https://", "ftp://pages.example/",
            "appstream:x", "https://user@pages.example/", "https://user:password@pages.example/",
            "data:text/html,x", "https://pages example/", "https://pages.example/a b",
            "HTTP://pages.example/", "javascript:alert(1)//https://pages.example/"}) {
        expectRefused(feedText(feedItem("4.1", link)), "without an https address");
    }
    expectRefused(
        feedText(feedItem("4.1", "https://pages.example/" + QByteArray(5000, 'x'))), "https");
    EXPECT_EQ(read(feedText(feedItem("4.1", "https://pages.example/?a=1&amp;b=2#c")))
                  .releases.first()
                  .page.toString(),
        u"https://pages.example/?a=1&b=2#c"_s);
}

TEST_F(UpdateFeedTest, IsOfAMomentInUtc)
{
    for (const char *issued : {"", "2025-06-01", "2025-06-01T12:00:00", "2025-06-01T12:00:00+02:00",
             "2025-06-01 12:00:00Z", "2025-13-01T12:00:00Z", "2025-06-31T12:00:00Z",
             "2025-06-01T25:00:00Z", "99999-06-01T12:00:00Z", "-025-06-01T12:00:00Z", "yesterday",
             "Sun, 01 Jun 2025 12:00:00 GMT"}) {
        expectRefused(feedText({}, issued), "not a moment");
        expectRefused(feedText({}, "2025-06-01T12:00:00Z",
                          QByteArray("<q:expires>") + issued + "</q:expires>"),
            "not a moment");
    }
}

TEST_F(UpdateFeedTest, ControlCharactersAreNoXml)
{
    expectRefused(feedText(feedItem("4.1", "https://pages.example/", "a&#1;b")));
    expectRefused(feedText(feedItem("4.1", "https://pages.example/",
        "a\x01"
        "b")));
    expectRefused(feedText(feedItem("4.1", "https://pages.example/", "a\xFF\xFE")));
}

} // namespace
} // namespace quillon::test
