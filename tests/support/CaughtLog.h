#pragma once

#include <QLoggingCategory>
#include <QStringList>

// What the game's logging categories (roulette.*) say while this lives, with
// the rules given, or with none: as the program runs, unless asked otherwise.
class CaughtLog {
public:
    explicit CaughtLog(const QString& rules = {}) {
        Lines().clear();
        QLoggingCategory::setFilterRules(rules);
        before_ = qInstallMessageHandler(&Catch);
    }
    ~CaughtLog() {
        qInstallMessageHandler(before_);
        QLoggingCategory::setFilterRules({});
    }
    CaughtLog(const CaughtLog&) = delete;
    CaughtLog& operator=(const CaughtLog&) = delete;

    // Each as "category: text".
    static QStringList& Lines() {
        static QStringList lines;
        return lines;
    }

private:
    static void Catch(QtMsgType, const QMessageLogContext& context, const QString& text) {
        const QLatin1StringView category(context.category ? context.category : "");
        if (category.startsWith(QLatin1StringView("roulette."))) {
            Lines() << category + QLatin1StringView(": ") + text;
        }
    }

    QtMessageHandler before_;
};
