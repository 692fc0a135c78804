// SPDX-FileCopyrightText: 2026 The Quillon authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "networks/ExternalIPAddress.h"

#include "base/SettingsKeys.h"
#include "fakes/FakeHttpClient.h"
#include "fakes/FakeSettingsStore.h"
#include "fakes/LogCapture.h"
#include "fakes/QtPrinting.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gmock/gmock.h>

#include <optional>

namespace quillon::test {

using namespace Qt::StringLiterals;
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class ExternalIPAddressTest : public ::testing::Test
{
protected:
    ExternalIPAddressTest() { settings.set(keys::externalIPAddress, u"198.51.100.1"_s); }

    /// The service answers so, the address is asked for, and the answer arrives.
    void ask(const QByteArray &body, int status = 200)
    {
        web.serve(question, body, status);
        address->updateExternalIPAddress(true);
        scheduler.runPending();
    }

    QVariant stored() const { return settings.get(keys::externalIPAddress); }
    static std::string loggedOnce()
    {
        const QStringList lines = LogCapture::taken();
        return lines.size() == 1 ? lines.first().toStdString()
                                 : std::to_string(lines.size()) + " lines";
    }

    const QUrl question{u"https://address.example/?format=json"_s};
    const QString unknown = u"Unknown..."_s;
    LogCapture log;
    FakeScheduler scheduler;
    FakeSettingsStore settings{scheduler};
    FakeHttpClient web{scheduler};
    std::optional<ExternalIPAddress> address{
        std::in_place, web, settings, QUrl(u"https://address.example"_s)};
};

TEST_F(ExternalIPAddressTest, KeepsTheAddressThatTheServiceNames)
{
    ask(R"({"ip":"203.0.113.7"})");
    EXPECT_EQ(stored(), u"203.0.113.7"_s);
    EXPECT_THAT(web.requests(), ElementsAre(question));
    EXPECT_THAT(LogCapture::taken(), IsEmpty());
}

TEST_F(ExternalIPAddressTest, FlushesTheSettingsAfterTheAddress)
{
    settings.clearJournal();
    ask(R"({"ip":"203.0.113.7"})");
    EXPECT_EQ(settings.journal(), QStringList({u"set externalIPAddress"_s, u"synchronize"_s}));
}

TEST_F(ExternalIPAddressTest, AsksTheRootOfTheServiceOnly)
{
    address.emplace(
        web, settings, QUrl(u"https://somebody:secret@address.example:8443/other?query=1#part"_s));
    address->updateExternalIPAddress(true);
    EXPECT_THAT(web.requests(), ElementsAre(QUrl(u"https://address.example:8443/?format=json"_s)));
}

TEST_F(ExternalIPAddressTest, IsNotFetchedUnaskedWhileTheSettingIsOff)
{
    address->updateExternalIPAddress(false);
    EXPECT_THAT(web.requests(), IsEmpty());
    settings.setBool(keys::shouldUpdateExternalIP, false);
    address->updateExternalIPAddress(false);
    EXPECT_THAT(web.requests(), IsEmpty());
}

TEST_F(ExternalIPAddressTest, IsFetchedWhenThePersonAsksThoughTheSettingIsOff)
{
    settings.setBool(keys::shouldUpdateExternalIP, false);
    ask(R"({"ip":"203.0.113.7"})");
    EXPECT_EQ(stored(), u"203.0.113.7"_s);
}

TEST_F(ExternalIPAddressTest, IsFetchedUnaskedWhileTheSettingIsOn)
{
    settings.setBool(keys::shouldUpdateExternalIP, true);
    web.serve(question, R"({"ip":"203.0.113.7"})");
    address->updateExternalIPAddress(false);
    scheduler.runPending();
    EXPECT_EQ(stored(), u"203.0.113.7"_s);
}

TEST_F(ExternalIPAddressTest, ReadsTheSettingAnewEachTime)
{
    settings.setBool(keys::shouldUpdateExternalIP, true);
    address->updateExternalIPAddress(false);
    settings.setBool(keys::shouldUpdateExternalIP, false);
    address->updateExternalIPAddress(false);
    EXPECT_EQ(web.requests().size(), 1);
}

TEST_F(ExternalIPAddressTest, IsBeingLookedUpUntilTheLastAnswerHasCome)
{
    QStringList told;
    QObject::connect(&*address, &ExternalIPAddress::lookUpBegan, [&] { told.append(u"began"_s); });
    QObject::connect(&*address, &ExternalIPAddress::lookUpEnded,
        [&] { told.append(u"ended with %1"_s.arg(stored().toString())); });
    EXPECT_FALSE(address->isLookingUp());
    address->updateExternalIPAddress(true);
    const auto first = web.last();
    address->updateExternalIPAddress(true);
    web.deliver(web.last(), R"({"ip":"203.0.113.8"})");
    web.finish(web.last());
    scheduler.runPending();
    EXPECT_TRUE(address->isLookingUp()) << "the other one is still under way";
    web.deliver(first, R"({"ip":"203.0.113.7"})");
    web.finish(first);
    scheduler.runPending();
    EXPECT_FALSE(address->isLookingUp());
    EXPECT_EQ(told, (QStringList{u"began"_s, u"began"_s, u"ended with 203.0.113.8"_s,
                        u"ended with 203.0.113.7"_s}));
}

TEST_F(ExternalIPAddressTest, KnowsWhetherTheLastAnswerHeldAnAddress)
{
    EXPECT_FALSE(address->hasFailed());
    ask("<html>Please log in</html>");
    EXPECT_TRUE(address->hasFailed());
    LogCapture::taken();
    ask(R"({"ip":"203.0.113.7"})");
    EXPECT_FALSE(address->hasFailed());
    ask("{}");
    EXPECT_TRUE(address->hasFailed()) << "it named none";
    ask(R"({"ip":"203.0.113.7"})");
    web.refuse(question, {httpErrorDomain, 1, u"Connection refused"_s});
    address->updateExternalIPAddress(true);
    scheduler.runPending();
    EXPECT_TRUE(address->hasFailed());
    EXPECT_FALSE(address->isLookingUp());
}

TEST_F(ExternalIPAddressTest, AFailedTransferLeavesTheAddressInPlace)
{
    web.refuse(question, {httpErrorDomain, 1, u"Connection refused"_s});
    settings.clearJournal();
    address->updateExternalIPAddress(true);
    scheduler.runPending();
    EXPECT_EQ(stored(), u"198.51.100.1"_s);
    EXPECT_THAT(settings.journal(), IsEmpty());
    EXPECT_EQ(loggedOnce(),
        "quillon.networks: Error making API request: Connection refused (HttpErrorDomain 1)");
}

TEST_F(ExternalIPAddressTest, AnAnswerBeyondAllMeasureIsAFailedTransfer)
{
    ask(QByteArray("{\"ip\":\"203.0.113.7\",\"more\":\"") + QByteArray(100'000, 'x') + "\"}");
    EXPECT_EQ(stored(), u"198.51.100.1"_s);
    EXPECT_THAT(loggedOnce(), StartsWith("quillon.networks: Error making API request: "));
}

TEST_F(ExternalIPAddressTest, AnAnswerCutShortIsAFailedTransfer)
{
    FakeHttpClient::Page page;
    page.body = R"({"ip":"203.0.113.7"})";
    page.length = 40;
    web.serve(question, page);
    address->updateExternalIPAddress(true);
    scheduler.runPending();
    EXPECT_EQ(stored(), u"198.51.100.1"_s);
    EXPECT_THAT(loggedOnce(), StartsWith("quillon.networks: Error making API request: "));
}

TEST_F(ExternalIPAddressTest, ABadStatusMakesTheAddressUnknownWhateverTheBodySays)
{
    for (const int status : {503, 404, 500, 204, 201, 304}) {
        settings.set(keys::externalIPAddress, u"198.51.100.1"_s);
        ask(R"({"ip":"203.0.113.7"})", status);
        EXPECT_EQ(stored(), unknown) << status;
        EXPECT_EQ(loggedOnce(), "quillon.networks: HTTP Error: " + std::to_string(status));
    }
}

TEST_F(ExternalIPAddressTest, WhatIsNotJSONMakesTheAddressUnknown)
{
    for (const QByteArray body :
        {"", "203.0.113.7", "<html>", R"({"ip":"203.0.113.7")", R"({"ip":"203.0.113.7"} more)",
            "\"203.0.113.7\"", "null", "7", "{\"ip\":\"\xff\xfe\"}"}) {
        settings.set(keys::externalIPAddress, u"198.51.100.1"_s);
        ask(body);
        EXPECT_EQ(stored(), unknown) << body.toStdString();
        EXPECT_THAT(loggedOnce(), StartsWith("quillon.networks: Error parsing JSON: "));
    }
}

TEST_F(ExternalIPAddressTest, NestingBeyondAllMeasureMakesTheAddressUnknown)
{
    ask(QByteArray(30'000, '[') + QByteArray(30'000, ']'));
    EXPECT_EQ(stored(), unknown);
    EXPECT_THAT(loggedOnce(), StartsWith("quillon.networks: Error parsing JSON: "));
}

TEST_F(ExternalIPAddressTest, AJSONArrayMakesTheAddressUnknown)
{
    ask(R"([{"ip":"203.0.113.7"}])");
    EXPECT_EQ(stored(), unknown);
    EXPECT_EQ(loggedOnce(), "quillon.networks: Response is not a valid JSON object");
}

TEST_F(ExternalIPAddressTest, AnObjectWithoutAnAddressRemovesTheStoredOne)
{
    for (const QByteArray body :
        {"{}", R"({"IP":"203.0.113.7"})", R"({"address":{"ip":"203.0.113.7"}})"}) {
        settings.set(keys::externalIPAddress, u"198.51.100.1"_s);
        ask(body);
        EXPECT_FALSE(stored().isValid()) << body.toStdString();
    }
    EXPECT_THAT(LogCapture::taken(), IsEmpty());
}

TEST_F(ExternalIPAddressTest, AnAddressThatIsNoTextCountsAsAbsent)
{
    for (const QByteArray body : {R"({"ip":null})", R"({"ip":7})", R"({"ip":true})",
             R"({"ip":["203.0.113.7"]})", R"({"ip":{"ip":"203.0.113.7"}})"}) {
        settings.set(keys::externalIPAddress, u"198.51.100.1"_s);
        ask(body);
        EXPECT_FALSE(stored().isValid()) << body.toStdString();
    }
}

TEST_F(ExternalIPAddressTest, ATextThatIsNoAddressIsNeitherShownNorLogged)
{
    const std::string line = "quillon.networks: Response does not hold a valid IP address";
    for (const QByteArray text :
        {"", "you", "203.0.113", "203.0.113.7.9", "203.0.113.256", "203.0.113.07", "203.0.113.7\\n",
            " 203.0.113.7", "203.0.113.7 <b>", "1", "fe80", ":", "%@"}) {
        settings.set(keys::externalIPAddress, u"198.51.100.1"_s);
        ask("{\"ip\":\"" + text + "\"}");
        EXPECT_EQ(stored(), unknown) << text.toStdString();
        EXPECT_EQ(loggedOnce(), line) << text.toStdString();
    }
    ask("{\"ip\":\"" + QByteArray(10'000, ':') + "\"}");
    EXPECT_EQ(stored(), unknown);
    EXPECT_EQ(loggedOnce(), line);
}

TEST_F(ExternalIPAddressTest, EveryKindOfAddressIsKeptAsItCame)
{
    for (const char *text :
        {"0.0.0.0", "255.255.255.255", "203.0.113.7", "2001:db8::7", "2001:DB8::7",
            "::", "::ffff:203.0.113.7", "2001:0db8:0000:0000:0000:0000:0000:0007"}) {
        ask(QByteArray("{\"ip\":\"") + text + "\"}");
        EXPECT_EQ(stored(), QString::fromLatin1(text));
    }
}

TEST_F(ExternalIPAddressTest, TheLastAnswerToArriveWins)
{
    address->updateExternalIPAddress(true);
    const auto first = web.last();
    address->updateExternalIPAddress(true);
    const auto second = web.last();
    EXPECT_THAT(web.running(), ElementsAre(first, second));

    web.deliver(second, R"({"ip":"203.0.113.2"})");
    web.finish(second);
    scheduler.runPending();
    EXPECT_EQ(stored(), u"203.0.113.2"_s);
    web.deliver(first, R"({"ip":"203.0.113.1"})");
    web.finish(first);
    scheduler.runPending();
    EXPECT_EQ(stored(), u"203.0.113.1"_s);
}

TEST_F(ExternalIPAddressTest, IsNotWaitedFor)
{
    FakeHttpClient::Page page;
    page.body = R"({"ip":"203.0.113.7"})";
    page.delay = std::chrono::minutes(10);
    web.serve(question, page);
    address->updateExternalIPAddress(true);
    EXPECT_EQ(stored(), u"198.51.100.1"_s);
    scheduler.advance(std::chrono::minutes(9));
    EXPECT_EQ(stored(), u"198.51.100.1"_s);
    scheduler.advance(std::chrono::minutes(2));
    EXPECT_EQ(stored(), u"203.0.113.7"_s);
}

TEST_F(ExternalIPAddressTest, AnAnswerAfterItsEndChangesNothing)
{
    web.serve(question, R"({"ip":"203.0.113.7"})");
    address->updateExternalIPAddress(true);
    address.reset();
    scheduler.runPending();
    EXPECT_EQ(stored(), u"198.51.100.1"_s);
}

TEST_F(ExternalIPAddressTest, SavingStoresAnyTextAndNoTextRemovesIt)
{
    address->saveExternalIPAddress(u"any text"_s);
    EXPECT_EQ(stored(), u"any text"_s);
    address->saveExternalIPAddress(u""_s);
    EXPECT_EQ(stored(), QVariant(QString(""_L1)));
    address->saveExternalIPAddress(QString());
    EXPECT_FALSE(stored().isValid());
}

/// A language in which the unknown is called otherwise.
class OtherLanguage : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *text, const char *, int) const override
    {
        return QLatin1String(text) == "Unknown..."_L1 ? u"Unbekannt ..."_s : QString();
    }
};

TEST_F(ExternalIPAddressTest, TheUnknownIsNamedInTheLanguageOfTheUser)
{
    OtherLanguage language;
    QCoreApplication::installTranslator(&language);
    ask("[]");
    QCoreApplication::removeTranslator(&language);
    EXPECT_EQ(stored(), u"Unbekannt ..."_s);
}

} // namespace
} // namespace quillon::test
