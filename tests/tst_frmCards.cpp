// SPDX-License-Identifier: MIT
// "Cards and players" through the real windows: it opens from the game's menu, its key and the
// scoreboard; each cell reads "owned", "in basket" or the player's price; the headers name the
// players; a click on a header sorts; it follows the game and keeps the keyboard on its card;
// it prints; Escape closes it; and a screen reader reads each cell with its header.

#include "Fixture.h"

#include "catalogue/u_Const.h"
#include "catalogue/u_Function.h"
#include "ledger/u_TGame.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace {

// Pottery costs 60 and Democracy 220 to a player without credits.
constexpr int Pottery = 9;
constexpr int Literacy = 18;
constexpr int Democracy = 35;

} // namespace

class TestCards : public WindowsTest {
    Q_OBJECT
private slots:
    void opensFromMenuKeyAndScoreboard_data();
    void opensFromMenuKeyAndScoreboard();
    void cellsReadOwnedInBasketOrPrice_data();
    void cellsReadOwnedInBasketOrPrice();
    void headersNameThePlayers();
    void headerSortsItsColumn_data();
    void headerSortsItsColumn();
    void followsTheGameOnItsCard();
    void printsEightPlayersToAPage_data();
    void printsEightPlayersToAPage();
    void readAsATableWithHeaders_data();
    void readAsATableWithHeaders();

private:
    void OpenTable();
    QWidget* Window() { return Child<QWidget>(Main, "frmCards"); }
    QTableView* Table() { return Child<QTableView>(Main, "tblCards"); }
    QAbstractItemModel* Shown() { return Table()->model(); }
    // The text of the cell of a card (by its name) in a column, wherever the sort put its row.
    QString Cell(int Card, int Column);
    int RowOf(int Card);
    QStringList Column(int Column);
    QStringList Headers();
    // The card of the current cell.
    QString CurrentCard() { return Shown()->index(Table()->currentIndex().row(), 0).data().toString(); }
};

void TestCards::OpenTable()
{
    FocusOn();
    QTest::keyClick(Main, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Window()->isVisible());
    // The window system's activation arrives as an event; the window's own keys work from then.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), Window());
}

int TestCards::RowOf(int Card)
{
    for (int Row = 0; Row < Shown()->rowCount(); ++Row)
        if (Shown()->index(Row, 0).data().toString() == CardName(Card))
            return Row;
    return -1;
}

QString TestCards::Cell(int Card, int Column)
{
    return Shown()->index(RowOf(Card), Column).data().toString();
}

QStringList TestCards::Column(int Column)
{
    QStringList Texts;
    for (int Row = 0; Row < Shown()->rowCount(); ++Row)
        Texts << Shown()->index(Row, Column).data().toString();
    return Texts;
}

QStringList TestCards::Headers()
{
    QStringList Texts;
    for (int c = 0; c < Shown()->columnCount(); ++c)
        Texts << Shown()->headerData(c, Qt::Horizontal).toString();
    return Texts;
}

void TestCards::opensFromMenuKeyAndScoreboard_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("game menu") << "menu";
    QTest::newRow("key in the main window") << "key";
    QTest::newRow("key in the scoreboard") << "scoreboard";
}

void TestCards::opensFromMenuKeyAndScoreboard()
{
    QFETCH(QString, from);
    FocusOn();
    if (from == QLatin1String("menu")) {
        const WhenMenuOpens Choose([](QMenu* Menu) { ChooseEntry(Menu, QStringLiteral("Cards and players")); });
        QTest::mouseClick(Child<QWidget>(Main, "btnMenu"), Qt::LeftButton);
        // The chosen entry's command is posted to run once the menu has closed.
        QCoreApplication::processEvents();
    } else if (from == QLatin1String("key")) {
        QTest::keyClick(Main, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        QTest::keyClick(Main, Qt::Key_T, Qt::ControlModifier);
        QWidget* Scoreboard = Child<QWidget>(Main, "frmScoreboard");
        QVERIFY(QTest::qWaitForWindowActive(Scoreboard));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QVERIFY(Window()->isVisible());
    QVERIFY(Window()->isWindow());
    QVERIFY(!Window()->isModal());
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Cards and players - Quorvane"));
    // The keyboard is in the table, on the first card, and every column shows whole.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), Table());
    QCOMPARE(CurrentCard(), CardName(1));
    for (int c = 0; c < Shown()->columnCount(); ++c)
        QVERIFY(Table()->horizontalHeader()->sectionSize(c) >= static_cast<QAbstractItemView*>(Table())->sizeHintForColumn(c));
    QVERIFY(Table()->horizontalHeader()->length() <= Table()->viewport()->width());
    QTest::keyClick(Table(), Qt::Key_Escape);
    QVERIFY(!Window()->isVisible());
}

void TestCards::cellsReadOwnedInBasketOrPrice_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("reads");
    // Player 1 owns Literacy; player 2 has Democracy in the basket.
    QTest::newRow("owned") << Literacy << 1 << "owned";
    QTest::newRow("in basket") << Democracy << 2 << "in basket";
    QTest::newRow("neither: the price") << Pottery << 2 << "60";
    QTest::newRow("another's basket: the price") << Democracy << 1 << "220";
    QTest::newRow("another owns it: the price") << Literacy << 2 << "110";
    QTest::newRow("card column") << Pottery << 0 << "Pottery";
}

void TestCards::cellsReadOwnedInBasketOrPrice()
{
    QFETCH(int, card);
    QFETCH(int, column);
    QFETCH(QString, reads);
    Main->Game().OpenGame(Owning({{Literacy}, {}}), QStringLiteral("table"));
    QTest::mouseClick(CardOf(Main, 2, Democracy), Qt::LeftButton);
    OpenTable();
    QCOMPARE(Shown()->rowCount(), CardCount);
    QCOMPARE(Cell(card, column), reads);
}

void TestCards::headersNameThePlayers()
{
    Main->Game().OpenGame(Owning({{}, {}}), QStringLiteral("table"));
    Main->Game().RenamePlayer(0, QStringLiteral("Anna"));
    OpenTable();
    QCOMPARE(Headers(), (QStringList{"Card", "1 Anna", "player 2"}));
    // A name given while it is open, and a player added, show at once, each column whole.
    Main->Game().RenamePlayer(1, QStringLiteral("Wilhelmina Wolkenstein"));
    QTest::mouseClick(Child<QPushButton>(Main, "btnAdd"), Qt::LeftButton);
    QCOMPARE(Headers(), (QStringList{"Card", "1 Anna", "2 Wilhelmina Wolkenstein", "player 3"}));
    QVERIFY(Table()->horizontalHeader()->sectionSize(2) >= Table()->horizontalHeader()->sectionSizeHint(2));
}

void TestCards::headerSortsItsColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::newRow("a player's prices, cheapest first") << 1 << 1;
    QTest::newRow("a player's prices, the other way") << 1 << 2;
    QTest::newRow("cards by name") << 0 << 1;
    QTest::newRow("cards by name, the other way") << 0 << 2;
}

// Player 1 owns Cloth Making and Mysticism and has Sculpture in the basket: a player's column
// sorts the prices by value (not as words: "110" after "60"), then the basket, then the cards owned.
void TestCards::headerSortsItsColumn()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    Main->Game().OpenGame(Owning({{1, 2}, {}}), QStringLiteral("table"));
    QTest::mouseClick(Child<QTabWidget>(Main, "tacMain")->tabBar(), Qt::LeftButton, {},
                      Child<QTabWidget>(Main, "tacMain")->tabBar()->tabRect(0).center());
    QTest::mouseClick(CardOf(Main, 1, 3), Qt::LeftButton);
    OpenTable();
    // The table starts in card order.
    QStringList Cards;
    for (int Card = 1; Card <= CardCount; ++Card)
        Cards << CardName(Card);
    QCOMPARE(Column(0), Cards);
    QStringList Expected = Column(column);
    if (column == 0) {
        Expected.sort();
    } else {
        std::stable_sort(Expected.begin(), Expected.end(), [](const QString& One, const QString& Two) {
            const auto Rank = [](const QString& Text) { return Text == "owned" ? 1002 : Text == "in basket" ? 1001 : Text.toInt(); };
            return Rank(One) < Rank(Two);
        });
        QCOMPARE(Expected.mid(CardCount - 3), (QStringList{"in basket", "owned", "owned"}));
    }
    if (clicks == 2)
        std::reverse(Expected.begin(), Expected.end());
    QHeaderView* Header = Table()->horizontalHeader();
    for (int k = 0; k < clicks; ++k)
        QTest::mouseClick(Header->viewport(), Qt::LeftButton, {}, QPoint(Header->sectionViewportPosition(column) + 5, Header->height() / 2));
    QCOMPARE(Column(column), Expected);
}

void TestCards::followsTheGameOnItsCard()
{
    Main->Game().OpenGame(Owning({{}, {}}), QStringLiteral("table"));
    QCOMPARE(Main->CurrentPlayer()->Player(), 2);
    OpenTable();
    Table()->sortByColumn(2, Qt::AscendingOrder);
    // The keyboard on player 2's Democracy.
    Table()->setCurrentIndex(Shown()->index(RowOf(Democracy), 2));
    const int PriceBefore = Cell(Literacy, 2).toInt();
    QTest::mouseClick(CardOf(Main, 2, Democracy), Qt::LeftButton);
    QCOMPARE(Cell(Democracy, 2), QStringLiteral("in basket"));
    QTest::mouseClick(Child<QPushButton>(Main, "btnBuyConfirm"), Qt::LeftButton);
    QCOMPARE(Cell(Democracy, 2), QStringLiteral("owned"));
    QCOMPARE(Cell(Democracy, 1), QStringLiteral("220"));
    // Democracy's credits make Literacy cheaper for its buyer, and the sort follows.
    QCOMPARE(Cell(Literacy, 2), QString::number(Main->CurrentPlayer()->Price(Literacy)));
    QVERIFY(Cell(Literacy, 2).toInt() < PriceBefore);
    QCOMPARE(Column(2).last(), QStringLiteral("owned"));
    QCOMPARE(CurrentCard(), CardName(Democracy));
    QCOMPARE(Table()->currentIndex().column(), 2);
    // A player added makes the table anew; the keyboard stays on the card.
    QTest::mouseClick(Child<QPushButton>(Main, "btnAdd"), Qt::LeftButton);
    QCOMPARE(Shown()->columnCount(), 4);
    QCOMPARE(CurrentCard(), CardName(Democracy));
    // Undone, all of it.
    Main->Game().Undo();
    Main->Game().Undo();
    QCOMPARE(Cell(Democracy, 2), QStringLiteral("in basket"));
    QCOMPARE(CurrentCard(), CardName(Democracy));
}

void TestCards::printsEightPlayersToAPage_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("pages");
    QTest::newRow("1 player") << 1 << 1;
    QTest::newRow("8 players") << 8 << 1;
    QTest::newRow("9 players") << 9 << 2;
    QTest::newRow("18 players") << 18 << 3;
}

void TestCards::printsEightPlayersToAPage()
{
    QFETCH(int, players);
    QFETCH(int, pages);
    Main->Game().OpenGame(Owning(QList<QList<int>>(players)), QStringLiteral("table"));
    OpenTable();
    int Shown = 0;
    {
        const WhenModalOpens Count(
            [&](QWidget* Modal) {
                QCOMPARE(Modal->objectName(), QStringLiteral("dlgPrintPreview"));
                Shown = Modal->findChild<QPrintPreviewWidget*>()->pageCount();
                Modal->close();
            },
            &QPrintPreviewDialog::staticMetaObject);
        QTest::keyClick(Table(), Qt::Key_P, Qt::ControlModifier);
    }
    QCOMPARE(Shown, pages);
}

void TestCards::readAsATableWithHeaders_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("heard");
    QTest::newRow("card") << Pottery << 0 << "Card, Pottery";
    QTest::newRow("owned") << Literacy << 1 << "1 Anna, owned";
    QTest::newRow("price") << Pottery << 2 << "player 2, 60";
}

void TestCards::readAsATableWithHeaders()
{
    QFETCH(int, card);
    QFETCH(int, column);
    QFETCH(QString, heard);
    Main->Game().OpenGame(Owning({{Literacy}, {}}), QStringLiteral("table"));
    Main->Game().RenamePlayer(0, QStringLiteral("Anna"));
    OpenTable();
    // A window of its own, not a filler.
    QAccessibleInterface* Frame = QAccessible::queryAccessibleInterface(Window());
    QCOMPARE(Frame->role(), QAccessible::Window);
    QAccessibleInterface* Reader = QAccessible::queryAccessibleInterface(Table());
    QCOMPARE(Reader->role(), QAccessible::Table);
    QCOMPARE(Reader->text(QAccessible::Name), QStringLiteral("Cards and players"));
    QAccessibleTableInterface* Cells = Reader->tableInterface();
    QVERIFY(Cells);
    QCOMPARE(Cells->rowCount(), CardCount);
    QStringList Described;
    for (int c = 0; c < Cells->columnCount(); ++c)
        Described << Cells->columnDescription(c);
    QCOMPARE(Described, (QStringList{"Card", "1 Anna", "player 2"}));
    QAccessibleInterface* Cell = Cells->cellAt(RowOf(card), column);
    QCOMPARE(Cell->text(QAccessible::Name), heard);
    QCOMPARE(ColumnHeadersHeard(Cell), QStringList{Described[column]});
}

QTEST_MAIN(TestCards)
#include "tst_frmCards.moc"
