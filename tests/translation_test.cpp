#include "app/Form.h"
#include "app/Translation.h"
#include "platform/AccessibleItem.h"
#include "platform/ChartPanel.h"
#include "platform/EditBox.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/MessageBoxes.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "platform/accessibility/Announcer.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "support/ClockReadings.h"
#include "support/PaintRecorder.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// The game in one language, as its player meets it: the translation that the
// desktop's language selects is installed before the window is built.
class Session {
public:
    explicit Session(const char* language)
        : translation_(QLocale(QString::fromLatin1(language))), window_({scheduler_, messages_, clock_}) {
        window_.show();
    }
    TRoulette& Window() { return window_; }
    void Advance(std::int64_t ms) { scheduler_.Advance(ms); }
    void SetClock(std::int64_t msSinceMidnight) { clock_.Set(msSinceMidnight); }
    QStringList Errors() const {
        QStringList texts;
        for (const auto& shown : messages_.shown)
            if (shown.error)
                texts.append(shown.text);
        return texts;
    }

private:
    Translation translation_;
    platform::VirtualScheduler scheduler_;
    platform::RecordingMessageBoxes messages_;
    platform::ManualClock clock_{12 * 3600 * 1000};
    TRoulette window_;
};

void Click(TRoulette& window, const platform::GraphicControl& control) {
    QTest::mouseClick(&window.Client(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(control.Left() + 4, control.Top() + 4));
}
void Click(QWidget& control) {
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, QPoint(6, control.height() / 2));
}

// Each test plays in a folder of its own, where the game keeps its two files.
class InFolder {
protected:
    InFolder() { QDir::setCurrent(folder_.path()); }
    ~InFolder() { QDir::setCurrent(previous_); }
    QByteArray FileBytes(const QString& name) const {
        QFile file(QDir(folder_.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir folder_;
};

// ---- the language the game speaks ----

struct PreferenceCase {
    const char* what;
    QStringList preferred; // as QLocale::uiLanguages() lists them
    QLocale::Language language;
    friend void PrintTo(const PreferenceCase& c, std::ostream* out) { *out << c.what; }
};

class Preferences : public testing::TestWithParam<PreferenceCase> {};

TEST_P(Preferences, FirstLanguageTheGameSpeaksWins) {
    EXPECT_EQ(GameLanguage(GetParam().preferred).language(), GetParam().language) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Translation, Preferences,
    testing::Values(
        PreferenceCase{"the C locale", {"C"}, QLocale::C},
        PreferenceCase{"no language at all", {}, QLocale::C},
        PreferenceCase{"German", {"de-DE", "de-Latn-DE", "de"}, QLocale::German},
        PreferenceCase{"French of Canada", {"fr-CA", "fr-Latn-CA"}, QLocale::French},
        PreferenceCase{"Dutch of Belgium", {"nl-BE", "nl-Latn-BE", "nl"}, QLocale::Dutch},
        PreferenceCase{"a language the game does not speak", {"ja-JP", "ja-Jpan-JP", "ja"}, QLocale::C},
        PreferenceCase{"the next language the game speaks", {"pt-BR", "pt", "es", "es-ES"}, QLocale::Spanish},
        PreferenceCase{"English before German", {"en", "en-US", "de", "de-DE"}, QLocale::English},
        PreferenceCase{"Italian before English", {"it-IT", "en-GB"}, QLocale::Italian}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- the two files in every language ----

struct HandOver {
    const char* writer;
    const char* reader;
    friend void PrintTo(const HandOver& c, std::ostream* out) { *out << c.writer << " to " << c.reader; }
};

class FilesAcrossLanguages : public InFolder, public testing::TestWithParam<HandOver> {};

// A player who starts without typing a name is saved under the prompt of the
// name box in the writer's language, and the bank as plain digits; a player of
// another language loads both.
TEST_P(FilesAcrossLanguages, ReadUnderAnotherLanguage) {
    QString prompt;
    {
        Session writer(GetParam().writer);
        TRoulette& w = writer.Window();
        w.New1->trigger();
        prompt = w.PlayerName->Text();
        Click(w, *w.lblNew);
        Click(w, *w.SpinIt); // a started game can be saved
        w.Player1->trigger();
        EXPECT_EQ(writer.Errors(), QStringList());
    }
    EXPECT_EQ(FileBytes("index.txt"), prompt.toLocal8Bit() + "\r\n");
    EXPECT_EQ(FileBytes("money.txt"), "1000\r\n");

    Session reader(GetParam().reader);
    TRoulette& w = reader.Window();
    w.Load1->trigger();
    EXPECT_EQ(w.Name1->Caption(), prompt);
    Click(*w.Name1);
    Click(w, *w.lblStart);
    EXPECT_EQ(reader.Errors(), QStringList());
    EXPECT_EQ(w.GameState.Bank, 1000);
    EXPECT_EQ(w.lblMoney->Caption(), "1000");
}

// Each language writes once and reads once.
INSTANTIATE_TEST_SUITE_P(Translation, FilesAcrossLanguages,
                         testing::Values(HandOver{"C", "de_DE"}, HandOver{"de_DE", "fr_FR"},
                                         HandOver{"fr_FR", "es_ES"}, HandOver{"es_ES", "it_IT"},
                                         HandOver{"it_IT", "nl_NL"}, HandOver{"nl_NL", "C"}));

// ---- numbers in the language's own way ----

struct MarksCase {
    const char* language;
    QStringList marks; // of two red draws and one black
    friend void PrintTo(const MarksCase& c, std::ostream* out) { *out << c.language; }
};

class PieMarks : public InFolder, public testing::TestWithParam<MarksCase> {};

TEST_P(PieMarks, TakeTheLanguagesDecimalMark) {
    Session run(GetParam().language);
    TRoulette& w = run.Window();
    w.GameState.RedCount = 2;
    w.GameState.BlackCount = 1;
    w.Show1->trigger();
    PaintRecorder recorder(w.Chart1->size());
    w.Chart1->render(&recorder);
    EXPECT_EQ(recorder.TextsContaining(QStringLiteral("%")), GetParam().marks);
}

INSTANTIATE_TEST_SUITE_P(
    Translation, PieMarks,
    testing::Values(MarksCase{"C", {"66.67 %", "33.33 %"}}, MarksCase{"de_DE", {"66,67 %", "33,33 %"}},
                    MarksCase{"fr_FR", {"66,67 %", "33,33 %"}}, MarksCase{"es_ES", {"66,67 %", "33,33 %"}},
                    MarksCase{"it_IT", {"66,67 %", "33,33 %"}}, MarksCase{"nl_NL", {"66,67 %", "33,33 %"}},
                    MarksCase{"de_CH", {"66.67 %", "33.33 %"}}));

// ---- Qt's own texts ----

struct EditMenuCase {
    const char* language;
    const char* selectAll;
    friend void PrintTo(const EditMenuCase& c, std::ostream* out) { *out << c.language; }
};

class EditMenu : public InFolder, public testing::TestWithParam<EditMenuCase> {};

// The name box's edit menu comes from Qt, translated by Qt's own catalogue.
TEST_P(EditMenu, SpeaksThePlayersLanguage) {
    Session session(GetParam().language);
    const std::unique_ptr<QMenu> menu(session.Window().PlayerName->createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().constLast()->text().section(u'\t', 0, 0), GetParam().selectAll);
}

INSTANTIATE_TEST_SUITE_P(
    Translation, EditMenu,
    testing::Values(EditMenuCase{"C", "Select All"}, EditMenuCase{"de_DE", "Alles auswählen"},
                    EditMenuCase{"fr_FR", "Tout sélectionner"}, EditMenuCase{"es_ES", "Seleccionar todo"},
                    EditMenuCase{"it_IT", "Seleziona tutto"}, EditMenuCase{"nl_NL", "Alles selecteren"}));

// ---- what a screen reader says ----

struct SpokenCase {
    const char* language;
    QString redField;
    QString spin;
    QString colours; // the Colors pie of two red draws and one black
    QString bet;     // 10 on 17, from a bank of 1000: the announcement
    QString bank;    // and the bank label's name
    QString staked;  // and the field's description
    QString said;    // a spin that draws 17 with 10 on it, from a bank of 1000
    friend void PrintTo(const SpokenCase& c, std::ostream* out) { *out << c.language; }
};

class Spoken : public InFolder, public testing::TestWithParam<SpokenCase> {};

// The one accessible child of the client area with this role and name.
QAccessibleInterface* Child(TRoulette& window, QAccessible::Role role, const QString& name) {
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&window.Client());
    QAccessibleInterface* found = nullptr;
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface* child = client->child(i);
        if (child && child->role() == role && child->text(QAccessible::Name) == name) {
            EXPECT_EQ(found, nullptr) << "two children named " << name.toStdString();
            found = child;
        }
    }
    return found;
}

TEST_P(Spoken, NamesDescriptionsAndAnnouncementsInTheLanguage) {
    Session session(GetParam().language);
    TRoulette& w = session.Window();
    w.Timer6.SetEnabled(false);
    w.Timer7.SetEnabled(false);
    w.ShowGameControls();
    w.HideStartControls();
    EXPECT_NE(Child(w, QAccessible::PushButton, GetParam().redField), nullptr) << "no field named so";
    QAccessibleInterface* spin = Child(w, QAccessible::PushButton, GetParam().spin);
    ASSERT_NE(spin, nullptr) << "no button named so";

    w.GameState.RedCount = 2;
    w.GameState.BlackCount = 1;
    w.Show1->trigger();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.Chart1)->text(QAccessible::Description),
              GetParam().colours);

    w.GameState.Bank = 1000;
    w.lblMoney->SetCaption(QStringLiteral("1000"));
    session.SetClock(ClockReadingDrawing(17));
    w.bet10->Check();
    w.NumberField(17)->Click();
    EXPECT_EQ(w.announcer->Text(), GetParam().bet);
    EXPECT_NE(Child(w, QAccessible::StaticText, GetParam().bank), nullptr) << "no label named so";
    const auto& items = w.Client().AccessibleItems();
    const auto field17 = std::ranges::find_if(
        items, [&](const platform::AccessibleItem& item) { return item.parts.front() == w.NumberField(17); });
    ASSERT_NE(field17, items.end());
    EXPECT_EQ(platform::ItemDescription(*field17), GetParam().staked);
    spin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    for (int s = 0; s < 15 && w.Timer1.Enabled(); ++s)
        session.Advance(1000);
    ASSERT_FALSE(w.Timer1.Enabled()) << "the spin did not end";
    EXPECT_EQ(w.announcer->Text(), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Translation, Spoken,
    testing::Values(
        SpokenCase{"C", "Bet on red", "Spin", "red 66.67 %, black 33.33 %", "10 on seventeen, Bank 990",
                   "Bank 990", "10 \u20ac staked", "17 black, Bank 1350"},
        SpokenCase{"de_DE", "Auf Rot setzen", "Drehen", "rot 66,67 %, schwarz 33,33 %",
                   "10 auf 17, Guthaben 990", "Guthaben 990", "10 \u20ac gesetzt",
                   "17 schwarz, Guthaben 1350"},
        SpokenCase{"fr_FR", "Miser sur le rouge", "Lancer", "rouge 66,67 %, noir 33,33 %",
                   "10 sur le 17, solde 990", "Solde 990", "10\u00a0\u20ac mis\u00e9s",
                   "17 noir, solde 1350"},
        SpokenCase{"es_ES", "Apostar al rojo", "Girar", "rojo 66,67 %, negro 33,33 %", "10 al 17, saldo 990",
                   "Saldo 990", "10 \u20ac apostados", "17 negro, saldo 1350"},
        SpokenCase{"it_IT", "Punta sul rosso", "Gira", "rosso 66,67 %, nero 33,33 %", "10 sul 17, saldo 990",
                   "Saldo 990", "10 \u20ac puntati", "17 nero, saldo 1350"},
        SpokenCase{"nl_NL", "Inzetten op rood", "Draaien", "rood 66,67 %, zwart 33,33 %",
                   "10 op 17, saldo 990", "Saldo 990", "10 \u20ac ingezet", "17 zwart, saldo 1350"}));

// ---- no word spills out of its control ----

// The width an edit box leaves its text, as QLineEdit lays it out: the style's
// contents rectangle, less the two pixels it keeps clear on either side.
int TextRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return contents.marginsRemoved(edit.textMargins()).width() - 2 * 2;
}

// Where the texts in the panel's caption font (its title and labels) lie, from
// their baseline up: the labels stand one below the other closer than a whole
// line, as the form places them.
std::vector<std::pair<QString, QRectF>> CaptionBoxes(platform::ChartPanel& panel) {
    PaintRecorder recorder(panel.size());
    panel.render(&recorder);
    std::vector<std::pair<QString, QRectF>> boxes;
    const QFont captionFont = recorder.Texts().front().font; // the title comes first
    for (const PaintRecorder::Text& text : recorder.Texts()) {
        if (text.font != captionFont)
            continue;
        const QFontMetricsF metrics(text.font);
        boxes.emplace_back(text.text, QRectF(text.baseline.x(), text.baseline.y() - metrics.ascent(),
                                             metrics.horizontalAdvance(text.text), metrics.ascent()));
    }
    return boxes;
}

class Room : public InFolder, public testing::TestWithParam<const char*> {};

TEST_P(Room, EveryCaptionFitsItsControl) {
    Session run(GetParam());
    TRoulette& w = run.Window();

    // The labels of fixed size (SPIN and the two start labels); blanks at the end show nothing.
    for (const form::GraphicRow& row : form::GraphicControls()) {
        const auto* looks = std::get_if<form::LabelLooks>(&row.looks);
        if (!looks || looks->autoSize)
            continue;
        const auto* label = static_cast<const platform::Label*>(w.Client().Find(QString::fromUtf8(row.name)));
        const QString shown = label->Caption().trimmed();
        EXPECT_LE(QFontMetricsF(platform::MakeFont(looks->font)).horizontalAdvance(shown), row.rect.width())
            << row.name << ": " << shown.toStdString();
    }

    // The prompt of the name box, whole, where the player sees it.
    EXPECT_LE(w.PlayerName->fontMetrics().horizontalAdvance(w.PlayerName->text()), TextRoom(*w.PlayerName))
        << w.PlayerName->text().toStdString();

    // The titles and labels of the pies: inside the part of their panel that the
    // widened window shows, and clear of each other.
    w.Show1->trigger();
    for (platform::ChartPanel* panel : {w.Chart1, w.Chart2, w.Chart3, w.Chart4, w.Chart5}) {
        const double shownWidth = std::min(panel->width(), w.ClientSize().width() - panel->x());
        const auto boxes = CaptionBoxes(*panel);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_LE(boxes[i].second.right(), shownWidth) << boxes[i].first.toStdString();
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
                    << boxes[i].first.toStdString() << " and " << boxes[j].first.toStdString();
        }
    }

    // Every line of the bet log on one row of it, with the dearest chip: a bet
    // on each field, a refused bet and the spin's summary.
    w.ShowGameControls();
    w.GameState.Bank = 1'000'000;
    w.bet500->Check();
    for (const form::GraphicRow& row : form::GraphicControls())
        if (std::holds_alternative<form::ClickAreaLooks>(row.looks))
            w.Client().Find(QString::fromUtf8(row.name))->Click();
    w.GameState.Bank = 0;
    w.red->Click();
    w.SpinIt->Click();
    const double logRoom = w.memStat->viewport()->width() - 2 * w.memStat->document()->documentMargin();
    for (const QString& line : w.memStat->Lines())
        EXPECT_LE(QFontMetricsF(w.memStat->font()).horizontalAdvance(line), logRoom) << line.toStdString();

    // Every line of Info > Keys on one row, in the larger font Info gives the
    // log, so that a screen reader reads each line whole.
    const qsizetype beforeKeys = w.memStat->LineCount();
    w.Keys1->trigger();
    const QStringList keys = w.memStat->Lines().mid(beforeKeys);
    ASSERT_GT(keys.size(), 10);
    for (const QString& line : keys)
        EXPECT_LE(QFontMetricsF(w.memStat->font()).horizontalAdvance(line), logRoom) << line.toStdString();

    // The menu bar shows every title at the form's width, none behind a ">>" button.
    EXPECT_LE(w.menuBar()->sizeHint().width(), 725);
}

INSTANTIATE_TEST_SUITE_P(Translation, Room,
                         testing::Values("C", "de_DE", "fr_FR", "es_ES", "it_IT", "nl_NL"));

} // namespace
