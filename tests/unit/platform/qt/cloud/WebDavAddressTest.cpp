// SPDX-FileCopyrightText: 2026 The Quillon authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/cloud/WebDavAddress.h"

#include "fakes/QtPrinting.h"

#include <gmock/gmock.h>

namespace quillon::test {

using namespace Qt::StringLiterals;
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

QStringList candidates(const QString &typed, const QString &user = u"mary"_s)
{
    QStringList texts;
    for (const QUrl &url : webDavCandidates(typed, user)) {
        texts << QString::fromLatin1(url.toEncoded());
    }
    return texts;
}

TEST(WebDavAddressTest, AHostIsSearchedForTheFilesOfTheUser)
{
    for (const QString &typed : {u"cloud.example.org"_s, u"  https://cloud.example.org/ \n"_s,
             u"http://cloud.example.org"_s, u"davs://cloud.example.org"_s,
             u"HTTPS://Cloud.Example.org"_s, u"https://mary:secret@cloud.example.org/?a=b#c"_s}) {
        EXPECT_THAT(candidates(typed),
            ElementsAre(u"https://cloud.example.org/remote.php/dav/files/mary/"_s,
                u"https://cloud.example.org/remote.php/webdav/"_s, u"https://cloud.example.org/"_s))
            << typed.toStdString();
    }
}

TEST(WebDavAddressTest, APageForPeopleLeadsToWhereTheProgramIsInstalled)
{
    for (const QString &typed : {u"https://example.org:8443/nc/apps/files/?dir=/a&fileid=3"_s,
             u"https://example.org:8443/nc/index.php/apps/files"_s,
             u"example.org:8443/nc/index.php/login"_s, u"https://example.org:8443/nc/login"_s,
             u"https://example.org:8443/nc/f/12"_s}) {
        const QStringList found = candidates(typed);
        EXPECT_EQ(found.value(0), u"https://example.org:8443/nc/remote.php/dav/files/mary/"_s);
        EXPECT_EQ(found.value(1), u"https://example.org:8443/nc/remote.php/webdav/"_s);
    }
}

TEST(WebDavAddressTest, AnAddressOfTheFilesIsTakenFirstAndWithItsOwnUser)
{
    EXPECT_EQ(candidates(u"https://example.org/nc/remote.php/dav/files/A%2FB/Docs"_s).value(0),
        u"https://example.org/nc/remote.php/dav/files/A%2FB/"_s);
    EXPECT_THAT(candidates(u"https://example.org/nc/remote.php/webdav"_s),
        ElementsAre(u"https://example.org/nc/remote.php/dav/files/mary/"_s,
            u"https://example.org/nc/remote.php/webdav/"_s));
    EXPECT_EQ(candidates(u"https://example.org/remote.php/dav/files/"_s).value(0),
        u"https://example.org/remote.php/dav/files/mary/"_s);
}

TEST(WebDavAddressTest, APlainFolderIsTakenAsItIsBeforeAnythingElse)
{
    EXPECT_THAT(candidates(u"https://example.org/dav/my%20files"_s),
        ElementsAre(u"https://example.org/dav/my%20files/"_s,
            u"https://example.org/dav/my%20files/remote.php/dav/files/mary/"_s,
            u"https://example.org/dav/my%20files/remote.php/webdav/"_s));
    EXPECT_THAT(candidates(u"https://example.org/dav/f/mine"_s),
        Contains(u"https://example.org/dav/f/mine/"_s))
        << "though it looks like a page for people";
    EXPECT_EQ(candidates(u"https://example.org/dav/apps"_s).value(0),
        u"https://example.org/dav/remote.php/dav/files/mary/"_s);
}

TEST(WebDavAddressTest, AnyUserHasAnAddress)
{
    const auto folder = [](const QString &user) {
        return candidates(u"a.org"_s, user).value(0).mid(QStringLiteral("https://a.org").size());
    };
    EXPECT_EQ(folder(u"mary@example.org"_s), u"/remote.php/dav/files/mary%40example.org/"_s);
    EXPECT_EQ(folder(u"mary ann"_s), u"/remote.php/dav/files/mary%20ann/"_s);
    EXPECT_EQ(folder(u"a/b"_s), u"/remote.php/dav/files/a%2Fb/"_s);
    EXPECT_EQ(folder(u"märy"_s), u"/remote.php/dav/files/m%C3%A4ry/"_s);
    EXPECT_EQ(folder(u"100%"_s), u"/remote.php/dav/files/100%25/"_s);
    EXPECT_EQ(folder(u"a?b#c;d&e+f"_s), u"/remote.php/dav/files/a%3Fb%23c%3Bd%26e%2Bf/"_s);
    EXPECT_EQ(folder(u".."_s), u"/remote.php/webdav/"_s);
    EXPECT_EQ(folder(u""_s), u"/remote.php/webdav/"_s);
}

TEST(WebDavAddressTest, WhatIsNoServerHasNoCandidates)
{
    for (const QString &typed : {u""_s, u"   "_s, u"ftp://example.org"_s, u"file:///etc/passwd"_s,
             u"https://"_s, u"https:///path"_s, u"javascript:alert(1)"_s, u"a b c"_s,
             u"https://a.org:99999/"_s, QString(5000, u'a'), u"//"_s, u"://"_s}) {
        EXPECT_THAT(candidates(typed), IsEmpty()) << typed.left(30).toStdString();
    }
}

TEST(WebDavAddressTest, WithoutEncryptionOnlyThisComputerIsAsked)
{
    EXPECT_EQ(candidates(u"http://localhost:8080/dav"_s).value(0), u"http://localhost:8080/dav/"_s);
    EXPECT_EQ(candidates(u"http://127.0.0.1/dav"_s).value(0), u"http://127.0.0.1/dav/"_s);
    EXPECT_EQ(candidates(u"http://[::1]/dav"_s).value(0), u"http://[::1]/dav/"_s);
    for (const QString &safe : {u"https://a.org"_s, u"http://localhost"_s, u"http://127.8.8.8"_s}) {
        EXPECT_TRUE(isSafeServer(QUrl(safe))) << safe.toStdString();
    }
    for (const QString &unsafe : {u"http://a.org"_s, u"http://localhost.a.org"_s, u"ftp://a.org"_s,
             u"http://127.0.0.1.a.org"_s, u"http://192.168.0.1"_s, u"https:"_s, u""_s}) {
        EXPECT_FALSE(isSafeServer(QUrl(unsafe))) << unsafe.toStdString();
    }
}

TEST(WebDavAddressTest, AServerIsItsSchemeHostAndPort)
{
    const QUrl here(u"https://a.org/x"_s);
    EXPECT_TRUE(isSameServer(here, QUrl(u"https://A.org:443/y"_s)));
    EXPECT_FALSE(isSameServer(here, QUrl(u"http://a.org/x"_s)));
    EXPECT_FALSE(isSameServer(here, QUrl(u"https://a.org:444/x"_s)));
    EXPECT_FALSE(isSameServer(here, QUrl(u"https://b.a.org/x"_s)));
}

TEST(WebDavAddressTest, PartsOfAFolderMayHaveAnyCharacters)
{
    const QUrl root(u"https://a.org/dav/m%2Fx"_s);
    EXPECT_EQ(addressBelow(root, u"Apps/Qui llon ü?#%/"_s).toEncoded(),
        "https://a.org/dav/m%2Fx/Apps/Qui%20llon%20%C3%BC%3F%23%25/");
    EXPECT_EQ(addressBelow(root, u"/"_s).toEncoded(), "https://a.org/dav/m%2Fx/");
    EXPECT_EQ(addressBelow(root, u"../../key"_s).toEncoded(), "https://a.org/dav/m%2Fx/key");
}

} // namespace
} // namespace quillon::test
