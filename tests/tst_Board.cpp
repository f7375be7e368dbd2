// SPDX-License-Identifier: MIT
// The card board as the keyboard and a screen reader walk it: in screen order, column by column
// and each column from top to bottom, after every redraw; the focus is always shown.

#include "Fixture.h"

#include "ReaderEvents.h"

#include "board/u_Board.h"
#include "board/u_GreyedStop.h"
#include "board/u_TypeAhead.h"
#include "catalogue/u_Function.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QCompleter>
#include <QAbstractItemView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolTip>

class TestBoard : public WindowsTest {
    Q_OBJECT
private slots:
    void keyboardAndReaderFollowTheScreen_data();
    void keyboardAndReaderFollowTheScreen();
    void focusIsShownAndScrolledTo();
    void greyedCardsAreReachedThroughOneStop();
    void typedWords_data();
    void typedWords();
    void keysMoveTheFocus_data();
    void keysMoveTheFocus();
    void pageKeysMoveTheFocusWithThePage();
    void findFieldFocusesTheCard_data();
    void findFieldFocusesTheCard();

private:
    QString Spoken(QWidget* Widget)
    {
        return QAccessible::queryAccessibleInterface(Widget)->text(QAccessible::Name);
    }
};

void TestBoard::keyboardAndReaderFollowTheScreen_data()
{
    QTest::addColumn<QList<int>>("owned");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("fresh board") << QList<int>{} << QList<int>{} << "Cloth Making, 50, available"
                                 << "Wonder, 290, available";
    // Pottery gives Crafts 10 and Arts 5: Cloth Making (40, in the basket) moves up under Pottery.
    QTest::newRow("one owned, one in the basket")
        << QList<int>{9} << QList<int>{1} << "Mysticism, 45, available" << "Pottery, owned";
    QTest::newRow("everything owned") << [] {
        QList<int> All;
        for (int i = CardCount; i >= 1; --i)
            All << i;
        return All;
    }() << QList<int>{} << "Cloth Making, owned" << "Wonder, owned";
}

void TestBoard::keyboardAndReaderFollowTheScreen()
{
    QFETCH(QList<int>, owned);
    QFETCH(QList<int>, selected);
    QFETCH(QString, first);
    QFETCH(QString, last);
    TPlayer* Player = Main->CurrentPlayer();
    for (int Card : owned)
        Player->Card_pre(Card);
    Player->CardBuy_confirm();
    for (int Card : selected)
        Player->Card_pre(Card);

    Main->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(Main));
    QWidget* Bar = Child<QWidget>(Main, "panBonus1");
    Bar->setFocus(Qt::TabFocusReason);
    QList<QWidget*> Walked;
    for (int Step = 0; Step < CardCount; ++Step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Walked << QApplication::focusWidget();
    }
    // After the last card the walk leaves the page for the window's first button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnBuyConfirm"));
    // And Shift+Tab from there comes back to the last card.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Walked.last());

    QCOMPARE(Spoken(Walked.first()), first);
    QCOMPARE(Spoken(Walked.last()), last);
    QSet<QWidget*> Cards(Walked.begin(), Walked.end());
    QCOMPARE(Cards.size(), CardCount);
    for (int i = 1; i < Walked.size(); ++i) {
        const QPoint Before = Walked[i - 1]->pos();
        const QPoint After = Walked[i]->pos();
        QVERIFY2(Before.x() < After.x() || (Before.x() == After.x() && Before.y() < After.y()),
                 qPrintable(Spoken(Walked[i - 1]) + " before " + Spoken(Walked[i])));
    }

    // A screen reader walks the board's cards in the same order.
    auto* Board = Child<QScrollArea>(Main, "scbPlay1")->widget();
    QAccessibleInterface* Reader = QAccessible::queryAccessibleInterface(Board);
    QCOMPARE(Reader->childCount(), CardCount);
    for (int i = 0; i < CardCount; ++i) {
        QCOMPARE(Reader->child(i)->object(), Walked[i]);
        QCOMPARE(Reader->indexOfChild(Reader->child(i)), i);
    }
}

void TestBoard::focusIsShownAndScrolledTo()
{
    Main->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(Main));
    auto* Box = Child<QScrollArea>(Main, "scbPlay1");
    QCOMPARE(Box->focusPolicy(), Qt::NoFocus);
    TCardButton* Wonder = CardOf(Main, 1, 51);
    const auto Edge = [](QWidget* Widget) { return Widget->grab().toImage().pixelColor(1, Widget->height() / 2); };
    const QColor Unfocused = Edge(Wonder);
    CardOf(Main, 1, 50)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Wonder);
    QVERIFY(Edge(Wonder) != Unfocused);
    // The box scrolled the last card into view.
    const QRect Shown = Box->viewport()->rect();
    QVERIFY(Shown.contains(QRect(Wonder->mapTo(Box->viewport(), QPoint()), Wonder->size())));

    QWidget* Bar = Child<QWidget>(Main, "panBonus1");
    const QColor BarUnfocused = Edge(Bar);
    Bar->setFocus(Qt::TabFocusReason);
    QVERIFY(Edge(Bar) != BarUnfocused);
    QVERIFY(Edge(Wonder) == Unfocused);
}

// The focus rests on a greyed card without pressing it: one stop after the available column walks
// the greyed cards with Up and Down, showing and telling each one's explanation.
void TestBoard::greyedCardsAreReachedThroughOneStop()
{
    TPlayer* Player = Main->CurrentPlayer();
    Player->Card_pre(20); // a card in the basket, after whose column the focus goes on
    Child<QSlider>(Main, "trbTreasury")->setValue((290 - 100) / 5);
    QList<TCardButton*> Greyed;
    TCardButton* LastAffordable = nullptr;
    for (int Position = 1; Position <= CardCount; ++Position) {
        TCardButton* Card = CardOf(Main, 1, Player->CardAt(Position));
        if (Card->x() != 0)
            continue;
        if (Card->isEnabled())
            LastAffordable = Card;
        else
            Greyed << Card;
    }
    QVERIFY(Greyed.size() > 2);
    const auto Heard = [Player](TCardButton* Card) {
        return CardName(Card->Tag()) + ", " + QString::number(Player->Price(Card->Tag())) + ", more than the treasury";
    };

    FocusOn(LastAffordable);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::sendPostedEvents();
    QWidget* Stop = QApplication::focusWidget();
    QCOMPARE(Stop->objectName(), QStringLiteral("greyedStop"));
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Stop);
    QCOMPARE(Read->text(QAccessible::Name), Heard(Greyed[0]));
    QCOMPARE(Read->text(QAccessible::Description), Greyed[0]->toolTip());
    QVERIFY(Read->state().focused && Read->state().disabled);
    QCOMPARE(Stop->geometry(), Greyed[0]->geometry());
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), Greyed[0]->TipText());

    {
        const ReaderEvents Told;
        QTest::keyClick(Stop, Qt::Key_Down);
        QCOMPARE(Told.Count(QAccessible::NameChanged, Stop), 1);
    }
    QCOMPARE(Read->text(QAccessible::Name), Heard(Greyed[1]));
    QCOMPARE(Stop->geometry(), Greyed[1]->geometry());
    QCOMPARE(QToolTip::text(), Greyed[1]->toolTip());
    QTest::keyClick(Stop, Qt::Key_Up);
    QTest::keyClick(Stop, Qt::Key_Up);
    QCOMPARE(Read->text(QAccessible::Name), Heard(Greyed[0]));
    // It cannot be pressed.
    QTest::keyClick(Stop, Qt::Key_Space);
    QTest::keyClick(Stop, Qt::Key_Return);
    QCOMPARE(LabelText(Main, "labInfo4_1"), QStringLiteral("Cost: 130"));
    QVERIFY(!Player->Card_bought(Greyed[0]->Tag()));

    // On to the basket's column, and back up to the bottom of the greyed cards.
    QTest::keyClick(Stop, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), CardOf(Main, 1, 20));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Stop);
    QCOMPARE(Read->text(QAccessible::Name), Heard(Greyed.last()));
    auto* Board = Child<QScrollArea>(Main, "scbPlay1")->widget();
    QCOMPARE(QAccessible::queryAccessibleInterface(Board)->childCount(), CardCount + 1);

    // With every card affordable there is no stop.
    Child<QSlider>(Main, "trbTreasury")->setValue(0);
    QVERIFY(!Stop->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(Board)->childCount(), CardCount);
}

// Keys typed at the given milliseconds, and the word looked for after the last.
void TestBoard::typedWords_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("at");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("stepsOn");
    QTest::newRow("one letter") << QStringList{"l"} << QList<int>{0} << "l" << true;
    QTest::newRow("letters in quick succession") << QStringList{"l", "i", "b"} << QList<int>{0, 100, 200} << "lib" << false;
    QTest::newRow("a pause starts a new word") << QStringList{"l", "i", "b"} << QList<int>{0, 100, 600} << "b" << true;
    QTest::newRow("the same letter again steps on") << QStringList{"m", "m", "m"} << QList<int>{0, 50, 100} << "m" << true;
    QTest::newRow("a clock that went back starts anew") << QStringList{"l", "i"} << QList<int>{1000, 10} << "i" << true;
}

void TestBoard::typedWords()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, at);
    QFETCH(QString, word);
    QFETCH(bool, stepsOn);
    TTypeAhead Typed(400);
    QString Word;
    for (qsizetype i = 0; i < keys.size(); ++i)
        Word = Typed.Type(keys[i], at[i]);
    QCOMPARE(Word, word);
    QCOMPARE(Typed.StepsOn(), stepsOn);
}

// From a card of the fresh board (the available column, cheapest first), keys and "pause"s; the
// card that has the focus after them. A treasury of 100 greys the dearer cards.
void TestBoard::keysMoveTheFocus_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("treasury");
    QTest::addColumn<QString>("focused");
    QTest::newRow("a letter: the next name with it") << 1 << QStringList{"m"} << 290 << "Mysticism";
    QTest::newRow("the same letter steps on") << 1 << QStringList{"m", "m"} << 290 << "Masonry";
    QTest::newRow("two letters make a word") << 1 << QStringList{"m", "u"} << 290 << "Music";
    QTest::newRow("a word keeps the card while it matches") << 1 << QStringList{"l", "i"} << 290 << "Literacy";
    QTest::newRow("a longer word moves on") << 1 << QStringList{"l", "i", "b"} << 290 << "Library";
    QTest::newRow("a pause starts a new word") << 1 << QStringList{"m", "pause", "a"} << 290 << "Astronavigation";
    QTest::newRow("capitals as small letters") << 1 << QStringList{"W", "r"} << 290 << "Written Record";
    QTest::newRow("the card's own letter: the next one") << 1 << QStringList{"c"} << 290 << "Coinage";
    QTest::newRow("past the last card: from the first") << 51 << QStringList{"c"} << 290 << "Cloth Making";
    QTest::newRow("no name with it: the focus stays") << 1 << QStringList{"x"} << 290 << "Cloth Making";
    QTest::newRow("Home: the column's first") << 14 << QStringList{"Home"} << 290 << "Cloth Making";
    QTest::newRow("End: the column's last") << 1 << QStringList{"End"} << 290 << "Wonder";
    // Greyed cards are reached through their stop, which stands on the card found.
    QTest::newRow("End: a greyed card") << 1 << QStringList{"End"} << 100 << "Wonder";
    QTest::newRow("a greyed card by its name") << 1 << QStringList{"l", "i"} << 100 << "Literacy";
    QTest::newRow("Home from a greyed card") << 1 << QStringList{"End", "Home"} << 100 << "Cloth Making";
}

void TestBoard::keysMoveTheFocus()
{
    QFETCH(int, from);
    QFETCH(QStringList, keys);
    QFETCH(int, treasury);
    QFETCH(QString, focused);
    Child<QSlider>(Main, "trbTreasury")->setValue((290 - treasury) / 5);
    auto* Board = qobject_cast<TBoard*>(Child<QScrollArea>(Main, "scbPlay1")->widget());
    qint64 Now = 0;
    Board->UseClock([&Now] { return Now; });
    Main->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(Main));
    FocusOn(CardOf(Main, 1, from));
    const std::map<QString, Qt::Key> Named{{"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
    for (const QString& Key : keys) {
        Now += Key == QLatin1String("pause") ? 1000 : 10;
        if (Key == QLatin1String("pause"))
            continue;
        if (Named.count(Key))
            QTest::keyClick(QApplication::focusWidget(), Named.at(Key));
        else
            QTest::keyClick(QApplication::focusWidget(), Key.front().toLatin1());
    }
    QWidget* Focus = QApplication::focusWidget();
    if (auto* Stop = qobject_cast<TGreyedStop*>(Focus)) {
        QVERIFY(!Stop->Card()->isEnabled());
        Focus = Stop->Card();
    }
    auto* Card = qobject_cast<TCardButton*>(Focus);
    QVERIFY(Card);
    QCOMPARE(CardName(Card->Tag()), focused);
    // The card found is in sight.
    auto* Box = Child<QScrollArea>(Main, "scbPlay1");
    QVERIFY(Box->viewport()->rect().contains(QRect(Card->mapTo(Box->viewport(), QPoint()), Card->size())));
}

// Page Down takes the focus down the column a page at a time, in sight, to the last card; Page
// Up brings it back.
void TestBoard::pageKeysMoveTheFocusWithThePage()
{
    Main->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(Main));
    auto* Box = Child<QScrollArea>(Main, "scbPlay1");
    const auto InSight = [Box](QWidget* Card) {
        return Box->viewport()->rect().contains(QRect(Card->mapTo(Box->viewport(), QPoint()), Card->size()));
    };
    FocusOn(CardOf(Main, 1, 1));
    QList<QWidget*> Stops{QApplication::focusWidget()};
    while (Stops.size() < CardCount) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QWidget* Focus = QApplication::focusWidget();
        if (Focus == Stops.last())
            break;
        QVERIFY(Focus->y() > Stops.last()->y());
        // A page, less a card so that one card stays in sight from the page before.
        QVERIFY(Focus->y() - Stops.last()->y() <= Box->viewport()->height());
        QVERIFY(InSight(Focus));
        Stops << Focus;
    }
    QCOMPARE(qobject_cast<TCardButton*>(Stops.last())->Tag(), 51);
    QVERIFY(Stops.size() > 2);
    for (qsizetype i = Stops.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QVERIFY(InSight(QApplication::focusWidget()));
    }
    QCOMPARE(QApplication::focusWidget(), Stops.first());
}

// Ctrl+F from the treasury slider, text typed into the field and a last key; the card that then
// has the focus, or none where the field stays open or Esc gave the focus back.
void TestBoard::findFieldFocusesTheCard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focused");
    QTest::newRow("a whole name") << "Literacy" << QList<int>{Qt::Key_Return} << "Literacy";
    QTest::newRow("the start of a name") << "lib" << QList<int>{Qt::Key_Return} << "Library";
    QTest::newRow("a part of a name") << "poetry" << QList<int>{Qt::Key_Return} << "Drama & Poetry";
    QTest::newRow("chosen from the list") << "mon" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "Monument";
    QTest::newRow("no such card: the field stays") << "xyz" << QList<int>{Qt::Key_Return} << "";
    // The first Esc closes the list of names, the second the field.
    QTest::newRow("Esc: back to where the focus was") << "lit" << QList<int>{Qt::Key_Escape, Qt::Key_Escape} << "";
}

void TestBoard::findFieldFocusesTheCard()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, focused);
    Main->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(Main));
    QWidget* Slider = Child<QWidget>(Main, "trbTreasury");
    FocusOn(Slider);
    QTest::keyClick(Slider, Qt::Key_F, Qt::ControlModifier);
    auto* Field = Child<QLineEdit>(Main, "edtFindCard");
    QVERIFY(Field->isVisible());
    QCOMPARE(QApplication::focusWidget(), Field);
    QTest::keyClicks(Field, typed);
    // Keys go to the list of names while it is open, as the list takes the keyboard.
    QWidget* List = Field->completer()->popup();
    for (int Key : keys)
        QTest::keyClick(List->isVisible() ? List : QApplication::focusWidget(), Qt::Key(Key));
    if (focused.isEmpty()) {
        const bool Stays = keys.last() != Qt::Key_Escape;
        QCOMPARE(Field->isVisible(), Stays);
        QCOMPARE(QApplication::focusWidget(), Stays ? static_cast<QWidget*>(Field) : Slider);
        return;
    }
    QVERIFY(!Field->isVisible());
    auto* Card = qobject_cast<TCardButton*>(QApplication::focusWidget());
    QVERIFY(Card);
    QCOMPARE(CardName(Card->Tag()), focused);
    auto* Box = Child<QScrollArea>(Main, "scbPlay1");
    QVERIFY(Box->viewport()->rect().contains(QRect(Card->mapTo(Box->viewport(), QPoint()), Card->size())));
}

QTEST_MAIN(TestBoard)
#include "tst_Board.moc"
