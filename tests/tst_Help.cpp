// SPDX-License-Identifier: MIT
// Help one key away: F1 opens the user guide, Ctrl+F1 its list of keys, Shift+F1 Info mode. The
// keys are checked against the guide as the program carries it, so that the guide cannot drift
// from the program: every key its list names does what the list says, and every key of the main
// window is in that list. The guide's pictures load, its find field finds, and it follows the
// zoom; the About box names the version, the licence and Qt.

#include "Fixture.h"

#include "board/u_GreyedStop.h"
#include "board/u_ZoomStyle.h"
#include "windows/u_HelpCommands.h"
#include "windows/u_Zoom.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>

namespace {

QString GuideText()
{
    QFile Guide(QStringLiteral(":/docs/guide.md"));
    if (!Guide.open(QIODevice::ReadOnly))
        qFatal("the program carries no guide");
    return QString::fromUtf8(Guide.readAll());
}

// The rows of the Which-th table (from 0) of the guide's keyboard section, each row its cells.
QList<QStringList> ShortcutTable(int Which)
{
    const QStringList Lines = GuideText().split(QLatin1Char('\n'));
    const qsizetype Start = Lines.indexOf(QStringLiteral("## ") + QLatin1String(ShortcutsHeading));
    if (Start < 0)
        qFatal("the guide has no section %s", ShortcutsHeading);
    QList<QList<QStringList>> Tables;
    bool InTable = false;
    for (qsizetype i = Start + 1; i < Lines.size() && !Lines[i].startsWith(QStringLiteral("## ")); ++i) {
        const QString Line = Lines[i].trimmed();
        if (!Line.startsWith(QLatin1Char('|'))) {
            InTable = false;
            continue;
        }
        QStringList Cells = Line.mid(1, Line.size() - 2).split(QLatin1Char('|'));
        for (QString& Cell : Cells)
            Cell = Cell.trimmed();
        if (!InTable)
            Tables.append(QList<QStringList>()); // the header row
        else if (!Cells[0].startsWith(QStringLiteral("---")))
            Tables.last().append(Cells);
        InTable = true;
    }
    return Which < Tables.size() ? Tables[Which] : QList<QStringList>{};
}

// The keys of a table's first cell: "Ctrl+Enter, Ctrl+Return".
QStringList KeysOf(const QStringList& Row)
{
    return Row[0].split(QStringLiteral(", "));
}

QKeySequence KeyNamed(const QString& Name)
{
    return QKeySequence::fromString(Name, QKeySequence::PortableText);
}

// A row for each key of the Which-th table: the key, and the table's second cell in a column
// named Second.
void KeyRows(int Which, const char* Second)
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>(Second);
    const QList<QStringList> Rows = ShortcutTable(Which);
    QVERIFY(Rows.size() > 5);
    for (const QStringList& Row : Rows)
        for (const QString& Key : KeysOf(Row))
            QTest::addRow("%s: %s", qPrintable(Key), qPrintable(Row[1])) << Key << Row[1];
}

void Press(QWidget* Widget, const QKeySequence& Key)
{
    QTest::keyClick(Widget, Key[0].key(), Key[0].keyboardModifiers());
}

} // namespace

class TestHelp : public WindowsTest {
    Q_OBJECT
private slots:
    void helpKeysOpenWhatTheySay_data();
    void helpKeysOpenWhatTheySay();
    void windowKeysDoWhatTheGuideSays_data();
    void windowKeysDoWhatTheGuideSays();
    void focusKeysDoWhatTheGuideSays_data();
    void focusKeysDoWhatTheGuideSays();
    void everyKeyOfTheWindowIsInTheGuide();
    void guidePicturesLoadAndFollowTheZoom();
    void findFieldFindsRoundTheGuide();
    void aboutBoxNamesVersionLicenceAndQt();

private:
    QWidget* HelpWindow() const { return Main->findChild<QWidget*>(QStringLiteral("frmHelp")); }
    QTextBrowser* Guide() const { return Child<QTextBrowser>(HelpWindow(), QStringLiteral("txtGuide")); }
    TZoom& Zoom() const { return *Main->findChild<TZoom*>(); }
};

void TestHelp::helpKeysOpenWhatTheySay_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("heading"); // at the top of the guide's view; empty: the guide's top
    QTest::addColumn<bool>("info");       // Info mode on afterwards
    QTest::newRow("F1: the guide") << 0 << QString() << false;
    QTest::newRow("Ctrl+F1: the keys") << int(Qt::ControlModifier) << QString::fromLatin1(ShortcutsHeading) << false;
    QTest::newRow("Shift+F1: Info mode") << int(Qt::ShiftModifier) << QString() << true;
}

void TestHelp::helpKeysOpenWhatTheySay()
{
    QFETCH(int, modifiers);
    QFETCH(QString, heading);
    QFETCH(bool, info);
    FocusOn(CardOf(Main, 1, 4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Child<QPushButton>(Main, "btnInfo")->isChecked(), info);
    QCOMPARE(Child<QPushButton>(Main, "btnInfo")->text(), info ? QStringLiteral("?") : QStringLiteral("Info"));
    if (info) {
        QVERIFY(!HelpWindow() || !HelpWindow()->isVisible());
        return;
    }
    QVERIFY(HelpWindow()->isVisible());
    QCOMPARE(HelpWindow()->windowTitle(), QStringLiteral("Quorvane Help"));
    // What the reader sees first: the title, or the heading asked for, at the top of the view.
    const QString Wanted = heading.isEmpty() ? QStringLiteral("Quorvane user guide") : heading;
    QTextBlock Heading = Guide()->document()->begin();
    while (Heading.isValid() && (Heading.blockFormat().headingLevel() == 0 || Heading.text() != Wanted))
        Heading = Heading.next();
    QVERIFY(Heading.isValid());
    const QRect Shown = Guide()->cursorRect(QTextCursor(Heading));
    QVERIFY2(Shown.top() >= 0 && Shown.top() < Guide()->viewport()->height() / 4, qPrintable(QString::number(Shown.top())));
    QCOMPARE(Guide()->verticalScrollBar()->value() > 0, !heading.isEmpty());
    // Esc closes it.
    // The window system's activation arrives as an event; the find field has the keyboard.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), HelpWindow());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edtFind"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!HelpWindow()->isVisible());
}

void TestHelp::windowKeysDoWhatTheGuideSays_data()
{
    KeyRows(0, "command");
}

// The key belongs to exactly one command of the window, the one the guide names, and pressing it
// anywhere in the window carries that command out.
void TestHelp::windowKeysDoWhatTheGuideSays()
{
    QFETCH(QString, key);
    QFETCH(QString, command);
    const QKeySequence Sequence = KeyNamed(key);
    QVERIFY2(Sequence.count() == 1 && Sequence[0].key() != Qt::Key_unknown, qPrintable(key));
    QList<QAction*> Bound;
    for (QAction* Action : Main->actions())
        if (Action->shortcuts().contains(Sequence))
            Bound << Action;
    QCOMPARE(Bound.size(), 1);
    QAction* Action = Bound[0];
    QVERIFY2(Action->text().startsWith(command), qPrintable(Action->text()));

    // Every command can act: there is a step to undo and a zoom to go back from; and a step
    // undone to redo.
    Main->Game().AddPlayer();
    ClickOnScreen(CardOf(Main, 2, 3));
    Zoom().ZoomTo(125);
    if (Action->objectName() == QLatin1String("actRedo"))
        Main->Game().Undo();
    QVERIFY(Action->isEnabled());

    FocusOn(Child<QWidget>(Main, "trbTreasury"));
    const QSignalSpy Done(Action, &QAction::triggered);
    {
        // A command that asks (a file, the credit editor, the print preview) is answered by closing.
        const WhenModalOpens Close([](QWidget* Modal) { Modal->close(); });
        Press(QApplication::focusWidget(), Sequence);
    }
    QCOMPARE(Done.count(), 1);
}

void TestHelp::focusKeysDoWhatTheGuideSays_data()
{
    KeyRows(1, "where");
}

// Each row of the guide's second list is checked by what a user would see; a key the guide names
// on a control this test does not know fails, so that the list and this test stay one.
void TestHelp::focusKeysDoWhatTheGuideSays()
{
    QFETCH(QString, key);
    QFETCH(QString, where);
    const QKeySequence Sequence = KeyNamed(key);
    QVERIFY2(Sequence.count() == 1 && Sequence[0].key() != Qt::Key_unknown, qPrintable(key));
    const Qt::Key Pressed = Sequence[0].key();
    TPlayer* Player = Main->CurrentPlayer();
    auto* Slider = Child<QSlider>(Main, "trbTreasury");

    if (where == QLatin1String("anywhere")) {
        // Tab and Shift+Tab between the first two buttons.
        QWidget* From = Child<QWidget>(Main, Pressed == Qt::Key_Tab && Sequence[0].keyboardModifiers() ? "btnInfo" : "btnBuyConfirm");
        FocusOn(From);
        Press(From, Sequence);
        QCOMPARE(QApplication::focusWidget()->objectName(), From->objectName() == "btnInfo" ? QStringLiteral("btnBuyConfirm") : QStringLiteral("btnInfo"));
    } else if (where == QLatin1String("a button or a card")) {
        FocusOn(CardOf(Main, 1, 7));
        Press(CardOf(Main, 1, 7), Sequence);
        QCOMPARE(Player->Card_state(7), CardState::Selected);
        FocusOn(Child<QWidget>(Main, "btnAdd"));
        Press(Child<QWidget>(Main, "btnAdd"), Sequence);
        QCOMPARE(Main->Players().size(), std::size_t(2));
    } else if (where == QLatin1String("the treasury slider") && (Pressed == Qt::Key_Enter || Pressed == Qt::Key_Return)) {
        FocusOn(Slider);
        QString Asked;
        {
            const WhenModalOpens Answer([&](QWidget* Modal) {
                Asked = Modal->metaObject()->className();
                Modal->close();
            });
            Press(Slider, Sequence);
        }
        QCOMPARE(Asked, QStringLiteral("QInputDialog"));
    } else if (where == QLatin1String("the treasury slider")) {
        Slider->setValue((290 - 200) / 5);
        QCOMPARE(Player->Treasury(), 200);
        FocusOn(Slider);
        Press(Slider, Sequence);
        QCOMPARE(Player->Treasury(), Pressed == Qt::Key_Up ? 205 : 195);
    } else if (where == QLatin1String("the greyed cards' stop")) {
        Main->Game().SetTreasury(60);
        auto* Stop = Child<TGreyedStop>(Main, "greyedStop");
        FocusOn(Stop);
        QWidget* First = Stop->Card();
        QTest::keyClick(Stop, Qt::Key_Down);
        QWidget* Second = Stop->Card();
        QVERIFY(First && Second && First != Second);
        QVERIFY(Second->y() > First->y());
        if (Pressed == Qt::Key_Up) {
            Press(Stop, Sequence);
            QCOMPARE(Stop->Card(), First);
        }
    } else if (where == QLatin1String("a card") && (Pressed == Qt::Key_Home || Pressed == Qt::Key_End || Pressed == Qt::Key_PageUp || Pressed == Qt::Key_PageDown)) {
        // From a card in the middle of the fresh board's one column.
        QWidget* From = CardOf(Main, 1, 26);
        FocusOn(From);
        Press(From, Sequence);
        auto* To = qobject_cast<TCardButton*>(QApplication::focusWidget());
        QVERIFY(To && To != From);
        if (Pressed == Qt::Key_Home || Pressed == Qt::Key_End)
            QCOMPARE(To->Tag(), Pressed == Qt::Key_Home ? 1 : CardCount);
        else
            QVERIFY(Pressed == Qt::Key_PageUp ? To->y() < From->y() : To->y() > From->y());
    } else if (where == QLatin1String("a card") || where == QLatin1String("the player tabs")) {
        QWidget* Target = where == QLatin1String("a card") ? static_cast<QWidget*>(CardOf(Main, 1, 7)) : Child<QWidget>(Main, "qt_tabwidget_tabbar");
        FocusOn(Target);
        QStringList Entries;
        {
            const WhenMenuOpens Answer([&](QMenu* Menu) {
                Entries = EntryTexts(Menu);
                Menu->close();
            });
            Press(Target, Sequence);
        }
        QVERIFY2(Entries.contains(where == QLatin1String("a card") ? QStringLiteral("Fill basket: most points\tCtrl+B") : QStringLiteral("Rename…")),
                 qPrintable(Entries.join(QLatin1Char('|'))));
    } else if (where == QLatin1String("a tooltip")) {
        QWidget* Card = CardOf(Main, 1, 2);
        FocusOn(Card);
        QToolTip::showText(Card->mapToGlobal(QPoint()), QStringLiteral("a tip"), Card);
        QVERIFY(QToolTip::isVisible());
        Press(Card, Sequence);
        QVERIFY(!QToolTip::isVisible());
    } else {
        QFAIL(qPrintable(QStringLiteral("no check for ") + key + QStringLiteral(" on ") + where));
    }
}

// Each shortcut of the window is in the guide's list, but the keypad's own keys (the guide names
// them in words) and Ctrl+Shift+Backtab, which is how Ctrl+Shift+Tab arrives.
void TestHelp::everyKeyOfTheWindowIsInTheGuide()
{
    QStringList Listed;
    for (const QStringList& Row : ShortcutTable(0))
        Listed << KeysOf(Row);
    for (const QAction* Action : Main->actions())
        for (const QKeySequence& Key : Action->shortcuts()) {
            if ((Key[0].keyboardModifiers() & Qt::KeypadModifier) || Key[0].key() == Qt::Key_Backtab)
                continue;
            QVERIFY2(Listed.contains(Key.toString(QKeySequence::PortableText)),
                     qPrintable(Key.toString(QKeySequence::PortableText) + QStringLiteral(" of ") + Action->text()));
        }
}

void TestHelp::guidePicturesLoadAndFollowTheZoom()
{
    FocusOn();
    QTest::keyClick(Main, Qt::Key_F1);
    const QTextDocument* Document = Guide()->document();
    QMap<QString, QSize> Sizes;
    for (QTextBlock Block = Document->begin(); Block.isValid(); Block = Block.next())
        for (auto Part = Block.begin(); !Part.atEnd(); ++Part)
            if (const QTextImageFormat Picture = Part.fragment().charFormat().toImageFormat(); Picture.isValid()) {
                const QImage Image = Document->resource(QTextDocument::ImageResource, QUrl(Picture.name())).value<QImage>();
                QVERIFY2(!Image.isNull(), qPrintable(Picture.name()));
                Sizes.insert(Picture.name(), Image.size());
            }
    QVERIFY(Sizes.contains(QStringLiteral("main-window.png")));
    const int TextSize = QFontInfo(Guide()->font()).pixelSize();

    Zoom().ZoomTo(150);
    QCOMPARE(QFontInfo(Guide()->font()).pixelSize(), qRound(TextSize * 1.5));
    const QImage Zoomed = Guide()->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("main-window.png"))).value<QImage>();
    QCOMPARE(Zoomed.size(), Sizes.value(QStringLiteral("main-window.png")) * 1.5);
}

void TestHelp::findFieldFindsRoundTheGuide()
{
    FocusOn();
    QTest::keyClick(Main, Qt::Key_F1);
    QCoreApplication::processEvents();
    auto* Find = Child<QLineEdit>(HelpWindow(), "edtFind");
    QCOMPARE(QApplication::focusWidget(), Find);
    QTest::keyClicks(Find, QStringLiteral("purchase lock"));
    QCOMPARE(Guide()->textCursor().selectedText().toLower(), QStringLiteral("purchase lock"));
    const int First = Guide()->textCursor().position();
    // Enter finds the next one, and after the last one the first again.
    QList<int> Found{First};
    for (int i = 0; i < 20 && (Found.size() == 1 || Found.last() != First); ++i) {
        QTest::keyClick(Find, Qt::Key_Return);
        Found << Guide()->textCursor().position();
    }
    QCOMPARE(Found.last(), First);
    QVERIFY(Found.size() > 2);
    QTest::keyClick(Find, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(Guide()->textCursor().position(), Found[Found.size() - 2]);
    QCOMPARE(Child<QLabel>(HelpWindow(), "labFound")->text(), QString());

    Find->clear();
    QTest::keyClicks(Find, QStringLiteral("zzqx"));
    QCOMPARE(Child<QLabel>(HelpWindow(), "labFound")->text(), QStringLiteral("Not found"));
}

void TestHelp::aboutBoxNamesVersionLicenceAndQt()
{
    QString Title, Version, Licence, QtText;
    bool AboutQtShown = false;
    {
        const WhenModalOpens Answer([&](QWidget* Box) {
            Title = Box->windowTitle();
            Version = Child<QLabel>(Box, "labVersion")->text();
            Licence = Child<QLabel>(Box, "labLicence")->text() + QLatin1Char('\n') +
                      Child<QPlainTextEdit>(Box, "memLicence")->toPlainText();
            QtText = Child<QLabel>(Box, "labQt")->text();
            const WhenModalOpens AboutQt([&](QWidget* Inner) {
                AboutQtShown = Inner->windowTitle() == QStringLiteral("About Qt");
                Inner->close();
            });
            QTest::mouseClick(Child<QPushButton>(Box, "btnAboutQt"), Qt::LeftButton);
            QVERIFY(Box->isVisible());
            QTest::mouseClick(Child<QPushButton>(Box, "btnClose"), Qt::LeftButton);
        });
        Child<QAction>(Main, "actAbout")->trigger();
    }
    QCOMPARE(Title, QStringLiteral("About Quorvane"));
    QCOMPARE(Version, QStringLiteral("Quorvane 1.8.0.0"));
    QVERIFY(Licence.startsWith(QStringLiteral("Released under the MIT licence:\nMIT License\n\nCopyright (c) 2026 The Quorvane developers")));
    QCOMPARE(QtText, QStringLiteral("Built with Qt " QT_VERSION_STR ", running on Qt ") + QString::fromLatin1(qVersion()) + QLatin1Char('.'));
    QVERIFY(AboutQtShown);
}

QTEST_MAIN(TestHelp)
#include "tst_Help.moc"
