#include "app/Translation.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One text of a translation file.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString state; // the translation's type: empty when finished
};

// A Qt Linguist file of the source tree: its messages, or what is wrong with it.
struct TranslationFileText {
    std::vector<Message> messages;
    QString fault;
};

TranslationFileText ReadMessages(const QString& language) {
    QFile file(QStringLiteral(ROULETTE_TRANSLATIONS_DIR "/roulette_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = {context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.state = xml.attributes().value(QLatin1StringView("type")).toString();
            message.translation = xml.readElementText();
            messages.push_back(message);
        }
    }
    return {messages, xml.hasError() ? xml.errorString() : QString()};
}

// The placeholders of a text (%1, %2, ...), in order of their numbers.
QStringList Placeholders(const QString& text) {
    QStringList found;
    for (const auto& match : QRegularExpression(QStringLiteral("%L?\\d+")).globalMatch(text))
        found.append(match.captured().remove(u'L'));
    std::ranges::sort(found);
    return found;
}

std::string Where(const Message& message) {
    return (message.context + QStringLiteral(": \"") + message.source + u'"').toStdString();
}

class TranslationFile : public testing::TestWithParam<const char*> {
protected:
    const TranslationFileText file = ReadMessages(QString::fromLatin1(GetParam()));
    const std::vector<Message>& messages = file.messages;
};

TEST_P(TranslationFile, EveryTextIsTranslated) {
    ASSERT_EQ(file.fault, QString()) << GetParam();
    ASSERT_FALSE(messages.empty()) << "no texts in the file of " << GetParam();
    for (const Message& message : messages) {
        EXPECT_EQ(message.state, QString()) << Where(message);
        EXPECT_FALSE(message.translation.isEmpty()) << Where(message);
    }
}

// A text that takes a number or a name keeps its place for it in every
// language, or the stake, the total or the file's fault would go missing.
TEST_P(TranslationFile, KeepsEveryPlaceholder) {
    for (const Message& message : messages)
        EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source))
            << Where(message) << " as \"" << message.translation.toStdString() << '"';
}

// A '&' in a menu caption would make an accelerator, which the menus have none
// of; the help's lines stay within a terminal's 80 columns.
TEST_P(TranslationFile, KeepsMenusAndHelpInShape) {
    for (const Message& message : messages) {
        if (message.context == u"Menu") {
            EXPECT_FALSE(message.translation.contains(u'&')) << Where(message);
        }
        if (message.context == u"CommandLine") {
            for (const QString& line : message.translation.split(u'\n')) {
                EXPECT_LT(line.size(), 80) << Where(message) << ": " << line.toStdString();
            }
        }
    }
}

// What the game shows is what the file says: the file's translations are the
// ones built into the program and loaded for the language.
TEST_P(TranslationFile, IsTheOneTheGameLoads) {
    const Translation translation(QLocale(QString::fromLatin1(GetParam())));
    for (const Message& message : messages)
        EXPECT_EQ(QCoreApplication::translate(message.context.toUtf8().constData(),
                                              message.source.toUtf8().constData()),
                  message.translation)
            << Where(message);
}

INSTANTIATE_TEST_SUITE_P(Translation, TranslationFile, testing::Values("de", "es", "fr", "it", "nl"));

} // namespace
